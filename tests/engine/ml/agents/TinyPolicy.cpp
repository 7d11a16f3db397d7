// Writes the small test policy with Debian's ONNX protobuf classes (the
// defines match the ones the package is built with).
#define ONNX_ML 1
#define ONNX_NAMESPACE onnx
#include <onnx/onnx_pb.h>

#include <span>

#include "tests/engine/ml/agents/AgentFixture.h"

namespace AgentTests {
namespace {

// Declares a float tensor of shape [batch, size]. The first dimension is symbolic, so the model
// does not fix the number of rows.
void AddValueInfo(onnx::ValueInfoProto* info, const std::string& name, std::int64_t size) {
    info->set_name(name);
    auto* tensor = info->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(onnx::TensorProto::FLOAT);
    tensor->mutable_shape()->add_dim()->set_dim_param("batch");
    tensor->mutable_shape()->add_dim()->set_dim_value(size);
}

// The graph owns the returned tensor. It has a shape but no data yet: the caller must append as
// many floats as the product of dims, row by row.
onnx::TensorProto* AddTensor(onnx::GraphProto& graph, const std::string& name,
                             std::vector<std::int64_t> dims) {
    auto* t = graph.add_initializer();
    t->set_name(name);
    t->set_data_type(onnx::TensorProto::FLOAT);
    for (auto d : dims) t->add_dims(d);
    return t;
}

}  // namespace

std::shared_ptr<const Engine::ML::PolicyModel> NewestVectorPolicy() {
    // Three stacked vectors of 62 make 186 inputs, oldest first, so the newest one starts at 2 *
    // 62 = 124.
    constexpr int kIn = 186, kOut = 28, kNewest = 124;
    onnx::ModelProto model;
    model.set_ir_version(8);
    model.add_opset_import()->set_version(13);
    auto& graph = *model.mutable_graph();
    graph.set_name("newest");
    AddValueInfo(graph.add_input(), "obs_0", kIn);
    auto* w = AddTensor(graph, "w", {kIn, kOut});
    // Column c has a single 1, in row 124 + c, so it picks out one input: action 0 reads slot 124
    // and action 27 reads slot 151.
    for (int r = 0; r < kIn; ++r)
        for (int c = 0; c < kOut; ++c) w->add_float_data(r == kNewest + c ? 1.0f : 0.0f);
    auto* b = AddTensor(graph, "b", {kOut});
    // The bias makes the model recognisable even for an observation of zeros, where every action
    // is 0.5.
    for (int c = 0; c < kOut; ++c) b->add_float_data(0.5f);
    // Gemm multiplies the observation by w and adds b, so the whole policy is this one node. Its
    // input and output names must match those declared for the graph.
    auto* node = graph.add_node();
    node->set_op_type("Gemm");
    node->add_input("obs_0");
    node->add_input("w");
    node->add_input("b");
    node->add_output("actions");
    AddValueInfo(graph.add_output(), "actions", kOut);
    // A named string, so the bytes stay alive while FromBytes reads them through the span.
    const std::string bytes = model.SerializeAsString();
    return Engine::ML::PolicyModel::FromBytes(std::as_bytes(std::span(bytes.data(), bytes.size())), "newest");
}

}  // namespace AgentTests
