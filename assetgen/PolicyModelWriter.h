#pragma once
// Writes the skill policies the game ships, as real ONNX files in the
// packaged "Models" folder: one "<model id>.onnx" per policy. They stand in
// for trained policies until real ones are published, so each must still
// play football and its skill: a small MLP (186 -> 96 -> 96 -> 28; Gemm,
// Relu, Gemm, Tanh, Gemm) that is a decision list written as weights.
//
// The first layer reads situation features off the newest observation
// (holding the ball in or out of shooting range, pressed, the side's nearest
// to the ball, whose ball it is, near the own goal or a side wall, a pass
// coming, a super power ready); the second layer combines them into rules;
// the output layer lifts the actions each rule ranks, with the category's
// own choices where they differ (attack shoots, dribbles, passes forward and
// stays up; defence tackles, marks, covers and clears; teamwork passes safe,
// lobbed or banked and supports). Every policy-chosen action leads its
// category's ranking in some situation. A few random units only order
// actions of equal standing, so two skills of one category still differ.
//
// The weights come from a generator seeded with the model id, so a rebuild
// writes the same bytes. Every score stays inside (-1, 1), so a consumer
// that clips continuous actions to that range keeps the ranking.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TARN::AssetGen {

enum class PolicyCategory { Attack, Defence, Teamwork };

// One policy to write.
struct PolicySpec {
    std::string modelId;  // file name without ".onnx"; must be a plain file name
    PolicyCategory category;
};

class PolicyModelWriter {
public:
    static constexpr int kInputSize = 186;
    static constexpr int kHiddenSize = 96;
    static constexpr int kOutputSize = 28;

    static constexpr float kFavouredBias = 0.2f;  // lift of the category's group (before the scale)
    static constexpr float kBiasJitter = 0.03f;   // per action and model, uniform +-
    static constexpr float kNoiseL1 = 0.04f;      // bound on what the random units move a score
    static constexpr float kOutputScale = 0.5f;   // keeps every score inside (-1, 1)

    // The policy-chosen action names in policy output order: the ordinal
    // order of the action asset names (output i scores entry i).
    static const std::array<std::string_view, kOutputSize>& ActionOrder();
    // The actions a category favours, by name.
    static std::vector<std::string_view> FavouredActions(PolicyCategory category);

    // `modelsFolder` is created when missing.
    explicit PolicyModelWriter(std::filesystem::path modelsFolder);

    // One policy; false, with the reason in Error(), on failure.
    bool Write(const PolicySpec& spec);
    // Every policy; stops at the first failure.
    bool WriteAll(const std::vector<PolicySpec>& specs);

    const std::string& Error() const { return _error; }

private:
    std::filesystem::path _folder;
    std::string _error;
};

}  // namespace TARN::AssetGen
