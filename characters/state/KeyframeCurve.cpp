/*
 * Evaluates a piecewise linear curve and moves its keys to and from JSON. SetKeys sorts for both
 * the constructor and ReadKeys, and Evaluate depends on that order for its binary search.
 */
#include "characters/state/KeyframeCurve.h"

#include <algorithm>
#include <utility>

namespace Corvane::Character::State {

KeyframeCurve::KeyframeCurve(std::vector<Key> keys) {
    SetKeys(std::move(keys));
}

void KeyframeCurve::SetKeys(std::vector<Key> keys) {
    // Stable, so keys with equal times keep their given order, which lets a curve jump at that
    // time.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

float KeyframeCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Written so that NaN lands here too rather than past the last key.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The checks above leave a key on both sides, so next and prev both lie inside the list.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.0f) return next->value;
    // Keys (0, 1) and (1, 0.5) at time 0.5 give f = 0.5 and 1 - 0.5 * 0.5 = 0.75.
    const float f = (time - prev->time) / span;
    return prev->value + (next->value - prev->value) * f;
}

void KeyframeCurve::ReadKeys(KeyframeCurve& curve, const Engine::Json& json, Engine::ReadContext& ctx) {
    std::vector<Key> keys = curve._keys;
    ctx.PushPath("keys");
    Engine::FieldCodec<std::vector<Key>>::Read(json, keys, ctx);
    ctx.PopPath();
    curve.SetKeys(std::move(keys));
}

Engine::Json KeyframeCurve::WriteKeys(const KeyframeCurve& curve, Engine::WriteContext& ctx) {
    return Engine::FieldCodec<std::vector<Key>>::Write(curve._keys, ctx);
}

}  // namespace Corvane::Character::State
