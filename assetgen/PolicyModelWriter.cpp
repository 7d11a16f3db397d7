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

onnx::ModelProto BuildModel(const PolicySpec& spec) {
    constexpr int in = PolicyModelWriter::kInputSize, hidden = PolicyModelWriter::kHiddenSize,
                  out = PolicyModelWriter::kOutputSize;
    Uniform uniform(SeedFromId(spec.modelId));

    const std::vector<float> w0 = LayerWeights(uniform, hidden, in);
    const std::vector<float> w1 = LayerWeights(uniform, hidden, hidden);
    std::vector<float> w2 = LayerWeights(uniform, out, hidden);
    for (int row = 0; row < out; ++row) {
        float* r = w2.data() + static_cast<std::size_t>(row) * hidden;
        float l1 = 0.0f;
        for (int c = 0; c < hidden; ++c) l1 += std::fabs(r[c]);
        // Slightly under the bound, so float rounding in any evaluator stays inside it.
        const float scale = PolicyModelWriter::kOutputWeightL1 * 0.999f / l1;
        for (int c = 0; c < hidden; ++c) r[c] *= scale;
    }

    const auto favoured = PolicyModelWriter::FavouredActions(spec.category);
    std::vector<float> b2(out);
    for (int i = 0; i < out; ++i) {
        const auto name = PolicyModelWriter::ActionOrder()[i];
        const bool isFavoured = std::find(favoured.begin(), favoured.end(), name) != favoured.end();
        b2[i] = (isFavoured ? PolicyModelWriter::kFavouredBias : PolicyModelWriter::kOtherBias) +
                uniform(PolicyModelWriter::kBiasJitter);
    }

    onnx::ModelProto model;
    model.set_ir_version(8);
    model.set_producer_name("tarn_assetgen");
    model.add_opset_import()->set_version(13);
    auto& graph = *model.mutable_graph();
    graph.set_name(spec.modelId);
    SetFloatVector(graph.add_input(), "obs_0", in);
    AddInitializer(graph, "dense0.weight", {hidden, in}, w0);
    AddInitializer(graph, "dense0.bias", {hidden}, std::vector<float>(hidden, 0.0f));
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
