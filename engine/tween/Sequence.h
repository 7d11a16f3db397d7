#pragma once
// A tween made of tweens placed on one time line: Append puts a tween after
// everything placed so far, Join starts it together with the tween placed
// last, Insert at a given time, AppendInterval leaves a gap. The sequence
// plays them in time order (a later tween that reads its start value from
// its getter therefore starts where an earlier one ended), completes when
// the last one ends, and killing it kills every tween in it. A tween placed
// in a sequence is driven only by it (its own clock setting is ignored); its
// delay counts as part of it. The sequence's own ease is not used.
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0) {}

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);

    // Seconds from the sequence's start to the end of its last tween.
    double Length() const { return _length; }
    std::size_t Count() const { return _items.size(); }

protected:
    void Apply(float progress, double elapsed) override;
    double EffectiveDuration() const override { return _length; }
    void OnKilled() override;

private:
    struct Item {
        double start = 0.0;
        double span = 0.0;  // its delay and duration
        TweenHandle tween;
    };
    void Place(double start, const TweenHandle& tween);

    std::vector<Item> _items;  // by start time; equal starts keep their order
    double _length = 0.0;
    double _lastStart = 0.0;
};

}  // namespace Engine
