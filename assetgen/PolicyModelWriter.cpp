#include "assetgen/PolicyModelWriter.h"

// Debian's ONNX package builds its protobuf classes with these defines.
#define ONNX_ML 1
#define ONNX_NAMESPACE onnx
#include <onnx/onnx_pb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <system_error>

namespace TARN::AssetGen {
namespace {

constexpr std::array<std::string_view, PolicyModelWriter::kOutputSize> kActionOrder{
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_Debunch",
    "FormAction_MoveCentralArea",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveDefensive",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveToPredictedBall",
    "FormAction_MoveWithBall",
    "FormAction_PassToClosest",
    "FormAction_PassToOffensive",
    "FormAction_PassToOffensiveOpen",
    "FormAction_PassToOffensiveOpenOverhead",
    "FormAction_PassToOffensiveOpenRicochet",
    "FormAction_PassToOffensiveOverhead",
    "FormAction_PassToOffensiveRicochet",
    "FormAction_PassToSafest",
    "FormAction_PassToSafestRicochet",
    "FormAction_RicochetShot",
    "FormAction_Shoot",
    "FormAction_StandStill",
    "FormAction_SuperShot",
    "FormAction_SuperSize",
    "FormAction_SuperTeleport",
    "FormAction_Tackle",
};
static_assert(std::is_sorted(kActionOrder.begin(), kActionOrder.end()),
              "policy outputs follow the ordinal order of the action names");

// Attack: shots, forward passes, dribbling and runs toward the attacked goal.
constexpr std::string_view kAttack[] = {
    "FormAction_Shoot",
    "FormAction_RicochetShot",
    "FormAction_SuperShot",
    "FormAction_SuperTeleport",
    "FormAction_MoveWithBall",
    "FormAction_PassToOffensive",
    "FormAction_PassToOffensiveOpen",
    "FormAction_PassToOffensiveRicochet",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
};
// Defence: tackles, marking and covering moves, clearances.
constexpr std::string_view kDefence[] = {
    "FormAction_Tackle",
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_MoveDefensive",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToPredictedBall",
    "FormAction_SuperSize",
};
// Teamwork: safe and lobbed passes, banked passes, support and spacing moves.
constexpr std::string_view kTeamwork[] = {
    "FormAction_PassToClosest",
    "FormAction_PassToSafest",
    "FormAction_PassToSafestRicochet",
    "FormAction_PassToOffensiveOverhead",
    "FormAction_PassToOffensiveOpenOverhead",
    "FormAction_PassToOffensiveOpenRicochet",
    "FormAction_Debunch",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveCentralArea",
};

bool IsPlainFileName(std::string_view id) {
    if (id.empty() || id.size() > 128 || id.front() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// FNV-1a: the seed of a model depends on its id only, not on list order.
std::uint32_t SeedFromId(std::string_view id) {
    std::uint32_t hash = 2166136261u;
    for (char c : id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Uniform in [-limit, limit] straight from the engine's raw output:
// std::mt19937's sequence is fixed by the standard, the distributions are not.
class Uniform {
public:
    explicit Uniform(std::uint32_t seed) : _engine(seed) {}
    float operator()(float limit) {
        const double unit = (static_cast<double>(_engine()) + 0.5) / 4294967296.0;  // (0, 1)
        return static_cast<float>((unit * 2.0 - 1.0) * limit);
    }

private:
    std::mt19937 _engine;
};

void AddInitializer(onnx::GraphProto& graph, const std::string& name, std::vector<std::int64_t> dims,
                    const std::vector<float>& values) {
    auto* tensor = graph.add_initializer();
    tensor->set_name(name);
    tensor->set_data_type(onnx::TensorProto::FLOAT);
    for (auto d : dims) tensor->add_dims(d);
    for (float v : values) tensor->add_float_data(v);
}

void AddNode(onnx::GraphProto& graph, const std::string& op, std::vector<std::string> inputs,
             const std::string& output) {
    auto* node = graph.add_node();
    node->set_op_type(op);
    node->set_name(output);
    for (auto& input : inputs) node->add_input(input);
    node->add_output(output);
    if (op == "Gemm") {
        auto* transB = node->add_attribute();
        transB->set_name("transB");
        transB->set_type(onnx::AttributeProto::INT);
        transB->set_i(1);
    }
}

void SetFloatVector(onnx::ValueInfoProto* info, const std::string& name, std::int64_t size) {
    info->set_name(name);
    auto* tensor = info->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(onnx::TensorProto::FLOAT);
    tensor->mutable_shape()->add_dim()->set_dim_param("batch");
    tensor->mutable_shape()->add_dim()->set_dim_value(size);
}

// Glorot-uniform weights of a [rows, cols] layer (Gemm with transB: one row per output).
std::vector<float> LayerWeights(Uniform& uniform, int rows, int cols) {
    const float limit = std::sqrt(6.0f / static_cast<float>(rows + cols));
    std::vector<float> w(static_cast<std::size_t>(rows) * cols);
    for (float& v : w) v = uniform(limit);
    return w;
}

// The first hidden layer reads the newest observation (the last 62 inputs)
// through a few situation units; the rest of the layer is random and only
// orders actions of equal standing. Flags of the observation are +1 / -1.
constexpr int kNewest = PolicyModelWriter::kInputSize - 62;
constexpr int kDistanceToOppositeGoal = kNewest + 1;  // / N
constexpr int kClosestOfTeam = kNewest + 13;          // flag: nearer the ball than every teammate
constexpr int kBallInProximity = kNewest + 18;        // flag
constexpr int kBallFree = kNewest + 25;               // flag: nobody's side holds it
constexpr int kHasBall = kNewest + 28;                // flag

enum Situation : int {
    kHolding,         // the pawn has the ball
    kHoldingNear,     // ... within shooting range of the attacked goal
    kHoldingFar,      // ... far from it
    kChaseFreeBall,   // nearest of its side to a free ball
    kChaseHeldBall,   // nearest of its side to a ball someone else holds
    kHolderInReach,   // someone else holds the ball within reach
    kSituationCount,
};

// One hidden unit: relu(bias + sum of weight * input).
void SetUnit(std::vector<float>& w0, std::vector<float>& b0, int unit, float bias,
             std::initializer_list<std::pair<int, float>> inputs) {
    float* row = w0.data() + static_cast<std::size_t>(unit) * PolicyModelWriter::kInputSize;
    std::fill(row, row + PolicyModelWriter::kInputSize, 0.0f);
    for (auto [input, weight] : inputs) row[input] = weight;
    b0[unit] = bias;
}

// How one action answers the situations: its base score and what each
// situation adds (before the output scale).
struct ActionRule {
    std::string_view name;
    float base;
    std::array<float, kSituationCount> lift;
};

// Every category plays the same football; what it favours gets kFavouredBias
// on top. Actions that need the ball are lifted only while holding it, and
// their conditions keep them out otherwise anyway.
constexpr ActionRule kRules[] = {
    //                                         hold  near  far   free  held  reach
    {"FormAction_ChasePlayerWithBall", 0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 1.8f, 0.0f}},
    {"FormAction_ClearBall", -0.4f, {1.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_Debunch", 0.2f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveCentralArea", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveCoverGoal", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveDefensive", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveOffensive", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveOffensiveArea", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveToDefensiveArea", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveToOpenSpaceNearby", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_MoveToPredictedBall", 0.0f, {0.0f, 0.0f, 0.0f, 1.8f, 0.0f, 0.0f}},
    {"FormAction_MoveWithBall", 0.0f, {1.0f, 0.0f, 0.8f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToClosest", -0.1f, {1.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensive", -0.1f, {1.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensiveOpen", -0.1f, {1.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensiveOpenOverhead", -0.3f, {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensiveOpenRicochet", -0.3f, {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensiveOverhead", -0.3f, {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToOffensiveRicochet", -0.3f, {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToSafest", -0.1f, {1.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_PassToSafestRicochet", -0.3f, {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_RicochetShot", -0.2f, {1.0f, 1.2f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_Shoot", 0.0f, {1.0f, 1.6f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_StandStill", -1.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_SuperShot", -0.1f, {1.0f, 1.7f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_SuperSize", -0.2f, {0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 2.0f}},
    {"FormAction_SuperTeleport", -0.2f, {1.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.0f}},
    {"FormAction_Tackle", 0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.2f}},
};
static_assert(std::size(kRules) == PolicyModelWriter::kOutputSize);

onnx::ModelProto BuildModel(const PolicySpec& spec) {
    constexpr int in = PolicyModelWriter::kInputSize, hidden = PolicyModelWriter::kHiddenSize,
                  out = PolicyModelWriter::kOutputSize;
    Uniform uniform(SeedFromId(spec.modelId));

    std::vector<float> w0 = LayerWeights(uniform, hidden, in);
    std::vector<float> b0(hidden, 0.0f);
    // relu(has): 1 while holding. The others gate on it with weight 2, so a
    // -1 flag pushes them below zero whatever the distance reads.
    SetUnit(w0, b0, kHolding, 0.0f, {{kHasBall, 1.0f}});
    SetUnit(w0, b0, kHoldingNear, -1.0f, {{kHasBall, 2.0f}, {kDistanceToOppositeGoal, -3.5f}});
    SetUnit(w0, b0, kHoldingFar, -2.8f, {{kHasBall, 2.0f}, {kDistanceToOppositeGoal, 4.0f}});
    SetUnit(w0, b0, kChaseFreeBall, 0.0f, {{kClosestOfTeam, 0.5f}, {kBallFree, 0.5f}});
    SetUnit(w0, b0, kChaseHeldBall, -0.5f, {{kClosestOfTeam, 0.5f}, {kBallFree, -0.5f}, {kHasBall, -0.5f}});
    SetUnit(w0, b0, kHolderInReach, -0.5f, {{kBallInProximity, 0.5f}, {kBallFree, -0.5f}, {kHasBall, -0.5f}});

    // The situation units pass through the second layer one to one (tanh of
    // 1.5 x); the random units mix only among themselves.
    std::vector<float> w1 = LayerWeights(uniform, hidden, hidden);
    for (int row = 0; row < hidden; ++row)
        for (int col = 0; col < kSituationCount; ++col)
            w1[static_cast<std::size_t>(row) * hidden + col] = row == col ? 1.5f : 0.0f;
    for (int row = 0; row < kSituationCount; ++row)
        for (int col = kSituationCount; col < hidden; ++col) w1[static_cast<std::size_t>(row) * hidden + col] = 0.0f;

    std::vector<float> w2 = LayerWeights(uniform, out, hidden);
    const auto favoured = PolicyModelWriter::FavouredActions(spec.category);
    std::vector<float> b2(out);
    for (int i = 0; i < out; ++i) {
        const ActionRule& rule = kRules[i];
        float* r = w2.data() + static_cast<std::size_t>(i) * hidden;
        float l1 = 0.0f;
        for (int c = kSituationCount; c < hidden; ++c) l1 += std::fabs(r[c]);
        const float noiseScale = PolicyModelWriter::kNoiseL1 / l1;
        for (int c = kSituationCount; c < hidden; ++c) r[c] *= noiseScale * PolicyModelWriter::kOutputScale;
        for (int c = 0; c < kSituationCount; ++c) r[c] = rule.lift[c] * PolicyModelWriter::kOutputScale;
        const bool isFavoured = std::find(favoured.begin(), favoured.end(), rule.name) != favoured.end();
        b2[i] = (rule.base + (isFavoured ? PolicyModelWriter::kFavouredBias : 0.0f) +
                 uniform(PolicyModelWriter::kBiasJitter)) *
                PolicyModelWriter::kOutputScale;
    }

    onnx::ModelProto model;
    model.set_ir_version(8);
    model.set_producer_name("tarn_assetgen");
    model.add_opset_import()->set_version(13);
    auto& graph = *model.mutable_graph();
    graph.set_name(spec.modelId);
    SetFloatVector(graph.add_input(), "obs_0", in);
    AddInitializer(graph, "dense0.weight", {hidden, in}, w0);
    AddInitializer(graph, "dense0.bias", {hidden}, b0);
    AddInitializer(graph, "dense1.weight", {hidden, hidden}, w1);
    AddInitializer(graph, "dense1.bias", {hidden}, std::vector<float>(hidden, 0.0f));
    AddInitializer(graph, "action.weight", {out, hidden}, w2);
    AddInitializer(graph, "action.bias", {out}, b2);
    AddNode(graph, "Gemm", {"obs_0", "dense0.weight", "dense0.bias"}, "dense0");
    AddNode(graph, "Relu", {"dense0"}, "hidden0");
    AddNode(graph, "Gemm", {"hidden0", "dense1.weight", "dense1.bias"}, "dense1");
    AddNode(graph, "Tanh", {"dense1"}, "hidden1");
    AddNode(graph, "Gemm", {"hidden1", "action.weight", "action.bias"}, "continuous_actions");
    SetFloatVector(graph.add_output(), "continuous_actions", out);
    return model;
}

}  // namespace

const std::array<std::string_view, PolicyModelWriter::kOutputSize>& PolicyModelWriter::ActionOrder() {
    return kActionOrder;
}

std::vector<std::string_view> PolicyModelWriter::FavouredActions(PolicyCategory category) {
    switch (category) {
        case PolicyCategory::Attack:
            return {std::begin(kAttack), std::end(kAttack)};
        case PolicyCategory::Defence:
            return {std::begin(kDefence), std::end(kDefence)};
        case PolicyCategory::Teamwork:
            return {std::begin(kTeamwork), std::end(kTeamwork)};
    }
    return {};
}

PolicyModelWriter::PolicyModelWriter(std::filesystem::path modelsFolder) : _folder(std::move(modelsFolder)) {}

bool PolicyModelWriter::Write(const PolicySpec& spec) {
    if (!IsPlainFileName(spec.modelId)) {
        _error = "model id '" + spec.modelId + "' is not a plain file name";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        _error = "cannot create " + _folder.string() + ": " + ec.message();
        return false;
    }
    const std::string bytes = BuildModel(spec).SerializeAsString();
    const auto target = _folder / (spec.modelId + ".onnx");
    const auto temp = _folder / (spec.modelId + ".onnx.tmp");
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            _error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        _error = "cannot write " + target.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool PolicyModelWriter::WriteAll(const std::vector<PolicySpec>& specs) {
    for (const auto& spec : specs)
        if (!Write(spec)) return false;
    return true;
}

}  // namespace TARN::AssetGen
