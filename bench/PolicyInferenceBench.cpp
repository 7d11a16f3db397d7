// One policy decision of a shipped-size MLP (186 -> 128 -> 128 -> 28) with
// our ONNX engine, for three common activation set-ups. The independent
// comparison (numpy with the same layer sizes) is bench/policy_numpy_timing.py.
//
// The model is written here with the ONNX protobuf classes, so the bench
// needs no python. engine_ml_onnx links them; these defines match the ones
// Debian's ONNX package builds with.
#define ONNX_ML 1
// Has to come before the include below, because the ONNX headers read both defines while they are
// being compiled.
#define ONNX_NAMESPACE onnx
#include <onnx/onnx_pb.h>

#include "engine/ml/onnx/PolicyModel.h"
#include "engine/ml/onnx/PolicyRunner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

using Engine::ML::PolicyModel;
using Engine::ML::PolicyRunner;

// The benchmark casts its argument straight to this type, so the order must match Arg(0), Arg(1)
// and Arg(2) in the registration.
enum class Hidden { Relu, Tanh, NormalisedSwish };

// Adds a constant float tensor filled with normally distributed values around offset. The element
// count is the product of dims; with empty dims it stays 1, which makes a scalar.
void AddTensor(onnx::GraphProto& graph, const std::string& name, std::vector<std::int64_t> dims,
               std::mt19937& rng, float scale, float offset = 0.0f) {
    auto* t = graph.add_initializer();
    t->set_name(name);
    t->set_data_type(onnx::TensorProto::FLOAT);
    std::int64_t n = 1;
    for (auto d : dims) {
        t->add_dims(d);
        n *= d;
    }
    std::normal_distribution<float> normal(0.0f, scale);
    for (std::int64_t i = 0; i < n; ++i) t->add_float_data(offset + normal(rng));
}

// Appends an operator named after its single output. ONNX wants nodes in an order where inputs are
// produced before they are used, so the order of the calls matters, and an output name may occur
// once per graph.
void AddNode(onnx::GraphProto& graph, const std::string& op, std::vector<std::string> in,
             const std::string& out) {
    auto* node = graph.add_node();
    node->set_op_type(op);
    node->set_name(out);
    for (auto& i : in) node->add_input(i);
    node->add_output(out);
}

// Declares a float input or output of shape [batch, size]. The first dimension is symbolic, so the
// model does not fix the number of rows, while the second is a hard number.
void AddValueInfo(onnx::ValueInfoProto* info, const std::string& name, std::int64_t size) {
    info->set_name(name);
    auto* tensor = info->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(onnx::TensorProto::FLOAT);
    tensor->mutable_shape()->add_dim()->set_dim_param("batch");
    tensor->mutable_shape()->add_dim()->set_dim_value(size);
}

// Builds the graph in memory, serialises it and loads it through PolicyModel. Throughout, x holds
// the name of the tensor that the next node reads. The three layers hold 23,936 + 16,512 + 3,612 =
// 44,060 weights and biases.
std::shared_ptr<const PolicyModel> ShippedSizeModel(Hidden hidden) {
    // A fixed seed repeats the same weights from run to run. The normalising variant draws mean
    // and std first, so its layer weights differ from those of the other two.
    std::mt19937 rng(7);
    onnx::ModelProto model;
    model.set_ir_version(8);
    model.add_opset_import()->set_version(13);
    auto& graph = *model.mutable_graph();
    graph.set_name("policy");
    AddValueInfo(graph.add_input(), "obs_0", 186);
    std::string x = "obs_0";
    if (hidden == Hidden::NormalisedSwish) {
        AddTensor(graph, "mean", {186}, rng, 0.5f);
        // Centred on 1 with a spread of 0.1, which keeps the divisor of the Div node well away
        // from zero.
        AddTensor(graph, "std", {186}, rng, 0.1f, 1.0f);
        AddTensor(graph, "lo", {}, rng, 0.0f, -5.0f);
        AddTensor(graph, "hi", {}, rng, 0.0f, 5.0f);
        AddNode(graph, "Sub", {x, "mean"}, "centred");
        AddNode(graph, "Div", {"centred", "std"}, "scaled");
        // Since opset 11 Clip takes its limits as inputs rather than attributes, in the order
        // value, minimum, maximum. That is why they exist as scalar tensors.
        AddNode(graph, "Clip", {"scaled", "lo", "hi"}, "clipped");
        x = "clipped";
    }
    const std::int64_t sizes[] = {186, 128, 128, 28};
    for (int layer = 0; layer < 3; ++layer) {
        const std::string w = "w" + std::to_string(layer), b = "b" + std::to_string(layer);
        // Weights are stored as outputs by inputs, 128 x 186 for the first layer. Gemm multiplies
        // a 1 x 186 row by this matrix, so the sizes fit only with transB set to 1 below.
        AddTensor(graph, w, {sizes[layer + 1], sizes[layer]}, rng, 0.1f);
        AddTensor(graph, b, {sizes[layer + 1]}, rng, 0.1f);
        const std::string h = "h" + std::to_string(layer);
        AddNode(graph, "Gemm", {x, w, b}, h);
        graph.mutable_node(graph.node_size() - 1)->add_attribute()->set_name("transB");
        // The attribute was appended just above and is the node's first, hence index 0.
        auto* attr = graph.mutable_node(graph.node_size() - 1)->mutable_attribute(0);
        attr->set_type(onnx::AttributeProto::INT);
        attr->set_i(1);
        x = h;
        // The last layer gets no activation: x stays "h2", the raw Gemm result, and becomes the
        // graph's output.
        if (layer == 2) break;
        if (hidden == Hidden::Relu) AddNode(graph, "Relu", {h}, h + "_act");
        if (hidden == Hidden::Tanh) AddNode(graph, "Tanh", {h}, h + "_act");
        if (hidden == Hidden::NormalisedSwish) {
            // Swish is h * sigmoid(h), spelled out as two nodes; an input of 2 gives about 2 *
            // 0.881 = 1.76.
            AddNode(graph, "Sigmoid", {h}, h + "_sig");
            AddNode(graph, "Mul", {h, h + "_sig"}, h + "_act");
        }
        x = h + "_act";
    }
    AddValueInfo(graph.add_output(), x, 28);
    const std::string bytes = model.SerializeAsString();
    // The span only views the local string, which is destroyed when this function returns.
    return PolicyModel::FromBytes(std::as_bytes(std::span(bytes.data(), bytes.size())), "bench policy");
}

// Decisions on one fixed random observation, one per iteration.
void RunDecisions(benchmark::State& state, PolicyRunner& runner) {
    // The observation is filled once, before timing, with values from -1 up to 1 out of a seeded
    // generator, so random number generation is not part of the measurement.
    std::array<float, PolicyModel::kInputSize> observation{};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (float& v : observation) v = uniform(rng);
    std::array<float, PolicyModel::kOutputSize> actions{};
    for (auto _ : state) {
        runner.Run(observation, actions);
        benchmark::DoNotOptimize(actions.data());
        // Together with the line above, this makes the compiler treat the written actions as read,
        // so the work of Run is not optimised away.
        benchmark::ClobberMemory();
    }
}

void BM_PolicyDecision(benchmark::State& state) {
    const auto hidden = static_cast<Hidden>(state.range(0));
    // The model is built and loaded here, outside the timed loop.
    PolicyRunner runner(ShippedSizeModel(hidden));
    RunDecisions(state, runner);
    state.SetLabel(hidden == Hidden::Relu ? "relu" : hidden == Hidden::Tanh ? "tanh" : "normalised+swish");
}
BENCHMARK(BM_PolicyDecision)->Arg(0)->Arg(1)->Arg(2);

// One decision of a policy the game ships (the build tree's packaged
// "Models" folder, or TARN_POLICY_FILE); bench/policy_compare.py runs it
// beside numpy on the same file.
void BM_ShippedPolicyDecision(benchmark::State& state) {
    std::filesystem::path file;
    if (const char* named = std::getenv("TARN_POLICY_FILE")) {
        file = named;
    } else {
        // Linux only: resolves the running binary, then climbs two levels. A binary at
        // build/bench/x looks in build/content/Models.
        const auto exe = std::filesystem::read_symlink("/proc/self/exe");
        file = exe.parent_path().parent_path() / "content/Models/offense_01_1.onnx";
    }
    std::shared_ptr<const PolicyModel> model;
    try {
        model = PolicyModel::Load(file);
    } catch (const std::exception& e) {
        // A model that fails to load marks this benchmark as skipped with the reason, and the
        // others still run.
        state.SkipWithError(e.what());
        return;
    }
    PolicyRunner runner(model);
    RunDecisions(state, runner);
    state.SetLabel(file.filename().string());
}
BENCHMARK(BM_ShippedPolicyDecision);

}  // namespace
