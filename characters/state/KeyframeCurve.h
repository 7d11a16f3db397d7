#pragma once
// A designer curve from one value to another (fatigue to a speed factor):
// keys sorted by time, linear between them and held flat beyond the first
// and the last. A curve without keys answers 0.
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Corvane::Character::State {

class KeyframeCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        static void DescribeFields(auto& t) { t.Field("time", &Key::time).Field("value", &Key::value); }
    };

    KeyframeCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit KeyframeCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    void SetKeys(std::vector<Key> keys);

    // {"keys": [{"time": 0, "value": 1}, ...]}
    static void DescribeFields(auto& t) {
        t.Custom("keys", &KeyframeCurve::ReadKeys, &KeyframeCurve::WriteKeys);
    }

private:
    static void ReadKeys(KeyframeCurve& curve, const Engine::Json& json, Engine::ReadContext& ctx);
    static Engine::Json WriteKeys(const KeyframeCurve& curve, Engine::WriteContext& ctx);

    std::vector<Key> _keys;  // sorted by time
};

}  // namespace Corvane::Character::State
