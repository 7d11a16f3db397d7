#pragma once
// Writes the skill policies the game ships, as real ONNX files in the
// packaged "Models" folder: one "<model id>.onnx" per policy. They stand in
// for trained policies until real ones are published, so each must still
// play its skill: a small MLP (186 -> 64 -> 64 -> 28; Gemm, Relu, Gemm,
// Tanh, Gemm) whose output biases lift the action group of its category.
//
// The weights come from a generator seeded with the model id, so a rebuild
// writes the same bytes and two skills of one category still differ.
//
// Ranking guarantee: the last hidden layer is a Tanh (each value within
// [-1, 1]) and every output row's weights sum to at most kOutputWeightL1 in
// absolute value, so an observation moves a score by at most that much.
// The favoured group's biases sit far enough above the others' that every
// favoured action outranks every other action for any observation, while
// the order inside each group still follows the observation. All scores
// stay inside (-1, 1), so a consumer that clips continuous actions to that
// range keeps the ranking.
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
    static constexpr int kHiddenSize = 64;
    static constexpr int kOutputSize = 28;

    static constexpr float kFavouredBias = 0.45f;   // base output bias of the category's group
    static constexpr float kOtherBias = -0.35f;     // base output bias of every other action
    static constexpr float kBiasJitter = 0.08f;     // per action and model, uniform +-
    static constexpr float kOutputWeightL1 = 0.3f;  // bound on how far an observation moves a score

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
