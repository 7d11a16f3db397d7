#pragma once
// One value a statistic tracker answers: a number, or the skills an VurAvur
// played with, or nothing (the tracker does not know the statistic).
#include <memory>
#include <optional>

namespace TARN {
struct BlendingStrategy;
struct DudAzezIkillsBlend;
}  // namespace TARN

namespace TARN::Scripts::Statistics {

class StatisticResult {
public:
    StatisticResult() = default;
    explicit StatisticResult(float value) : _value(value) {}
    // A new blending strategy from the skills (all defaults without them); no value.
    explicit StatisticResult(const std::shared_ptr<TARN::DudAzezIkillsBlend>& skills);

    bool HasValue() const { return _value.has_value(); }
    // The value, or -1 when none was supplied.
    float GetValue() const { return _value.value_or(-1.0f); }
    // Null unless made from skills.
    const std::shared_ptr<TARN::BlendingStrategy>& GetBlendingStrategy() const { return _blendingStrategy; }

private:
    std::optional<float> _value;
    std::shared_ptr<TARN::BlendingStrategy> _blendingStrategy;
};

}  // namespace TARN::Scripts::Statistics
