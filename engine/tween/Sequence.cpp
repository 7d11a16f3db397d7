#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Engine {

void Sequence::Place(double start, const TweenHandle& tween) {
    if (!tween || tween.get() == this) return;
    tween->_inSequence = true;
    const double span = tween->Delay() + tween->EffectiveDuration();
    const double end = start + span;
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double s, const Item& item) { return s < item.start; });
    _items.insert(at, Item{start, span, tween});
    _lastStart = start;
    _length = std::max(_length, end);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Place(_length, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const TweenHandle& tween) {
    Place(std::max(0.0, atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (seconds > 0.0) _length += seconds;
    return *this;
}

void Sequence::Apply(float, double elapsed) {
    // Items may be killed by callbacks of earlier ones; GoTo ignores those.
    // At the sequence's end every item is sent to its own end, so rounding
    // of the subtraction cannot leave one a hair short of completing.
    const bool atEnd = elapsed >= _length;
    for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
        const Item item = _items[i];
        if (atEnd)
            item.tween->GoTo(std::max(elapsed - item.start, item.span));
        else if (elapsed >= item.start)
            item.tween->GoTo(elapsed - item.start);
    }
}

void Sequence::OnKilled() {
    for (const Item& item : std::vector(_items)) item.tween->Kill();
}

}  // namespace Engine
