/*
 * Turns the bytes of an ONNX file into a PolicyProgram: a list of float steps, a constant pool and
 * a scratch buffer. ImportOnnxModel parses the bytes and gives the graph to an Importer, which
 * reads initializers and inputs, lowers nodes in file order, picks the action output, marks the
 * steps it needs, fuses neighbours and lays out memory. Shapes are known at load, so shape
 * arithmetic folds to constants and work that depends on the observation becomes steps. Methods
 * refer to tensors by their index in one shared value list. A node that cannot run poisons its
 * outputs, whereas a malformed model ends the load.
 */
#include "engine/ml/onnx/OnnxImporter.h"

#include "engine/ml/onnx/Kernels.h"
#include "engine/ml/onnx/ModelLoadError.h"

#include <onnx/onnx_pb.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace Engine::ML {
namespace {

using Shape = std::vector<std::int64_t>;

// Far above any policy, far below what would exhaust memory: a file that
// claims more is corrupt or hostile.
constexpr std::int64_t kMaxElements = std::int64_t{1} << 24;
// ImportOnnxModel checks this limit before it casts the byte count to the int that protobuf's
// ParseFromArray takes. 2^29 fits in an int, so the cast cannot wrap.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 29;

// A reason this node cannot run here. It poisons the node's outputs and
// only fails the load when the chosen action output depends on them.
struct NodeFailure {
    // LowerNode puts the node's label in front of this text and stores it as the reason. The
    // struct does not derive from std::exception, so it has to be caught in LowerNode; the
    // handlers in ImportOnnxModel would not stop it.
    std::string message;
};

// Formats a shape for error messages: {2,3} reads [2,3] and a scalar reads [].
std::string ShapeText(const Shape& shape) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < shape.size(); ++i) out << (i ? "," : "") << shape[i];
    out << ']';
    return out.str();
}

// Multiplies out the dimensions and enforces the size limit at the same time. A result is at most
// kMaxElements, which is why counts and element indexes derived from it can be narrowed to 32 bits
// elsewhere. The empty shape of a scalar gives 1. A zero dimension gives 0, provided the
// dimensions before it fit.
std::int64_t Count(const Shape& shape) {
    std::int64_t n = 1;
    for (std::int64_t d : shape) {
        if (d < 0) throw ModelLoadError("negative dimension in shape " + ShapeText(shape));
        // Dividing the limit avoids overflowing the product. With a limit of 16777216, [4096,4096]
        // passes because 4096 is not above 16777216/4096 = 4096, while [4096,4097] throws because
        // 4096 is above 4095. The test for 0 guards the division.
        if (d != 0 && n > kMaxElements / d)
            throw ModelLoadError("tensor of shape " + ShapeText(shape) + " is too large");
        n *= d;
    }
    return n;
}

// Distance in elements between neighbours along each axis of a row-major tensor, built from the
// last axis backwards: [2,3,4] gives [12,4,1]. A scalar gives an empty list.
Shape Strides(const Shape& shape) {
    Shape strides(shape.size(), 1);
    for (std::size_t i = shape.size(); i-- > 1;) strides[i - 1] = strides[i] * shape[i];
    return strides;
}

// Calls f(index, flat) for every element of `shape` in row-major order.
void ForEachIndex(const Shape& shape, const std::function<void(const Shape&, std::int64_t)>& f) {
    // A scalar counts 1, so f runs once with an empty index. A shape with a zero dimension counts
    // 0, so f does not run.
    const std::int64_t n = Count(shape);
    // One vector is updated in place for all calls, so f must copy it if it wants to keep an
    // index.
    Shape index(shape.size(), 0);
    for (std::int64_t flat = 0; flat < n; ++flat) {
        f(index, flat);
        // Advances the index like an odometer: the last axis moves first, and an axis that reaches
        // its size returns to 0 and carries into the one before it. In [2,3], index [0,2] is
        // followed by [1,0].
        for (std::size_t d = shape.size(); d-- > 0;) {
            if (++index[d] < shape[d]) break;
            index[d] = 0;
        }
    }
}

// Result shape of numpy-style broadcasting. Shapes are lined up at their last dimension and the
// shorter one is padded with leading 1s, so [4,1,3] and [2,3] give [4,2,3]. Two sizes that differ
// must include a 1, or it throws.
Shape BroadcastShapes(const Shape& a, const Shape& b) {
    Shape out(std::max(a.size(), b.size()), 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::int64_t da = i < out.size() - a.size() ? 1 : a[i - (out.size() - a.size())];
        const std::int64_t db = i < out.size() - b.size() ? 1 : b[i - (out.size() - b.size())];
        if (da != db && da != 1 && db != 1)
            throw ModelLoadError("shapes " + ShapeText(a) + " and " + ShapeText(b) + " do not broadcast");
        // When one side is 1 the other side wins, even if it is 0, so a 1 against an empty
        // dimension stays empty.
        out[i] = da == 1 ? db : da;
    }
    return out;
}

// For every element of `out`, the element of `in` that broadcasting reads.
std::vector<std::uint32_t> BroadcastIndex(const Shape& out, const Shape& in) {
    // `in` must already broadcast to `out`. Its rank may not exceed that of `out`, or this
    // unsigned subtraction would wrap.
    const std::size_t lead = out.size() - in.size();
    const Shape inStrides = Strides(in);
    std::vector<std::uint32_t> index(static_cast<std::size_t>(Count(out)));
    ForEachIndex(out, [&](const Shape& at, std::int64_t flat) {
        std::int64_t src = 0;
        // A dimension of 1 adds nothing to the offset, so the same element is read all along it.
        // For out [2,3], in [3] gives 0,1,2,0,1,2 and in [2,1] gives 0,0,0,1,1,1.
        for (std::size_t d = 0; d < in.size(); ++d)
            if (in[d] != 1) src += at[lead + d] * inStrides[d];
        index[static_cast<std::size_t>(flat)] = static_cast<std::uint32_t>(src);
    });
    return index;
}

// Maps an axis in [-rank, rank) to [0, rank), so -1 becomes 3 for rank 4. A scalar has no axes, so
// rank 0 throws whatever the axis. Callers use the result as an index without checking again.
std::int64_t NormaliseAxis(std::int64_t axis, std::size_t rank) {
    const auto r = static_cast<std::int64_t>(rank);
    if (axis < -r || axis >= r)
        throw ModelLoadError("axis " + std::to_string(axis) + " out of range for rank " +
                             std::to_string(rank));
    return axis < 0 ? axis + r : axis;
}

// Widens a 16-bit IEEE float to 32 bits by moving its fields, with no rounding, since every half
// value has an exact float32 form.
float HalfToFloat(std::uint16_t h) {
    const std::uint32_t sign = (h & 0x8000u) << 16;
    std::uint32_t exponent = (h >> 10) & 0x1f;
    std::uint32_t mantissa = h & 0x3ffu;
    // An exponent of all ones is infinity or NaN. It keeps its mantissa bits and takes the
    // all-ones exponent of float32.
    if (exponent == 0x1f) return std::bit_cast<float>(sign | 0x7f800000u | (mantissa << 13));
    if (exponent == 0) {
        if (mantissa == 0) return std::bit_cast<float>(sign);
        // Subnormal half: renormalise.
        exponent = 1;
        // Shifts until the leading 1 reaches bit 10, lowering the exponent once per shift. For
        // 0x0001 that is ten shifts, which takes the unsigned exponent below zero; it wraps, and
        // adding 112 below wraps it back to 103, the float32 exponent field of 2^-24.
        while ((mantissa & 0x400u) == 0) {
            mantissa <<= 1;
            --exponent;
        }
        mantissa &= 0x3ffu;
    }
    // 112 is the difference between the two exponent biases, 127 and 15. For 0x3C00 the exponent
    // is 15 and the mantissa 0, so the field becomes 127 and the result is 1.0.
    return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
}

// Element types are reduced to two on reading: floating types become float32, integers and bool
// become int64. The kernels take floats alone, so Int data has to fold away at load.
enum class DType { Float, Int };

// One tensor the importer knows about. A Constant keeps its data in the vector that matches
// `type`. A Dynamic value is always Float and holds just a shape and links to its buffer and step.
// A Failed value has a reason but no usable shape or data.
struct Value {
    enum class Kind { Constant, Dynamic, Failed };
    Kind kind = Kind::Constant;
    DType type = DType::Float;
    Shape shape;
    std::vector<float> floats;       // constant data of a Float value
    std::vector<std::int64_t> ints;  // constant data of an Int value (all integer types and bool)
    // Code that looks for the step behind a dynamic value must go through root first. Alias leaves
    // its copy's own producer at -1, which on a root would mean the observation input.
    int root = -1;                   // dynamic: the value whose buffer this one is (itself unless reshaped)
    int producer = -1;               // dynamic root: its step, -1 for the observation input
    std::string failure;             // failed: why it cannot be computed
};

// A step during import, with value ids where the finished program has memory slots. Its position
// in _steps is what Value::producer stores, so steps are not reordered or erased.
struct PendingStep {
    Step step;
    std::vector<int> inputs;  // value ids
    int output = -1;          // a dynamic root
    // Set by MarkLive and cleared when Fuse folds the step into another. Importer::Emit leaves out
    // steps that are not live.
    bool live = false;
};

// One (input, element) source per output element of a data-movement op.
struct Movement {
    // Value ids. The first number of a source is a position in this list, not an id itself.
    std::vector<int> inputs;
    Shape shape;
    // In row-major order of the output, with one entry for each of its Count(shape) elements.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sources;
};

// Holds the state of a single import. Ids, names and steps pile up and are not cleared, and the
// final Emit moves the steps out, so an instance serves one model. The Op handlers check a node
// and work out shapes, then hand over to the lowering helpers such as Emit, EmitMovement and
// Alias, which decide whether the result is a constant, a shared buffer or a new step.
class Importer {
public:
    explicit Importer(std::string source) : _source(std::move(source)) {}

    PolicyProgram Import(const onnx::ModelProto& model);

private:
    using Handler = std::vector<int> (Importer::*)(const onnx::NodeProto&);

    // ---- values
    int Add(Value v) {
        // Values are appended and not removed, so the returned index stays a valid id for the
        // whole import.
        _values.push_back(std::move(v));
        return static_cast<int>(_values.size()) - 1;
    }
    // The caller passes Count(shape) values in row-major order, because readers index the data by
    // offsets computed from the shape.
    int FloatConstant(Shape shape, std::vector<float> data) {
        Value v;
        v.shape = std::move(shape);
        v.floats = std::move(data);
        return Add(std::move(v));
    }
    int IntConstant(Shape shape, std::vector<std::int64_t> data) {
        Value v;
        v.type = DType::Int;
        v.shape = std::move(shape);
        v.ints = std::move(data);
        return Add(std::move(v));
    }
    // Makes a poisoned value. LowerNode looks for these among a node's inputs and skips the
    // handler, so handlers do not have to deal with them.
    int Failed(std::string why) {
        Value v;
        v.kind = Value::Kind::Failed;
        v.failure = std::move(why);
        return Add(std::move(v));
    }
    bool IsConstant(int v) const { return _values[v].kind == Value::Kind::Constant; }
    const Shape& ShapeOf(int v) const { return _values[v].shape; }

    // ---- lowering helpers
    int Emit(Step step, std::vector<int> inputs, const Shape& shape);
    int EmitMovement(Movement m);
    int Alias(int v, Shape shape);
    int EmitBinary(BinaryOp op, int a, int b);
    int EmitUnary(Activation activation, int x);
    int EmitDense(int x, const std::vector<float>& weights, std::int64_t depth, std::int64_t cols,
                  const std::vector<float>* bias);
    int EmitMatMul(int a, int b);
    int Transpose(int v, const Shape& perm);

    // ---- reading
    Value ReadTensor(const onnx::TensorProto& tensor, const std::string& what);
    int Input(const onnx::NodeProto& node, int i) const;
    // ONNX marks an optional input that was left out by an empty name, so a gap may be followed by
    // inputs that are present. Callers therefore test each position rather than the input count.
    bool HasInput(const onnx::NodeProto& node, int i) const {
        return i < node.input_size() && !node.input(i).empty();
    }
    std::vector<std::int64_t> ConstInts(int v, const char* what) const;
    const onnx::AttributeProto* Attr(const onnx::NodeProto& node, const char* name) const;
    std::int64_t AttrInt(const onnx::NodeProto& node, const char* name, std::int64_t fallback) const;
    float AttrFloat(const onnx::NodeProto& node, const char* name, float fallback) const;
    std::vector<std::int64_t> AttrInts(const onnx::NodeProto& node, const char* name) const;
    // Axes of Squeeze/Unsqueeze/Reduce*: the attribute in older opsets, the second input in newer ones.
    std::optional<std::vector<std::int64_t>> Axes(const onnx::NodeProto& node, int inputIndex) const;

    // ---- graph
    void ReadGraphInputs(const onnx::GraphProto& graph);
    void LowerNode(const onnx::NodeProto& node, int position);
    int ChooseOutput(const onnx::GraphProto& graph);
    void MarkLive(int output);
    void Fuse(int output);
    // Lays out the finished program. The overload that takes a Step is a different operation,
    // which adds one step during lowering.
    PolicyProgram Emit(int output, const onnx::GraphProto& graph);

    // ---- operators
    std::vector<int> OpConstant(const onnx::NodeProto& node);
    std::vector<int> OpIdentity(const onnx::NodeProto& node);
    std::vector<int> OpCast(const onnx::NodeProto& node);
    std::vector<int> OpShape(const onnx::NodeProto& node);
    std::vector<int> OpSize(const onnx::NodeProto& node);
    std::vector<int> OpReshape(const onnx::NodeProto& node);
    std::vector<int> OpFlatten(const onnx::NodeProto& node);
    std::vector<int> OpSqueeze(const onnx::NodeProto& node);
    std::vector<int> OpUnsqueeze(const onnx::NodeProto& node);
    std::vector<int> OpConcat(const onnx::NodeProto& node);
    std::vector<int> OpSlice(const onnx::NodeProto& node);
    std::vector<int> OpGather(const onnx::NodeProto& node);
    std::vector<int> OpTranspose(const onnx::NodeProto& node);
    std::vector<int> OpExpand(const onnx::NodeProto& node);
    std::vector<int> OpSplit(const onnx::NodeProto& node);
    std::vector<int> OpWhere(const onnx::NodeProto& node);
    std::vector<int> OpConstantOfShape(const onnx::NodeProto& node);
    std::vector<int> OpRange(const onnx::NodeProto& node);
    std::vector<int> OpCompare(const onnx::NodeProto& node);
    std::vector<int> OpLogical(const onnx::NodeProto& node);
    std::vector<int> OpBinary(const onnx::NodeProto& node);
    std::vector<int> OpVariadic(const onnx::NodeProto& node);
    std::vector<int> OpUnary(const onnx::NodeProto& node);
    std::vector<int> OpClip(const onnx::NodeProto& node);
    std::vector<int> OpGemm(const onnx::NodeProto& node);
    std::vector<int> OpMatMul(const onnx::NodeProto& node);
    std::vector<int> OpSoftmax(const onnx::NodeProto& node);
    std::vector<int> OpReduce(const onnx::NodeProto& node);

    static const std::unordered_map<std::string, Handler>& Handlers();

    std::string _source;
    // Taken from the model's opset list; 13 stands if the list has no entry for the standard
    // domain. OpSoftmax is what depends on it.
    std::int64_t _opset = 13;
    std::deque<Value> _values;  // a deque: references stay valid while values are added
    // Tensor names defined so far, mapped to value ids. Since it grows as nodes are lowered, a
    // node can read only what came before it.
    std::unordered_map<std::string, int> _byName;
    // In execution order: a step's inputs come from earlier steps or from the observation, because
    // nodes are lowered in file order.
    std::vector<PendingStep> _steps;
    int _observation = -1;
    std::string _observationName;
};

// Maps an operator name to the method that lowers it. Many names share a method, which then tells
// them apart by node.op_type(), so a name added here may need a case there as well. OpBinary and
// OpUnary look the name up with at() and throw if it is missing, but OpCompare, OpLogical and
// OpReduce take an unlisted name as their last case.
const std::unordered_map<std::string, Importer::Handler>& Importer::Handlers() {
    static const std::unordered_map<std::string, Handler> handlers = {
        {"Constant", &Importer::OpConstant},   {"Identity", &Importer::OpIdentity},
        {"Dropout", &Importer::OpIdentity},    {"Cast", &Importer::OpCast},
        {"Shape", &Importer::OpShape},         {"Size", &Importer::OpSize},
        {"Reshape", &Importer::OpReshape},     {"Flatten", &Importer::OpFlatten},
        {"Squeeze", &Importer::OpSqueeze},     {"Unsqueeze", &Importer::OpUnsqueeze},
        {"Concat", &Importer::OpConcat},       {"Slice", &Importer::OpSlice},
        {"Gather", &Importer::OpGather},       {"Transpose", &Importer::OpTranspose},
        {"Expand", &Importer::OpExpand},       {"Split", &Importer::OpSplit},
        {"Where", &Importer::OpWhere},         {"ConstantOfShape", &Importer::OpConstantOfShape},
        {"Range", &Importer::OpRange},         {"Equal", &Importer::OpCompare},
        {"Less", &Importer::OpCompare},        {"Greater", &Importer::OpCompare},
        {"LessOrEqual", &Importer::OpCompare}, {"GreaterOrEqual", &Importer::OpCompare},
        {"Not", &Importer::OpLogical},         {"And", &Importer::OpLogical},
        {"Or", &Importer::OpLogical},          {"Add", &Importer::OpBinary},
        {"Sub", &Importer::OpBinary},          {"Mul", &Importer::OpBinary},
        {"Div", &Importer::OpBinary},          {"Pow", &Importer::OpBinary},
        {"PRelu", &Importer::OpBinary},        {"Max", &Importer::OpVariadic},
        {"Min", &Importer::OpVariadic},        {"Sum", &Importer::OpVariadic},
        {"Mean", &Importer::OpVariadic},       {"Relu", &Importer::OpUnary},
        {"LeakyRelu", &Importer::OpUnary},     {"Elu", &Importer::OpUnary},
        {"Selu", &Importer::OpUnary},          {"Celu", &Importer::OpUnary},
        {"Sigmoid", &Importer::OpUnary},       {"HardSigmoid", &Importer::OpUnary},
        {"HardSwish", &Importer::OpUnary},     {"Mish", &Importer::OpUnary},
        {"Tanh", &Importer::OpUnary},          {"Softplus", &Importer::OpUnary},
        {"Softsign", &Importer::OpUnary},      {"Exp", &Importer::OpUnary},
        {"Log", &Importer::OpUnary},           {"Neg", &Importer::OpUnary},
        {"Sqrt", &Importer::OpUnary},          {"Reciprocal", &Importer::OpUnary},
        {"Abs", &Importer::OpUnary},           {"Erf", &Importer::OpUnary},
        {"Floor", &Importer::OpUnary},         {"Ceil", &Importer::OpUnary},
        {"Clip", &Importer::OpClip},           {"Gemm", &Importer::OpGemm},
        {"MatMul", &Importer::OpMatMul},       {"Softmax", &Importer::OpSoftmax},
        {"LogSoftmax", &Importer::OpSoftmax},  {"ReduceSum", &Importer::OpReduce},
        {"ReduceMean", &Importer::OpReduce},   {"ReduceMax", &Importer::OpReduce},
        {"ReduceMin", &Importer::OpReduce},
    };
    return handlers;
}

// ---- lowering helpers -------------------------------------------------------

int Importer::Emit(Step step, std::vector<int> inputs, const Shape& shape) {
    // Callers leave outputCount unset; it is derived here from the shape. It must be in place
    // before the folding below, because Execute learns the output size from the step.
    step.outputCount = static_cast<std::uint32_t>(Count(shape));
    bool allConstant = true;
    for (int in : inputs) {
        // NodeFailure rather than ModelLoadError, so the model still loads if the action output
        // does not need this node.
        if (_values[in].type != DType::Float)
            throw NodeFailure{"integer tensors are only supported where they fold to constants"};
        allConstant = allConstant && IsConstant(in);
    }
    // Running the kernel right away makes whole chains collapse, because each folded result is
    // again a constant for the node that reads it. No step is recorded for it.
    if (allConstant) {
        std::vector<const float*> pointers;
        for (int in : inputs) pointers.push_back(_values[in].floats.data());
        std::vector<float> out(step.outputCount);
        Execute(step, pointers.data(), out.data());
        return FloatConstant(shape, std::move(out));
    }
    Value v;
    v.kind = Value::Kind::Dynamic;
    v.shape = shape;
    // The index the step gets when it is pushed below, so nothing else may be added to _steps in
    // between.
    v.producer = static_cast<int>(_steps.size());
    const int id = Add(std::move(v));
    // A fresh result has a buffer of its own and is therefore its own root.
    _values[id].root = id;
    _steps.push_back(PendingStep{std::move(step), std::move(inputs), id});
    return id;
}

// Gives a value a second id with another shape. A dynamic alias keeps the source's root and so
// shares its buffer; a constant is copied along with its data. Only the element count has to
// agree: [2,3] may become [6] but not [5].
int Importer::Alias(int v, Shape shape) {
    const Value& src = _values[v];
    if (Count(shape) != Count(src.shape))
        throw ModelLoadError("cannot reshape " + ShapeText(src.shape) + " to " + ShapeText(shape));
    Value out = src;
    out.shape = std::move(shape);
    if (out.kind == Value::Kind::Dynamic) out.producer = -1;  // the root keeps the producer
    return Add(std::move(out));
}

// Shared path of the operators that rearrange elements without computing. It returns a constant if
// all inputs are constant, an alias if the elements already lie in the right order, and otherwise
// a Copy step made of contiguous runs.
int Importer::EmitMovement(Movement m) {
    const Value& first = _values[m.inputs.at(0)];
    std::vector<std::int64_t> counts;
    for (int v : m.inputs) counts.push_back(Count(ShapeOf(v)));
    // Checked once, up front, because the folding loop below indexes the data without a bounds
    // test and the runs are built from the same numbers.
    for (auto [input, element] : m.sources)
        if (input >= counts.size() || element >= counts[input])
            throw ModelLoadError("element index out of range");
    const bool allConstant =
        std::all_of(m.inputs.begin(), m.inputs.end(), [&](int v) { return IsConstant(v); });
    if (allConstant) {
        Value out;
        // The first input sets the element type. An element taken from an input of the other type
        // throws, but an input that supplies no elements is not compared.
        out.type = first.type;
        out.shape = m.shape;
        for (auto [input, element] : m.sources) {
            const Value& in = _values[m.inputs[input]];
            if (in.type != out.type) throw ModelLoadError("inputs of one operator differ in element type");
            if (out.type == DType::Float)
                out.floats.push_back(in.floats[element]);
            else
                out.ints.push_back(in.ints[element]);
        }
        return Add(std::move(out));
    }
    // A movement that reads one input whole, in order, is a reshape.
    const std::size_t n = m.sources.size();
    // The length has to match as well as the order. Taking elements 0 to 27 out of 186 is in
    // order, but it is a slice and not a reshape.
    bool identity = n == static_cast<std::size_t>(Count(_values[m.inputs[0]].shape));
    for (std::size_t i = 0; identity && i < n; ++i)
        identity = m.sources[i] == std::pair<std::uint32_t, std::uint32_t>(0, i);
    if (identity) return Alias(m.inputs[0], m.shape);

    Step step;
    step.kind = StepKind::Copy;
    for (std::size_t i = 0; i < n; ++i) {
        auto [input, element] = m.sources[i];
        // Extends the last run when this element directly follows it in the same input. Sources
        // 0:4, 0:5, 0:6, 1:0 become two runs: three elements from input 0 at src 4, dst 0, then
        // one element from input 1 at src 0, dst 3.
        if (!step.runs.empty()) {
            CopyRun& last = step.runs.back();
            if (last.input == input && last.src + last.count == element && last.dst + last.count == i) {
                ++last.count;
                continue;
            }
        }
        step.runs.push_back(CopyRun{input, element, static_cast<std::uint32_t>(i), 1});
    }
    return Emit(std::move(step), m.inputs, m.shape);
}

// Lowers one elementwise operator with broadcasting. Integer operands are computed here and must
// be constants; float operands become a Binary step, which the other Emit folds if both are
// constant.
int Importer::EmitBinary(BinaryOp op, int a, int b) {
    const Shape shape = BroadcastShapes(ShapeOf(a), ShapeOf(b));
    const std::int64_t n = Count(shape);
    if (_values[a].type == DType::Int || _values[b].type == DType::Int) {
        // Shape arithmetic: constants only.
        if (!IsConstant(a) || !IsConstant(b) || _values[a].type != _values[b].type)
            throw NodeFailure{"integer arithmetic on values computed at run time is not supported"};
        // Both operands are Int constants from here on. Int mixed with Float is refused rather
        // than converted, which is why OpBinary turns integer exponents into floats before it
        // calls this.
        const auto ia = BroadcastIndex(shape, ShapeOf(a));
        const auto ib = BroadcastIndex(shape, ShapeOf(b));
        std::vector<std::int64_t> out(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::int64_t x = _values[a].ints[ia[i]];
            const std::int64_t y = _values[b].ints[ib[i]];
            bool overflow = false;
            switch (op) {
                case BinaryOp::Add:
                    // The builtin reports overflow instead of leaving it undefined. The flag is
                    // tested once, after the switch, for all the operators that can set it.
                    overflow = __builtin_add_overflow(x, y, &out[i]);
                    break;
                case BinaryOp::Sub:
                    overflow = __builtin_sub_overflow(x, y, &out[i]);
                    break;
                case BinaryOp::Mul:
                    overflow = __builtin_mul_overflow(x, y, &out[i]);
                    break;
                case BinaryOp::Div:
                    if (y == 0) throw ModelLoadError("integer division by zero in a constant");
                    // The smallest int64 divided by -1 does not fit in an int64, so it is caught
                    // before dividing. The division truncates toward zero: -7 / 2 gives -3.
                    overflow = x == std::numeric_limits<std::int64_t>::min() && y == -1;
                    if (!overflow) out[i] = x / y;
                    break;
                case BinaryOp::Max:
                    out[i] = std::max(x, y);
                    break;
                case BinaryOp::Min:
                    out[i] = std::min(x, y);
                    break;
                // Pow on two integer tensors ends up here, which poisons the result without ending
                // the load.
                default:
                    throw NodeFailure{"operator not supported on integers"};
            }
            if (overflow) throw ModelLoadError("integer overflow in a constant");
        }
        return IntConstant(shape, std::move(out));
    }
    Step step;
    step.kind = StepKind::Binary;
    step.binary = op;
    const int operands[2] = {a, b};
    for (int k = 0; k < 2; ++k) {
        // Chooses how the kernel walks each operand. For a result of [2,28], an operand of [2,28]
        // is Full, one of [1] is Scalar, and one of [28] gets an index table that runs 0 to 27
        // twice. Equal counts are enough for Full, because broadcasting then repeats nothing. Fuse
        // relies on these modes.
        const std::int64_t count = Count(ShapeOf(operands[k]));
        if (count == n)
            step.modes[k] = OperandMode::Full;
        else if (count == 1)
            step.modes[k] = OperandMode::Scalar;
        else {
            step.modes[k] = OperandMode::Indexed;
            step.index[k] = BroadcastIndex(shape, ShapeOf(operands[k]));
        }
    }
    return Emit(std::move(step), {a, b}, shape);
}

int Importer::EmitUnary(Activation activation, int x) {
    Step step;
    step.kind = StepKind::Unary;
    step.activation = activation;
    return Emit(std::move(step), {x}, ShapeOf(x));
}

// x [..., depth] times a constant [depth x cols] (row-major), plus an
// optional constant bias laid out like the output.
int Importer::EmitDense(int x, const std::vector<float>& weights, std::int64_t depth, std::int64_t cols,
                        const std::vector<float>* bias) {
    // A copy, since only its last dimension changes. [..., depth] becomes [..., cols].
    Shape shape = ShapeOf(x);
    if (shape.empty() || shape.back() != depth)
        throw ModelLoadError("matrix product of " + ShapeText(shape) + " with [" + std::to_string(depth) +
                             "," + std::to_string(cols) + "]");
    shape.back() = cols;
    Step step;
    step.kind = StepKind::Dense;
    step.depth = static_cast<std::uint32_t>(depth);
    step.cols = static_cast<std::uint32_t>(cols);
    // All leading dimensions are flattened into rows, so x of [2,3,64] with depth 64 runs as
    // 384/64 = 6 rows. The test for 0 guards the division.
    step.rows = static_cast<std::uint32_t>(depth == 0 ? 0 : Count(ShapeOf(x)) / depth);
    // The packed panels are stored in place of the row-major weights. Zero padding can make them
    // longer than depth * cols, so the constant is given a flat shape of its own length.
    std::vector<float> panels = PackDenseWeights(weights.data(), step.depth, step.cols);
    const auto panelFloats = static_cast<std::int64_t>(panels.size());
    const int packed = FloatConstant({panelFloats}, std::move(panels));
    // The order is x, packed weights, then the bias if there is one. Fuse depends on it: it
    // replaces input 2 when hasBias is set and appends an input when it is not.
    std::vector<int> inputs = {x, packed};
    if (bias) {
        step.hasBias = true;
        inputs.push_back(FloatConstant({static_cast<std::int64_t>(bias->size())}, *bias));
    }
    return Emit(std::move(step), std::move(inputs), shape);
}

// numpy matmul semantics, both operands as data.
int Importer::EmitMatMul(int a, int b) {
    // Copies, because a vector operand gets a temporary dimension of 1, in front for a and at the
    // end for b. The result shape leaves these out again: [64] times [64,28] is computed as [1,64]
    // by [64,28] and returned as [28].
    Shape sa = ShapeOf(a), sb = ShapeOf(b);
    const bool vectorA = sa.size() == 1, vectorB = sb.size() == 1;
    if (sa.empty() || sb.empty()) throw ModelLoadError("matrix product of a scalar");
    if (vectorA) sa.insert(sa.begin(), 1);
    if (vectorB) sb.push_back(1);
    const std::int64_t m = sa[sa.size() - 2], k = sa.back(), n = sb.back();
    if (sb[sb.size() - 2] != k)
        throw ModelLoadError("matrix product of " + ShapeText(ShapeOf(a)) + " with " + ShapeText(ShapeOf(b)));
    // Everything before the last two dimensions is a batch, and the batches broadcast on their
    // own. [5,2,3] times [3,4] has batches [5] and [], which gives [5,2,4].
    const Shape batchA(sa.begin(), sa.end() - 2), batchB(sb.begin(), sb.end() - 2);
    const Shape batch = BroadcastShapes(batchA, batchB);
    Shape shape = batch;
    if (!vectorA) shape.push_back(m);
    if (!vectorB) shape.push_back(n);

    // A constant float matrix without batches takes the Dense path, whose steps Fuse can extend
    // with a bias and an activation. The inner alias puts a into [batch, m, k] form and the outer
    // one drops the temporary dimensions, so neither moves data.
    if (IsConstant(b) && batchB.empty() && _values[b].type == DType::Float)
        return Alias(EmitDense(Alias(a,
                                     [&] {
                                         Shape s = batch;
                                         s.push_back(m);
                                         s.push_back(k);
                                         return s;
                                     }()),
                               _values[b].floats, k, n, nullptr),
                     shape);

    Step step;
    step.kind = StepKind::MatMul;
    step.rows = static_cast<std::uint32_t>(m);
    step.depth = static_cast<std::uint32_t>(k);
    step.cols = static_cast<std::uint32_t>(n);
    // For each batch of the result, the offset of the matrix to read in either operand. With
    // batches [2] and [] and m * k = 6, aOffsets is 0,6 and bOffsets is 0,0, so the one b serves
    // both.
    for (std::uint32_t i : BroadcastIndex(batch, batchA))
        step.aOffsets.push_back(i * static_cast<std::uint32_t>(m * k));
    for (std::uint32_t i : BroadcastIndex(batch, batchB))
        step.bOffsets.push_back(i * static_cast<std::uint32_t>(k * n));
    return Emit(std::move(step), {a, b}, shape);
}

// Output axis i is input axis perm[i]. The method just lists the source elements, and EmitMovement
// turns a transpose that merely moves dimensions of 1 into an alias.
int Importer::Transpose(int v, const Shape& perm) {
    const Shape& in = ShapeOf(v);
    if (perm.size() != in.size()) throw ModelLoadError("transpose permutation does not match rank");
    Shape out(in.size());
    std::vector<bool> seen(in.size(), false);
    for (std::size_t i = 0; i < perm.size(); ++i) {
        const std::int64_t p = NormaliseAxis(perm[i], in.size());
        // Together with the length check this makes perm a true permutation, so each input
        // dimension appears once in the output. Entries may be negative and count from the end.
        if (seen[p]) throw ModelLoadError("transpose permutation repeats an axis");
        seen[p] = true;
        out[i] = in[p];
    }
    const Shape inStrides = Strides(in);
    Movement m{{v}, out, {}};
    // For in [2,3] and perm {1,0}, out is [3,2] and the input strides are [3,1]. Output index
    // [2,1] then reads 2*1 + 1*3 = 5, the last input element.
    ForEachIndex(out, [&](const Shape& at, std::int64_t) {
        std::int64_t src = 0;
        for (std::size_t i = 0; i < at.size(); ++i)
            src += at[i] * inStrides[NormaliseAxis(perm[i], in.size())];
        m.sources.emplace_back(0, static_cast<std::uint32_t>(src));
    });
    return EmitMovement(std::move(m));
}

// ---- reading ---------------------------------------------------------------

Value Importer::ReadTensor(const onnx::TensorProto& t, const std::string& what) {
    using TP = onnx::TensorProto;
    // Data sits either in raw_data or in a typed field chosen by the element type. In both cases
    // its length is compared with the shape, so the value returned holds exactly Count(shape)
    // elements in one of its two vectors.
    Value v;
    for (std::int64_t d : t.dims()) v.shape.push_back(d);
    const std::int64_t n = Count(v.shape);
    const std::string name = "tensor '" + (t.name().empty() ? what : t.name()) + "'";
    if (t.data_location() == TP::EXTERNAL)
        throw ModelLoadError(name + " keeps its data in an external file, which is not supported");
    const std::string& raw = t.raw_data();
    const bool hasRaw = t.has_raw_data();
    auto checkCount = [&](std::int64_t have) {
        if (have != n)
            throw ModelLoadError(name + " holds " + std::to_string(have) + " values but its shape " +
                                 ShapeText(v.shape) + " needs " + std::to_string(n));
    };
    // The length test keeps the loop inside the string. n is at most kMaxElements and size at most
    // 8, so their product cannot overflow.
    auto readRaw = [&](std::size_t size, auto convert) {
        if (raw.size() != static_cast<std::size_t>(n) * size)
            throw ModelLoadError(name + " holds " + std::to_string(raw.size()) + " bytes but its shape " +
                                 ShapeText(v.shape) + " needs " + std::to_string(n) + " values of " +
                                 std::to_string(size) + " bytes");
        for (std::int64_t i = 0; i < n; ++i) convert(raw.data() + i * size);
    };
    // memcpy is used because the bytes need not be aligned for the type. `sample` serves only to
    // name that type; its value is ignored.
    auto rawAs = [](const char* p, auto sample) {
        decltype(sample) x;
        std::memcpy(&x, p, sizeof x);
        return x;
    };
    auto pushInt = [&](std::int64_t x) { v.ints.push_back(x); };
    switch (t.data_type()) {
        case TP::FLOAT:
            if (hasRaw)
                readRaw(4, [&](const char* p) { v.floats.push_back(rawAs(p, 0.0f)); });
            else {
                checkCount(t.float_data_size());
                v.floats.assign(t.float_data().begin(), t.float_data().end());
            }
            break;
        case TP::DOUBLE:
            if (hasRaw)
                readRaw(8, [&](const char* p) { v.floats.push_back(static_cast<float>(rawAs(p, 0.0))); });
            else {
                checkCount(t.double_data_size());
                for (double x : t.double_data()) v.floats.push_back(static_cast<float>(x));
            }
            break;
        case TP::FLOAT16:
        case TP::BFLOAT16: {
            const bool half = t.data_type() == TP::FLOAT16;
            // A BFLOAT16 is the upper half of a float32, so a shift by 16 bits converts it
            // exactly: 0x3F80 becomes 0x3F800000, which is 1.0.
            auto convert = [half](std::uint16_t bits) {
                return half ? HalfToFloat(bits)
                            : std::bit_cast<float>(static_cast<std::uint32_t>(bits) << 16);
            };
            if (hasRaw)
                readRaw(2, [&](const char* p) { v.floats.push_back(convert(rawAs(p, std::uint16_t{}))); });
            else {
                // Outside raw_data, ONNX keeps 16-bit floats as bit patterns in int32_data, one
                // per entry. They are cut to 16 bits and decoded, not converted as numbers.
                checkCount(t.int32_data_size());
                for (std::int32_t x : t.int32_data())
                    v.floats.push_back(convert(static_cast<std::uint16_t>(x)));
            }
            break;
        }
        case TP::INT64:
            v.type = DType::Int;
            if (hasRaw)
                readRaw(8, [&](const char* p) { pushInt(rawAs(p, std::int64_t{})); });
            else {
                checkCount(t.int64_data_size());
                v.ints.assign(t.int64_data().begin(), t.int64_data().end());
            }
            break;
        case TP::INT32:
        case TP::INT16:
        case TP::INT8:
        case TP::UINT16:
        case TP::UINT8:
        case TP::BOOL: {
            v.type = DType::Int;
            if (hasRaw) {
                switch (t.data_type()) {
                    case TP::INT32:
                        readRaw(4, [&](const char* p) { pushInt(rawAs(p, std::int32_t{})); });
                        break;
                    case TP::INT16:
                        readRaw(2, [&](const char* p) { pushInt(rawAs(p, std::int16_t{})); });
                        break;
                    case TP::UINT16:
                        readRaw(2, [&](const char* p) { pushInt(rawAs(p, std::uint16_t{})); });
                        break;
                    case TP::INT8:
                        readRaw(1, [&](const char* p) { pushInt(rawAs(p, std::int8_t{})); });
                        break;
                    // UINT8 and BOOL, which both take one byte per element.
                    default:
                        readRaw(1, [&](const char* p) { pushInt(rawAs(p, std::uint8_t{})); });
                        break;
                }
            } else {
                // Without raw data, all the types of this case share the int32_data field.
                checkCount(t.int32_data_size());
                v.ints.assign(t.int32_data().begin(), t.int32_data().end());
            }
            // Any nonzero value counts as true and is stored as 1, so a bool compares equal to the
            // 0 and 1 that OpCompare and OpLogical produce.
            if (t.data_type() == TP::BOOL)
                for (auto& x : v.ints) x = x != 0;
            break;
        }
        case TP::UINT32:
        case TP::UINT64:
            v.type = DType::Int;
            if (hasRaw && t.data_type() == TP::UINT32)
                readRaw(4, [&](const char* p) { pushInt(rawAs(p, std::uint32_t{})); });
            else if (hasRaw)
                readRaw(
                    8, [&](const char* p) { pushInt(static_cast<std::int64_t>(rawAs(p, std::uint64_t{}))); });
            else {
                // uint64_data holds the values of both UINT32 and UINT64.
                checkCount(t.uint64_data_size());
                for (std::uint64_t x : t.uint64_data()) pushInt(static_cast<std::int64_t>(x));
            }
            break;
        default:
            throw ModelLoadError(name + " has element type " + std::to_string(t.data_type()) +
                                 ", which is not supported");
    }
    return v;
}

// Value id of an input the operator cannot do without. LowerNode has already made sure that every
// non-empty input name is defined, so the lookup finds it.
int Importer::Input(const onnx::NodeProto& node, int i) const {
    if (!HasInput(node, i))
        throw ModelLoadError("node '" + node.name() + "' (" + node.op_type() + ") lacks input " +
                             std::to_string(i));
    return _byName.at(node.input(i));
}

// Reads a value that must be known at load, such as axes or a target shape. `what` names it in the
// errors. A computed value poisons the node, while a float out of range ends the load. Floats are
// truncated toward zero, so 2.9 reads as 2.
std::vector<std::int64_t> Importer::ConstInts(int v, const char* what) const {
    const Value& value = _values[v];
    if (value.kind != Value::Kind::Constant)
        throw NodeFailure{std::string(what) + " computed at run time are not supported"};
    if (value.type == DType::Int) return value.ints;
    std::vector<std::int64_t> out;
    for (float f : value.floats) {
        // Written as a negated less-than so that NaN is rejected too. 9.0e18 lies below the int64
        // maximum of about 9.22e18, which keeps the cast below defined.
        if (!(std::fabs(f) < 9.0e18f))
            throw ModelLoadError(std::string(what) + " hold a float out of integer range");
        out.push_back(static_cast<std::int64_t>(f));
    }
    return out;
}

const onnx::AttributeProto* Importer::Attr(const onnx::NodeProto& node, const char* name) const {
    for (const auto& a : node.attribute())
        if (a.name() == name) return &a;
    return nullptr;
}

std::int64_t Importer::AttrInt(const onnx::NodeProto& node, const char* name, std::int64_t fallback) const {
    const auto* a = Attr(node, name);
    return a ? a->i() : fallback;
}

float Importer::AttrFloat(const onnx::NodeProto& node, const char* name, float fallback) const {
    const auto* a = Attr(node, name);
    return a ? a->f() : fallback;
}

// A missing attribute and an empty one both give an empty list. Axes has to tell them apart, so it
// asks Attr first.
std::vector<std::int64_t> Importer::AttrInts(const onnx::NodeProto& node, const char* name) const {
    const auto* a = Attr(node, name);
    if (!a) return {};
    return {a->ints().begin(), a->ints().end()};
}

std::optional<std::vector<std::int64_t>> Importer::Axes(const onnx::NodeProto& node, int inputIndex) const {
    if (Attr(node, "axes")) return AttrInts(node, "axes");
    if (HasInput(node, inputIndex)) return ConstInts(Input(node, inputIndex), "axes");
    // Nothing was given at all, as opposed to an empty list. OpUnsqueeze rejects the former and
    // accepts the latter; OpSqueeze and OpReduce treat the two alike.
    return std::nullopt;
}

// ---- operators -------------------------------------------------------------

std::vector<int> Importer::OpConstant(const onnx::NodeProto& node) {
    // The first recognised attribute in file order gives the constant, and the empty shape marks a
    // scalar. node.output(0) exists because LowerNode skips nodes without outputs; it names the
    // tensor in errors when the tensor has no name of its own.
    for (const auto& a : node.attribute()) {
        if (a.name() == "value") return {Add(ReadTensor(a.t(), node.output(0)))};
        if (a.name() == "value_float") return {FloatConstant({}, {a.f()})};
        if (a.name() == "value_floats")
            return {FloatConstant({a.floats_size()}, {a.floats().begin(), a.floats().end()})};
        if (a.name() == "value_int") return {IntConstant({}, {a.i()})};
        if (a.name() == "value_ints")
            return {IntConstant({a.ints_size()}, {a.ints().begin(), a.ints().end()})};
    }
    throw NodeFailure{"constant without a supported value attribute"};
}

std::vector<int> Importer::OpIdentity(const onnx::NodeProto& node) {
    // Aliasing gives the output an id of its own. Returning x itself would put two names on one
    // id, and the final Emit finds the name of the chosen output by comparing ids.
    const int x = Input(node, 0);
    return {Alias(x, ShapeOf(x))};  // Dropout at inference passes x through; its mask output is not supported
}

// Converts constants between the two element types. A computed value is already float32, so a cast
// to a floating type is a plain alias, and a cast to an integer type has no representation and
// poisons the node.
std::vector<int> Importer::OpCast(const onnx::NodeProto& node) {
    using TP = onnx::TensorProto;
    const int x = Input(node, 0);
    const auto to = AttrInt(node, "to", TP::FLOAT);
    const bool toFloat = to == TP::FLOAT || to == TP::DOUBLE || to == TP::FLOAT16 || to == TP::BFLOAT16;
    const bool toInt = to == TP::INT64 || to == TP::INT32 || to == TP::INT16 || to == TP::INT8 ||
                       to == TP::UINT8 || to == TP::UINT16 || to == TP::UINT32 || to == TP::UINT64 ||
                       to == TP::BOOL;
    if (!toFloat && !toInt)
        throw NodeFailure{"cast to element type " + std::to_string(to) + " is not supported"};
    const Value& in = _values[x];
    if (!IsConstant(x)) {
        if (!toFloat) throw NodeFailure{"cast of a value computed at run time to an integer type"};
        return {Alias(x, in.shape)};
    }
    Value out;
    out.shape = in.shape;
    if (toFloat) {
        out.floats = in.type == DType::Float ? in.floats : std::vector<float>(in.ints.begin(), in.ints.end());
    } else {
        out.type = DType::Int;
        if (in.type == DType::Int)
            out.ints = in.ints;
        else
            for (float f : in.floats) {
                if (!std::isfinite(f) || std::fabs(f) > 9.0e18f)
                    throw ModelLoadError("cast of an out-of-range float to an integer");
                out.ints.push_back(static_cast<std::int64_t>(f));
            }
        if (to == TP::BOOL)
            for (auto& i : out.ints) i = i != 0;
    }
    return {Add(std::move(out))};
}

// Works for computed inputs too, since their shapes are known at load; this is what lets exported
// shape arithmetic fold away. start and end are clamped to [0, rank] instead of throwing: for rank
// 3, start -2 becomes 1 and end 9 becomes 3, which selects dimensions 1 and 2.
std::vector<int> Importer::OpShape(const onnx::NodeProto& node) {
    const Shape& s = ShapeOf(Input(node, 0));
    const auto rank = static_cast<std::int64_t>(s.size());
    auto clampAxis = [&](std::int64_t a) { return std::clamp(a < 0 ? a + rank : a, std::int64_t{0}, rank); };
    const std::int64_t start = clampAxis(AttrInt(node, "start", 0));
    const std::int64_t end = clampAxis(AttrInt(node, "end", rank));
    std::vector<std::int64_t> dims;
    for (std::int64_t i = start; i < end; ++i) dims.push_back(s[i]);
    return {IntConstant({static_cast<std::int64_t>(dims.size())}, dims)};
}

// A scalar constant even when the input is computed, for the same reason as in OpShape.
std::vector<int> Importer::OpSize(const onnx::NodeProto& node) {
    return {IntConstant({}, {Count(ShapeOf(Input(node, 0)))})};
}

// Resolves the special entries of the target and returns an alias, because no data moves. For
// input [1,3,62] and target [0,-1], the 0 copies the 1, known stays 1, and the -1 becomes 186/1,
// giving [1,186].
std::vector<int> Importer::OpReshape(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    std::vector<std::int64_t> target =
        HasInput(node, 1) ? ConstInts(Input(node, 1), "reshape targets") : AttrInts(node, "shape");
    const bool allowZero = AttrInt(node, "allowzero", 0) != 0;
    int inferred = -1;
    // Product of the dimensions known so far, leaving out the inferred one. It is held to
    // kMaxElements as it grows, so it cannot overflow.
    std::int64_t known = 1;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == 0 && !allowZero) {
            if (i >= in.size()) throw ModelLoadError("reshape copies a dimension the input does not have");
            target[i] = in[i];
        }
        if (target[i] == -1) {
            if (inferred >= 0) throw ModelLoadError("reshape with two inferred dimensions");
            inferred = static_cast<int>(i);
        } else if (target[i] < 0) {
            throw ModelLoadError("reshape to a negative dimension");
        } else if (__builtin_mul_overflow(known, target[i], &known) || known > kMaxElements) {
            throw ModelLoadError("cannot reshape " + ShapeText(in) + " to " + ShapeText(target));
        }
    }
    if (inferred >= 0) {
        // A known product of 0 would leave the inferred size undetermined and divide by zero. A
        // remainder means no whole size fits: 186 elements cannot become [4,-1].
        if (known == 0 || Count(in) % known != 0)
            throw ModelLoadError("cannot reshape " + ShapeText(in) + " to " + ShapeText(target));
        target[inferred] = Count(in) / known;
    }
    // When nothing was inferred, the element count has not been compared yet; Alias does that and
    // throws on a mismatch.
    return {Alias(x, target)};
}

// Reshapes to two dimensions, the product before the axis and the product from it on: [2,3,62]
// with axis 1 gives [2,186]. NormaliseAxis does not fit here, because the axis may equal the rank,
// which gives [n,1].
std::vector<int> Importer::OpFlatten(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    std::int64_t axis = AttrInt(node, "axis", 1);
    if (axis < 0) axis += static_cast<std::int64_t>(in.size());
    if (axis < 0 || axis > static_cast<std::int64_t>(in.size()))
        throw ModelLoadError("flatten axis out of range");
    const Shape outer(in.begin(), in.begin() + axis), inner(in.begin() + axis, in.end());
    return {Alias(x, {Count(outer), Count(inner)})};
}

// Returns an alias without some of the dimensions of 1. With no axes, or an empty list, all of
// them go; a dimension that is named must be 1. Naming one twice does no harm, since it just sets
// the same flag.
std::vector<int> Importer::OpSqueeze(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    const auto axes = Axes(node, 1);
    std::vector<bool> drop(in.size(), false);
    if (!axes || axes->empty()) {
        for (std::size_t i = 0; i < in.size(); ++i) drop[i] = in[i] == 1;
    } else {
        for (std::int64_t a : *axes) {
            const std::int64_t d = NormaliseAxis(a, in.size());
            if (in[d] != 1)
                throw ModelLoadError("squeeze of dimension " + std::to_string(a) + " of " + ShapeText(in));
            drop[d] = true;
        }
    }
    Shape out;
    for (std::size_t i = 0; i < in.size(); ++i)
        if (!drop[i]) out.push_back(in[i]);
    return {Alias(x, out)};
}

// The axes are positions in the output, so they are normalised against the output's rank. [3,4]
// with axes {0,-1} has output rank 4 and becomes [1,3,4,1].
std::vector<int> Importer::OpUnsqueeze(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    const auto axes = Axes(node, 1);
    if (!axes) throw ModelLoadError("unsqueeze without axes");
    const std::size_t rank = in.size() + axes->size();
    std::vector<bool> inserted(rank, false);
    for (std::int64_t a : *axes) {
        const std::int64_t d = NormaliseAxis(a, rank);
        if (inserted[d]) throw ModelLoadError("unsqueeze repeats an axis");
        inserted[d] = true;
    }
    Shape out;
    std::size_t next = 0;
    // The axes are distinct, so exactly in.size() positions are left over and next visits each
    // input dimension once.
    for (std::size_t i = 0; i < rank; ++i) out.push_back(inserted[i] ? 1 : in.at(next++));
    return {Alias(x, out)};
}

// Joins the inputs as one movement, block by block. For [2,1] and [2,3] on axis 1 the output is
// [2,4]: element 0 of the first input, elements 0 to 2 of the second, then element 1 of the first
// and elements 3 to 5 of the second.
std::vector<int> Importer::OpConcat(const onnx::NodeProto& node) {
    Movement m;
    for (int i = 0; i < node.input_size(); ++i)
        if (HasInput(node, i)) m.inputs.push_back(Input(node, i));
    if (m.inputs.empty()) throw ModelLoadError("concat without inputs");
    const Shape& first = ShapeOf(m.inputs[0]);
    const std::int64_t axis = NormaliseAxis(AttrInt(node, "axis", 0), first.size());
    // The joined dimension starts at 0 because the loop below adds every input's share, the first
    // one included. It also checks that the other dimensions agree, which the block arithmetic
    // depends on.
    m.shape = first;
    m.shape[axis] = 0;
    for (int v : m.inputs) {
        const Shape& s = ShapeOf(v);
        if (s.size() != first.size()) throw ModelLoadError("concat of tensors of different ranks");
        for (std::size_t d = 0; d < s.size(); ++d)
            if (static_cast<std::int64_t>(d) != axis && s[d] != first[d])
                throw ModelLoadError("concat of " + ShapeText(first) + " and " + ShapeText(s));
        m.shape[axis] += s[axis];
    }
    // outer counts the positions before the axis and inner the elements after it. In each outer
    // position, an input contributes one block of its axis size times inner.
    const std::int64_t outer = Count(Shape(first.begin(), first.begin() + axis));
    const std::int64_t inner = Count(Shape(first.begin() + axis + 1, first.end()));
    for (std::int64_t o = 0; o < outer; ++o)
        for (std::size_t k = 0; k < m.inputs.size(); ++k) {
            const std::int64_t block = ShapeOf(m.inputs[k])[axis] * inner;
            for (std::int64_t e = 0; e < block; ++e)
                m.sources.emplace_back(static_cast<std::uint32_t>(k),
                                       static_cast<std::uint32_t>(o * block + e));
        }
    return {EmitMovement(std::move(m))};
}

// Reduces the bounds to a start, a step and a length for each axis, then lists the source
// elements. An axis that is not named keeps its full range. Bounds come from the inputs if input 1
// is present and from the attributes otherwise; the attribute form has no steps.
std::vector<int> Importer::OpSlice(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    std::vector<std::int64_t> starts, ends, axes, steps;
    if (HasInput(node, 1)) {
        starts = ConstInts(Input(node, 1), "slice bounds");
        ends = ConstInts(Input(node, 2), "slice bounds");
        if (HasInput(node, 3)) axes = ConstInts(Input(node, 3), "slice axes");
        if (HasInput(node, 4)) steps = ConstInts(Input(node, 4), "slice steps");
    } else {
        starts = AttrInts(node, "starts");
        ends = AttrInts(node, "ends");
        axes = AttrInts(node, "axes");
    }
    if (ends.size() != starts.size()) throw ModelLoadError("slice starts and ends differ in length");
    // Without axes, the bounds apply to the leading dimensions in order.
    if (axes.empty())
        for (std::size_t i = 0; i < starts.size(); ++i) axes.push_back(static_cast<std::int64_t>(i));
    if (steps.empty()) steps.assign(starts.size(), 1);
    if (axes.size() != starts.size() || steps.size() != starts.size())
        throw ModelLoadError("slice axes or steps differ in length from starts");
    Shape first(in.size(), 0), step(in.size(), 1), out = in;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::int64_t d = NormaliseAxis(axes[i], in.size());
        const std::int64_t dim = in[d];
        if (steps[i] == 0) throw ModelLoadError("slice step of 0");
        // A step longer than the dimension takes one element either way; clamping keeps the arithmetic small.
        const std::int64_t s = std::clamp(steps[i], -(dim + 1), dim + 1);
        // Clamped as ONNX defines it; INT64_MIN/MAX sentinels land on the ends.
        auto clamp = [&](std::int64_t v, std::int64_t lo, std::int64_t hi) {
            if (v < 0) v = v < -dim ? lo : v + dim;
            return std::clamp(v, lo, hi);
        };
        // b is the first element taken, counted from the end when the file gives a negative
        // number: with a dimension of 62, start -2 becomes 60.
        const std::int64_t b = s > 0 ? clamp(starts[i], 0, dim) : clamp(starts[i], 0, dim - 1);
        // Exclusive end. With a negative step it can be -1, meaning that element 0 is still taken.
        // A -1 in the file is different: it counts from the end and becomes dim - 1.
        std::int64_t e;
        if (s > 0)
            e = clamp(ends[i], 0, dim);
        else
            e = ends[i] < -dim ? -1 : clamp(ends[i], -1, dim - 1);
        // Number of elements, rounded up. For dimension 5, start -1, end INT64_MIN and step -2: b
        // is 4, e is -1, and the length is (4+1-1)/2 + 1 = 3, which takes elements 4, 2 and 0.
        // Bounds that do not leave a range give 0.
        const std::int64_t len =
            s > 0 ? (e > b ? (e - b - 1) / s + 1 : 0) : (b > e ? (b - e - 1) / -s + 1 : 0);
        first[d] = b;
        step[d] = s;
        out[d] = len;
    }
    const Shape strides = Strides(in);
    Movement m{{x}, out, {}};
    ForEachIndex(out, [&](const Shape& at, std::int64_t) {
        std::int64_t src = 0;
        for (std::size_t d = 0; d < at.size(); ++d) src += (first[d] + at[d] * step[d]) * strides[d];
        m.sources.emplace_back(0, static_cast<std::uint32_t>(src));
    });
    return {EmitMovement(std::move(m))};
}

// Replaces the axis by the shape of the indices: [2,5] on axis 1 with indices of shape [3] gives
// [2,3], and a scalar index removes the axis. The indices must be constant. They may repeat, and
// each repeat copies the element again.
std::vector<int> Importer::OpGather(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const int idx = Input(node, 1);
    const Shape& in = ShapeOf(x);
    if (in.empty()) throw ModelLoadError("gather from a scalar");
    const std::int64_t axis = NormaliseAxis(AttrInt(node, "axis", 0), in.size());
    std::vector<std::int64_t> indices = ConstInts(idx, "gather indices");
    // Negative indices count from the end, so -1 on a dimension of 5 becomes 4. They must be
    // non-negative before they go into the unsigned source positions below.
    for (auto& i : indices) {
        if (i < -in[axis] || i >= in[axis])
            throw ModelLoadError("gather index " + std::to_string(i) + " out of range");
        if (i < 0) i += in[axis];
    }
    Shape out(in.begin(), in.begin() + axis);
    out.insert(out.end(), ShapeOf(idx).begin(), ShapeOf(idx).end());
    out.insert(out.end(), in.begin() + axis + 1, in.end());
    const std::int64_t outer = Count(Shape(in.begin(), in.begin() + axis));
    const std::int64_t inner = Count(Shape(in.begin() + axis + 1, in.end()));
    Movement m{{x}, out, {}};
    // For in [2,5], axis 1 and index 4, inner is 1, so the sources are (0*5+4)*1 = 4 and (1*5+4)*1
    // = 9.
    for (std::int64_t o = 0; o < outer; ++o)
        for (std::int64_t i : indices)
            for (std::int64_t e = 0; e < inner; ++e)
                m.sources.emplace_back(0, static_cast<std::uint32_t>((o * in[axis] + i) * inner + e));
    return {EmitMovement(std::move(m))};
}

std::vector<int> Importer::OpTranspose(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    Shape perm = AttrInts(node, "perm");
    // Without perm the axes are reversed, so rank 3 uses {2,1,0}.
    if (perm.empty())
        for (std::size_t i = ShapeOf(x).size(); i-- > 0;) perm.push_back(static_cast<std::int64_t>(i));
    return {Transpose(x, perm)};
}

// Broadcasting works in both directions here: a 1 in the target keeps the input's size, so [3,1]
// expanded by [1,4] gives [3,4]. When nothing is repeated, EmitMovement makes the result an alias.
std::vector<int> Importer::OpExpand(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape out = BroadcastShapes(ShapeOf(x), ConstInts(Input(node, 1), "expand shapes"));
    Movement m{{x}, out, {}};
    for (std::uint32_t i : BroadcastIndex(out, ShapeOf(x))) m.sources.emplace_back(0, i);
    return {EmitMovement(std::move(m))};
}

// Emits a separate movement for every part, so MarkLive can later drop the copy for a part that
// the action output does not need.
std::vector<int> Importer::OpSplit(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    const std::int64_t axis = NormaliseAxis(AttrInt(node, "axis", 0), in.size());
    std::vector<std::int64_t> sizes =
        HasInput(node, 1) ? ConstInts(Input(node, 1), "split sizes") : AttrInts(node, "split");
    const auto parts = static_cast<std::int64_t>(node.output_size());
    if (sizes.empty()) {
        // Equal parts; with num_outputs the last may be smaller.
        const std::int64_t each = (in[axis] + parts - 1) / parts;
        // A dimension of 7 in 3 parts has each = 3 and sizes 3,3,1. Rounding up can overshoot: 5
        // in 4 parts gives 2,2,1,-1, and the negative size is rejected below. parts is at least 1,
        // because LowerNode skips nodes without outputs.
        for (std::int64_t p = 0, left = in[axis]; p < parts; ++p, left -= each)
            sizes.push_back(std::min(each, left));
    }
    if (std::any_of(sizes.begin(), sizes.end(), [](std::int64_t size) { return size < 0; }) ||
        static_cast<std::int64_t>(sizes.size()) != parts ||
        std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0}) != in[axis])
        throw ModelLoadError("split sizes do not add up to dimension " + std::to_string(in[axis]));
    const std::int64_t outer = Count(Shape(in.begin(), in.begin() + axis));
    const std::int64_t inner = Count(Shape(in.begin() + axis + 1, in.end()));
    std::vector<int> outputs;
    // How much of the axis the earlier parts have taken. For in [2,5], axis 1 and sizes 2 and 3,
    // the second part has offset 2 and reads elements 2 to 4, then 7 to 9.
    std::int64_t offset = 0;
    for (std::int64_t size : sizes) {
        Shape shape = in;
        shape[axis] = size;
        Movement m{{x}, shape, {}};
        for (std::int64_t o = 0; o < outer; ++o)
            for (std::int64_t e = 0; e < size * inner; ++e)
                m.sources.emplace_back(0, static_cast<std::uint32_t>((o * in[axis] + offset) * inner + e));
        outputs.push_back(EmitMovement(std::move(m)));
        offset += size;
    }
    return outputs;
}

// With the condition known at load, choosing becomes a plain movement that takes each element from
// x, source input 0, or from y, source input 1. All three shapes broadcast together. A condition
// that takes x whole and in order makes the result an alias of x.
std::vector<int> Importer::OpWhere(const onnx::NodeProto& node) {
    const int cond = Input(node, 0), x = Input(node, 1), y = Input(node, 2);
    const std::vector<std::int64_t> c = ConstInts(cond, "conditions");
    const Shape out = BroadcastShapes(BroadcastShapes(ShapeOf(cond), ShapeOf(x)), ShapeOf(y));
    const auto ic = BroadcastIndex(out, ShapeOf(cond));
    const auto ix = BroadcastIndex(out, ShapeOf(x));
    const auto iy = BroadcastIndex(out, ShapeOf(y));
    Movement m{{x, y}, out, {}};
    for (std::size_t i = 0; i < ic.size(); ++i)
        m.sources.emplace_back(c[ic[i]] ? 0u : 1u, c[ic[i]] ? ix[i] : iy[i]);
    return {EmitMovement(std::move(m))};
}

// The fill value decides the element type, so an integer fill gives a constant that can go on into
// shape arithmetic. Without a value the fill is a float 0.
std::vector<int> Importer::OpConstantOfShape(const onnx::NodeProto& node) {
    const Shape shape = ConstInts(Input(node, 0), "shapes");
    const std::int64_t n = Count(shape);
    const auto* a = Attr(node, "value");
    if (!a) return {FloatConstant(shape, std::vector<float>(static_cast<std::size_t>(n), 0.0f))};
    const Value fill = ReadTensor(a->t(), "value");
    if (fill.type == DType::Float) {
        if (fill.floats.size() != 1) throw ModelLoadError("ConstantOfShape value must hold one element");
        return {FloatConstant(shape, std::vector<float>(static_cast<std::size_t>(n), fill.floats[0]))};
    }
    if (fill.ints.size() != 1) throw ModelLoadError("ConstantOfShape value must hold one element");
    return {IntConstant(shape, std::vector<std::int64_t>(static_cast<std::size_t>(n), fill.ints[0]))};
}

// Lists start, start + delta and so on, stopping before the limit: 0, 5, 2 gives 0,2,4. The type
// of start selects the integer or the float branch. All three bounds must be constants of one
// element.
std::vector<int> Importer::OpRange(const onnx::NodeProto& node) {
    const int s = Input(node, 0), l = Input(node, 1), d = Input(node, 2);
    for (int v : {s, l, d})
        if (!IsConstant(v) || Count(ShapeOf(v)) != 1) throw NodeFailure{"range bounds computed at run time"};
    if (_values[s].type == DType::Int) {
        const std::int64_t start = _values[s].ints[0], limit = ConstInts(l, "")[0],
                           delta = ConstInts(d, "")[0];
        if (delta == 0) throw ModelLoadError("range with a step of 0");
        std::vector<std::int64_t> out;
        for (std::int64_t v = start; delta > 0 ? v < limit : v > limit;) {
            out.push_back(v);
            if (static_cast<std::int64_t>(out.size()) > kMaxElements) throw ModelLoadError("range too long");
            // If the next value overflows it would lie beyond any int64 limit, so the sequence is
            // complete.
            if (__builtin_add_overflow(v, delta, &v)) break;
        }
        return {IntConstant({static_cast<std::int64_t>(out.size())}, out)};
    }
    // at() matters for limit and delta: if one of them is Int, its floats are empty and at()
    // throws std::out_of_range, which ImportOnnxModel reports as an inconsistent model.
    const double start = _values[s].floats[0], limit = _values[l].floats.at(0),
                 delta = _values[d].floats.at(0);
    if (delta == 0.0 || !std::isfinite(start) || !std::isfinite(limit))
        throw ModelLoadError("range with a step of 0");
    // The length is worked out first and each element is then computed from its index, so rounding
    // errors do not add up. 0 to 1 by 0.25 gives 4 elements. A limit on the wrong side of start
    // gives a negative quotient, which becomes length 0.
    const double steps = std::max(0.0, std::ceil((limit - start) / delta));
    if (steps > static_cast<double>(kMaxElements)) throw ModelLoadError("range too long");
    std::vector<float> out;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(steps); ++i)
        out.push_back(static_cast<float>(start + static_cast<double>(i) * delta));
    return {FloatConstant({static_cast<std::int64_t>(out.size())}, out)};
}

// Compares constants and gives an Int tensor of 0 and 1, the form that OpWhere and OpLogical read
// as a condition. Operands broadcast, and Int and Float may be mixed because both are read as
// double.
std::vector<int> Importer::OpCompare(const onnx::NodeProto& node) {
    const int a = Input(node, 0), b = Input(node, 1);
    if (!IsConstant(a) || !IsConstant(b)) throw NodeFailure{"comparison of values computed at run time"};
    const Shape out = BroadcastShapes(ShapeOf(a), ShapeOf(b));
    const auto ia = BroadcastIndex(out, ShapeOf(a)), ib = BroadcastIndex(out, ShapeOf(b));
    auto at = [&](int v, std::uint32_t i) {
        return _values[v].type == DType::Int ? static_cast<double>(_values[v].ints[i]) : _values[v].floats[i];
    };
    const std::string& op = node.op_type();
    std::vector<std::int64_t> result;
    for (std::size_t i = 0; i < ia.size(); ++i) {
        const double x = at(a, ia[i]), y = at(b, ib[i]);
        bool r = op == "Equal"         ? x == y
                 : op == "Less"        ? x < y
                 : op == "Greater"     ? x > y
                 : op == "LessOrEqual" ? x <= y
                                       : x >= y;
        result.push_back(r);
    }
    return {IntConstant(out, result)};
}

std::vector<int> Importer::OpLogical(const onnx::NodeProto& node) {
    const int a = Input(node, 0);
    const bool unary = node.op_type() == "Not";
    // Not has a single operand. Using it twice lets the same broadcasting code serve both forms,
    // and the second value is then ignored.
    const int b = unary ? a : Input(node, 1);
    if (!IsConstant(a) || !IsConstant(b)) throw NodeFailure{"logic on values computed at run time"};
    const Shape out = BroadcastShapes(ShapeOf(a), ShapeOf(b));
    const auto va = ConstInts(a, ""), vb = ConstInts(b, "");
    const auto ia = BroadcastIndex(out, ShapeOf(a)), ib = BroadcastIndex(out, ShapeOf(b));
    std::vector<std::int64_t> result;
    for (std::size_t i = 0; i < ia.size(); ++i) {
        const bool x = va[ia[i]] != 0, y = vb[ib[i]] != 0;
        result.push_back(unary ? !x : node.op_type() == "And" ? (x && y) : (x || y));
    }
    return {IntConstant(out, result)};
}

// Lowers the operators with two inputs. EmitBinary does the broadcasting and the folding; this
// method adds the checks that belong to particular operators.
std::vector<int> Importer::OpBinary(const onnx::NodeProto& node) {
    static const std::unordered_map<std::string, BinaryOp> ops = {
        {"Add", BinaryOp::Add}, {"Sub", BinaryOp::Sub}, {"Mul", BinaryOp::Mul},
        {"Div", BinaryOp::Div}, {"Pow", BinaryOp::Pow}, {"PRelu", BinaryOp::PRelu}};
    const int a = Input(node, 0), b = Input(node, 1);
    // The slope may broadcast to the input but not widen it, so the result keeps the input's
    // shape. The other operators here broadcast in both directions.
    if (node.op_type() == "PRelu" && BroadcastShapes(ShapeOf(a), ShapeOf(b)) != ShapeOf(a))
        throw ModelLoadError("PRelu slope does not broadcast to its input");
    if (node.op_type() == "Pow" && _values[a].type == DType::Float && _values[b].type == DType::Int) {
        // Integer exponents are common (x ** 2); the kernels read floats.
        const auto& e = _values[b];
        if (!IsConstant(b)) throw NodeFailure{"integer exponents computed at run time"};
        return {EmitBinary(BinaryOp::Pow, a,
                           FloatConstant(e.shape, std::vector<float>(e.ints.begin(), e.ints.end())))};
    }
    return {EmitBinary(ops.at(node.op_type()), a, b)};
}

// Combines the inputs from the left in a chain of binary operations: Max of a, b and c becomes
// Max(Max(a, b), c). Mean adds them up and then divides by the number of inputs that are present.
std::vector<int> Importer::OpVariadic(const onnx::NodeProto& node) {
    const std::string& op = node.op_type();
    const BinaryOp combine = op == "Max" ? BinaryOp::Max : op == "Min" ? BinaryOp::Min : BinaryOp::Add;
    int result = Input(node, 0);
    int count = 1;
    for (int i = 1; i < node.input_size(); ++i) {
        if (!HasInput(node, i)) continue;
        result = EmitBinary(combine, result, Input(node, i));
        ++count;
    }
    // With a single input no operation was emitted and result is still the input's own id. The
    // alias gives the node's output an id of its own, as in OpIdentity.
    if (count == 1) result = Alias(result, ShapeOf(result));
    if (op == "Mean" && count > 1)
        result = EmitBinary(BinaryOp::Div, result, FloatConstant({}, {static_cast<float>(count)}));
    return {result};
}

std::vector<int> Importer::OpUnary(const onnx::NodeProto& node) {
    static const std::unordered_map<std::string, UnaryOp> ops = {{"Relu", UnaryOp::Relu},
                                                                 {"LeakyRelu", UnaryOp::LeakyRelu},
                                                                 {"Elu", UnaryOp::Elu},
                                                                 {"Selu", UnaryOp::Selu},
                                                                 {"Celu", UnaryOp::Celu},
                                                                 {"Sigmoid", UnaryOp::Sigmoid},
                                                                 {"HardSigmoid", UnaryOp::HardSigmoid},
                                                                 {"HardSwish", UnaryOp::HardSwish},
                                                                 {"Mish", UnaryOp::Mish},
                                                                 {"Tanh", UnaryOp::Tanh},
                                                                 {"Softplus", UnaryOp::Softplus},
                                                                 {"Softsign", UnaryOp::Softsign},
                                                                 {"Exp", UnaryOp::Exp},
                                                                 {"Log", UnaryOp::Log},
                                                                 {"Neg", UnaryOp::Neg},
                                                                 {"Sqrt", UnaryOp::Sqrt},
                                                                 {"Reciprocal", UnaryOp::Reciprocal},
                                                                 {"Abs", UnaryOp::Abs},
                                                                 {"Erf", UnaryOp::Erf},
                                                                 {"Floor", UnaryOp::Floor},
                                                                 {"Ceil", UnaryOp::Ceil}};
    // alpha and beta hold whatever parameters the operator has, so Selu's gamma goes into beta.
    // The fallback numbers apply when the node leaves the attribute out.
    Activation a;
    a.op = ops.at(node.op_type());
    switch (a.op) {
        case UnaryOp::LeakyRelu:
            a.alpha = AttrFloat(node, "alpha", 0.01f);
            break;
        case UnaryOp::Elu:
        case UnaryOp::Celu:
            a.alpha = AttrFloat(node, "alpha", 1.0f);
            break;
        case UnaryOp::Selu:
            a.alpha = AttrFloat(node, "alpha", 1.67326319217681884765625f);
            a.beta = AttrFloat(node, "gamma", 1.05070102214813232421875f);
            break;
        case UnaryOp::HardSigmoid:
            a.alpha = AttrFloat(node, "alpha", 0.2f);
            a.beta = AttrFloat(node, "beta", 0.5f);
            break;
        default:
            break;
    }
    const int x = Input(node, 0);
    // Handled here because Emit refuses integer inputs. Without it, shape arithmetic that negates
    // a dimension would poison everything that depends on it.
    if (_values[x].type == DType::Int && IsConstant(x) && (a.op == UnaryOp::Neg || a.op == UnaryOp::Abs)) {
        std::vector<std::int64_t> out = _values[x].ints;
        for (auto& v : out) v = a.op == UnaryOp::Neg ? -v : (v < 0 ? -v : v);
        return {IntConstant(ShapeOf(x), out)};
    }
    return {EmitUnary(a, x)};
}

// Clip is an activation with alpha as lower and beta as upper bound. A bound that is not given
// stays infinite and has no effect. Bounds may be attributes or inputs 1 and 2, and an input
// overrides the attribute. They must be constants, since they are stored in the step.
std::vector<int> Importer::OpClip(const onnx::NodeProto& node) {
    Activation a;
    a.op = UnaryOp::Clip;
    a.alpha = -std::numeric_limits<float>::infinity();
    a.beta = std::numeric_limits<float>::infinity();
    if (Attr(node, "min") || Attr(node, "max")) {
        a.alpha = AttrFloat(node, "min", a.alpha);
        a.beta = AttrFloat(node, "max", a.beta);
    }
    auto bound = [&](int i, float& into) {
        if (!HasInput(node, i)) return;
        const int v = Input(node, i);
        const Value& b = _values[v];
        if (!IsConstant(v)) throw NodeFailure{"clip bounds computed at run time are not supported"};
        if (Count(b.shape) != 1) throw ModelLoadError("clip bound is not a single value");
        into = b.type == DType::Float ? b.floats[0] : static_cast<float>(b.ints[0]);
    };
    bound(1, a.alpha);
    bound(2, a.beta);
    return {EmitUnary(a, Input(node, 0))};
}

// Computes alpha * A * B + beta * C, with A and B transposed on request. If B is a constant float
// matrix, its scaling and transposition are done at load and a constant C becomes the bias,
// leaving one Dense step. Otherwise the formula is spelled out as separate steps.
std::vector<int> Importer::OpGemm(const onnx::NodeProto& node) {
    const float alpha = AttrFloat(node, "alpha", 1.0f);
    const float beta = AttrFloat(node, "beta", 1.0f);
    const bool transA = AttrInt(node, "transA", 0) != 0;
    const bool transB = AttrInt(node, "transB", 0) != 0;
    int a = Input(node, 0), b = Input(node, 1);
    if (ShapeOf(a).size() != 2 || ShapeOf(b).size() != 2)
        throw ModelLoadError("Gemm operands must be matrices, got " + ShapeText(ShapeOf(a)) + " and " +
                             ShapeText(ShapeOf(b)));
    if (transA) a = Transpose(a, {1, 0});  // a reshape when A is [K, 1]
    const std::int64_t m = ShapeOf(a)[0], k = ShapeOf(a)[1];
    // B has not been transposed at this point, so transB decides which of its dimensions is read
    // as n and which must match k.
    const std::int64_t n = transB ? ShapeOf(b)[0] : ShapeOf(b)[1];
    if ((transB ? ShapeOf(b)[1] : ShapeOf(b)[0]) != k)
        throw ModelLoadError("Gemm of " + ShapeText(ShapeOf(a)) + " with " + ShapeText(ShapeOf(b)));
    const Shape outShape = {m, n};

    const bool hasC = HasInput(node, 2);
    const int c = hasC ? Input(node, 2) : -1;
    if (hasC) BroadcastShapes(ShapeOf(c), outShape);  // throws when it cannot reach [M, N]
    // A computed C cannot be a bias, since Dense biases are constants here. It is added by a
    // separate step after the product.
    const bool constantC = hasC && IsConstant(c) && _values[c].type == DType::Float;

    int result;
    if (IsConstant(b) && _values[b].type == DType::Float) {
        // Fold transB and alpha into the weights, beta * C into the bias.
        const auto& src = _values[b].floats;
        // Row-major [k x n], the layout EmitDense takes, whichever way B was stored.
        std::vector<float> w(static_cast<std::size_t>(k * n));
        if (transB) {
            // src is [N, K]: read it in its own order.
            for (std::int64_t col = 0; col < n; ++col)
                for (std::int64_t r = 0; r < k; ++r) w[r * n + col] = alpha * src[col * k + r];
        } else {
            for (std::int64_t i = 0; i < k * n; ++i) w[i] = alpha * src[i];
        }
        std::vector<float> bias;
        if (constantC) {
            // The bias has one entry per output element, m * n in all, rather than one per column.
            // A C of [28] with m = 2 is written out twice.
            for (std::uint32_t i : BroadcastIndex(outShape, ShapeOf(c)))
                bias.push_back(beta * _values[c].floats[i]);
        }
        result = EmitDense(a, w, k, n, constantC ? &bias : nullptr);
        if (constantC) return {result};
    } else {
        if (transB) b = Transpose(b, {1, 0});
        result = EmitMatMul(a, b);
        // alpha scales the product alone, so this has to happen before C is added.
        if (alpha != 1.0f) result = EmitBinary(BinaryOp::Mul, result, FloatConstant({}, {alpha}));
    }
    // A bias that was folded has already returned above. What arrives here is a C that is not a
    // constant float, or any C next to a computed B.
    if (hasC && (!constantC || !IsConstant(b))) {
        int term = c;
        if (beta != 1.0f) term = EmitBinary(BinaryOp::Mul, c, FloatConstant({}, {beta}));
        result = EmitBinary(BinaryOp::Add, result, term);
    }
    return {result};
}

std::vector<int> Importer::OpMatMul(const onnx::NodeProto& node) {
    return {EmitMatMul(Input(node, 0), Input(node, 1))};
}

// Describes the tensor to the kernel as outer x axis x inner, normalised along the middle part.
// [2,3,4] with axis 1 gives 2, 3, 4 from opset 13 on, and 2, 12, 1 before it. The default axis
// differs too: last from opset 13 on, 1 before.
std::vector<int> Importer::OpSoftmax(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    Step step;
    step.kind = StepKind::Softmax;
    step.logSoftmax = node.op_type() == "LogSoftmax";
    // A scalar has no axis to normalise, so it is treated as a single group of one element and
    // NormaliseAxis, which would throw, is not called.
    if (in.empty()) {
        step.outer = step.axis = step.inner = 1;
    } else if (_opset < 13) {
        // Older opsets normalise over everything from the axis on.
        const std::int64_t axis = NormaliseAxis(AttrInt(node, "axis", 1), in.size());
        step.outer = static_cast<std::uint32_t>(Count(Shape(in.begin(), in.begin() + axis)));
        step.axis = static_cast<std::uint32_t>(Count(Shape(in.begin() + axis, in.end())));
        step.inner = 1;
    } else {
        const std::int64_t axis = NormaliseAxis(AttrInt(node, "axis", -1), in.size());
        step.outer = static_cast<std::uint32_t>(Count(Shape(in.begin(), in.begin() + axis)));
        step.axis = static_cast<std::uint32_t>(in[axis]);
        step.inner = static_cast<std::uint32_t>(Count(Shape(in.begin() + axis + 1, in.end())));
    }
    return {Emit(std::move(step), {x}, in)};
}

// Builds a table that tells the kernel, for each input element in order, which output element it
// goes into. With that, any set of axes is handled by the same step kind.
std::vector<int> Importer::OpReduce(const onnx::NodeProto& node) {
    const int x = Input(node, 0);
    const Shape& in = ShapeOf(x);
    const std::string& op = node.op_type();
    const bool keepDims = AttrInt(node, "keepdims", 1) != 0;
    std::vector<bool> reduced(in.size(), false);
    const auto axes = Axes(node, 1);
    if (!axes || axes->empty()) {
        // The node asks for no reduction when it has no axes, so x passes through under a new id.
        if (AttrInt(node, "noop_with_empty_axes", 0) != 0) return {Alias(x, in)};
        reduced.assign(in.size(), true);
    } else {
        for (std::int64_t a : *axes) reduced[NormaliseAxis(a, in.size())] = true;
    }
    // out is the shape the node reports. kept holds the same elements but always has the input's
    // rank, so its strides line up with the input index whether or not keepdims is set.
    Shape out, kept;
    for (std::size_t d = 0; d < in.size(); ++d) {
        if (!reduced[d])
            out.push_back(in[d]);
        else if (keepDims)
            out.push_back(1);
        kept.push_back(reduced[d] ? 1 : in[d]);
    }
    const Shape keptStrides = Strides(kept);
    Step step;
    step.kind = StepKind::Reduce;
    step.reduce = op == "ReduceSum"    ? ReduceOp::Sum
                  : op == "ReduceMean" ? ReduceOp::Mean
                  : op == "ReduceMax"  ? ReduceOp::Max
                                       : ReduceOp::Min;
    if (Count(in) == 0) throw ModelLoadError("reduction of an empty tensor");
    // For in [2,3] reduced over axis 1, kept is [2,1] with strides [1,1], and the table is
    // 0,0,0,1,1,1. A reduced axis adds nothing to the offset.
    ForEachIndex(in, [&](const Shape& at, std::int64_t) {
        std::int64_t dst = 0;
        for (std::size_t d = 0; d < at.size(); ++d)
            if (!reduced[d]) dst += at[d] * keptStrides[d];
        step.reduceMap.push_back(static_cast<std::uint32_t>(dst));
    });
    return {Emit(std::move(step), {x}, out)};
}

// ---- graph -----------------------------------------------------------------

void Importer::ReadGraphInputs(const onnx::GraphProto& graph) {
    // Initializers are read first, so that a graph input of the same name can be recognised below
    // and skipped.
    for (const auto& init : graph.initializer()) {
        if (init.name().empty()) throw ModelLoadError("initializer without a name");
        _byName[init.name()] = Add(ReadTensor(init, init.name()));
    }
    std::ostringstream seen;
    for (const auto& input : graph.input()) {
        if (_byName.count(input.name())) continue;  // an initializer also listed as an input
        const auto& type = input.type();
        Shape shape;
        bool fixed = type.has_tensor_type() && type.tensor_type().has_shape();
        if (fixed) {
            const auto& dims = type.tensor_type().shape().dim();
            for (int d = 0; d < dims.size(); ++d) {
                // A named dimension, or one that is not positive, counts as unknown. Only the
                // first dimension may be unknown and is then taken as 1, so [?,186] is read as
                // [1,186]; an unknown dimension further in rules the input out.
                const bool known = dims[d].has_dim_value() && dims[d].dim_value() > 0;
                if (known)
                    shape.push_back(dims[d].dim_value());
                else if (d == 0)
                    shape.push_back(1);  // the batch
                else
                    fixed = false;
            }
        }
        const bool isFloat =
            type.has_tensor_type() && type.tensor_type().elem_type() == onnx::TensorProto::FLOAT;
        // Collects every input's name and shape for the error below, so a reader of the log can
        // see what the model offered.
        seen << (seen.tellp() > 0 ? ", " : "") << "'" << input.name() << "' "
             << (fixed ? ShapeText(shape) : std::string("[?]"));
        // The first float input with a known shape and the right number of elements is taken,
        // whatever its name and rank. Later inputs are poisoned even if they match too.
        if (_observation < 0 && fixed && isFloat &&
            Count(shape) == static_cast<std::int64_t>(kObservationFloats)) {
            Value v;
            v.kind = Value::Kind::Dynamic;
            v.shape = shape;
            _observation = Add(std::move(v));
            // The observation is its own root, and its producer stays at -1, which is where
            // MarkLive stops walking back.
            _values[_observation].root = _observation;
            _observationName = input.name();
            _byName[input.name()] = _observation;
        } else {
            // Whatever reads it cannot be part of the policy; poisoned, not rejected, since an
            // exporter may add inputs (action masks) that the continuous actions never read.
            _byName[input.name()] = Failed("the action output needs input '" + input.name() +
                                           "', but only the 186-float observation is supplied");
        }
    }
    if (_observation < 0)
        throw ModelLoadError("no input of " + std::to_string(kObservationFloats) +
                             " floats (3 stacked observations of 62); inputs: " +
                             (seen.tellp() > 0 ? seen.str() : std::string("none")));
}

// Turns one node into values and steps and registers its output names. Nodes must arrive with
// producers before readers, since an undefined input name ends the load. A NodeFailure from the
// handler is stored in the outputs, while a ModelLoadError is thrown again with the node's label
// in front.
void Importer::LowerNode(const onnx::NodeProto& node, int position) {
    if (node.output_size() == 0) return;  // computes nothing anyone can read
    const std::string label = node.name().empty() ? "#" + std::to_string(position) : node.name();
    std::string failure;
    for (const auto& name : node.input()) {
        if (name.empty()) continue;
        const auto it = _byName.find(name);
        if (it == _byName.end())
            throw ModelLoadError("node '" + label + "' (" + node.op_type() + ") reads '" + name +
                                 "', which no input, initializer or earlier node defines");
        // The first failed input passes its reason on unchanged, so the final message names the
        // original cause and not the last node of the chain. The loop still goes on, to check that
        // the remaining names exist.
        if (failure.empty() && _values[it->second].kind == Value::Kind::Failed)
            failure = _values[it->second].failure;
    }
    const auto& handlers = Handlers();
    const bool standardDomain = node.domain().empty() || node.domain() == "ai.onnx";
    // Names are looked up only for the standard domain, so a custom operator that happens to be
    // called Add is not taken for the ONNX one.
    const auto handler = standardDomain ? handlers.find(node.op_type()) : handlers.end();
    if (failure.empty() && handler == handlers.end()) {
        const std::string op = standardDomain ? node.op_type() : node.domain() + "." + node.op_type();
        failure = "unsupported operator '" + op + "' in node '" + label + "'";
    }
    std::vector<int> outputs;
    if (failure.empty()) {
        try {
            // handler points at an entry here, because a missing one has already set failure
            // above.
            outputs = (this->*handler->second)(node);
        } catch (const NodeFailure& f) {
            failure = "node '" + label + "' (" + node.op_type() + "): " + f.message;
        } catch (const ModelLoadError& e) {
            throw ModelLoadError("node '" + label + "' (" + node.op_type() + "): " + e.what());
        }
    }
    for (int i = 0; i < node.output_size(); ++i) {
        const std::string& name = node.output(i);
        if (name.empty()) continue;
        // Tensor names are assigned once in ONNX. Overwriting an entry would quietly give later
        // readers a different tensor from the one earlier readers got.
        if (_byName.count(name)) throw ModelLoadError("tensor '" + name + "' is defined twice");
        // A handler may return fewer values than the node has outputs, as OpIdentity does for
        // Dropout. The extra names are poisoned, which matters only if something the action needs
        // reads them.
        if (!failure.empty())
            _byName[name] = Failed(failure);
        else if (i < static_cast<int>(outputs.size()))
            _byName[name] = outputs[i];
        else
            _byName[name] = Failed("output '" + name + "' of node '" + label + "' (" + node.op_type() +
                                   ") is not supported");
    }
}

// Picks the graph output that holds the action: it must have kActionFloats elements, and a name
// containing "deterministic" is preferred, then one containing "continuous_actions", then any
// other. Among equals the earlier output wins. Shapes play no part beyond the element count.
int Importer::ChooseOutput(const onnx::GraphProto& graph) {
    struct Candidate {
        int rank;
        int order;
        int value;
        std::string name;
    };
    std::vector<Candidate> candidates;
    std::ostringstream seen;
    std::string firstFailure;
    for (int i = 0; i < graph.output_size(); ++i) {
        const auto& out = graph.output(i);
        const auto it = _byName.find(out.name());
        if (it == _byName.end())
            throw ModelLoadError("graph output '" + out.name() + "' is produced by no node");
        const Value& v = _values[it->second];
        bool has28;
        if (v.kind == Value::Kind::Failed) {
            // Its shape is unknown; trust the declared one so the failure gets reported.
            Shape declared;
            bool fixed = out.type().has_tensor_type() && out.type().tensor_type().has_shape();
            if (fixed)
                for (const auto& d : out.type().tensor_type().shape().dim())
                    declared.push_back(d.has_dim_value() && d.dim_value() > 0 ? d.dim_value() : 1);
            has28 = fixed && Count(declared) == static_cast<std::int64_t>(kActionFloats);
            // Kept even when the declared size does not match. If no candidate is found, this
            // reason is thrown in place of the list of outputs, as it is the more likely
            // explanation.
            if (firstFailure.empty()) firstFailure = v.failure;
            seen << (seen.tellp() > 0 ? ", " : "") << "'" << out.name() << "' (not computable)";
        } else {
            has28 = v.type == DType::Float && Count(v.shape) == static_cast<std::int64_t>(kActionFloats);
            seen << (seen.tellp() > 0 ? ", " : "") << "'" << out.name() << "' " << ShapeText(v.shape);
        }
        if (!has28) continue;
        const int rank = out.name().find("deterministic") != std::string::npos        ? 0
                         : out.name().find("continuous_actions") != std::string::npos ? 1
                                                                                      : 2;
        candidates.push_back({rank, i, it->second, out.name()});
    }
    if (candidates.empty()) {
        if (!firstFailure.empty()) throw ModelLoadError(firstFailure);
        throw ModelLoadError("no output of " + std::to_string(kActionFloats) +
                             " floats; outputs: " + (seen.tellp() > 0 ? seen.str() : std::string("none")));
    }
    const auto best =
        std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
        });
    // A failed first choice ends the load even if a lower-ranked output could be computed, so the
    // program is not built on a less preferred output without notice.
    if (_values[best->value].kind == Value::Kind::Failed) throw ModelLoadError(_values[best->value].failure);
    return best->value;
}

// Walks back from the action output through the inputs of each step and marks what it meets. Steps
// that feed only other outputs stay unmarked, as do leftovers of handlers that failed halfway. A
// worklist replaces recursion, so a long chain of steps costs no call depth.
void Importer::MarkLive(int output) {
    for (auto& s : _steps) s.live = false;
    std::vector<int> pending;
    auto visit = [&](int v) {
        if (_values[v].kind != Value::Kind::Dynamic) return;
        // The producer is looked up on the root, because an alias has none of its own. The live
        // test below makes sure a step shared by several readers is queued once.
        const int producer = _values[_values[v].root].producer;
        if (producer >= 0 && !_steps[producer].live) {
            _steps[producer].live = true;
            pending.push_back(producer);
        }
    };
    visit(output);
    while (!pending.empty()) {
        const int s = pending.back();
        pending.pop_back();
        for (int in : _steps[s].inputs) visit(in);
    }
}

// Merges a step into the one that feeds it: x * Sigmoid(x) becomes Swish, a constant added to a
// Dense result joins its bias, and an activation after a Dense is run by the Dense. It needs the
// flags set by MarkLive. Every merge requires that the intermediate result has a single reader,
// because its buffer is no longer written.
void Importer::Fuse(int output) {
    auto rootOf = [&](int v) { return _values[v].kind == Value::Kind::Dynamic ? _values[v].root : -1; };
    // Repeats because one merge can make another possible. If a Dense result feeds both a Sigmoid
    // and the Mul, it has two readers; after they become one Swish it has one, and the next pass
    // folds the Swish into the Dense. Reader counts are taken afresh in each pass.
    for (bool changed = true; changed;) {
        changed = false;
        std::unordered_map<int, int> readers;  // dynamic root -> live readers (the action output counts)
        for (const auto& s : _steps)
            if (s.live)
                for (int in : s.inputs)
                    if (rootOf(in) >= 0) ++readers[rootOf(in)];
        // Counting the action output as a reader keeps a result that is itself the output, and is
        // also read by another step, from being merged away.
        if (rootOf(output) >= 0) ++readers[rootOf(output)];
        // Gives null for constants, for the observation and for a producer that is not live, so
        // callers need just one test.
        auto producerOf = [&](int v) -> PendingStep* {
            const int r = rootOf(v);
            if (r < 0 || _values[r].producer < 0) return nullptr;
            PendingStep* p = &_steps[_values[r].producer];
            return p->live ? p : nullptr;
        };
        // The fused step takes over `s`'s output buffer.
        auto takeOver = [&](PendingStep& into, PendingStep& s) {
            // Readers of `s` refer to its output by value id, so they need no change; the value is
            // merely given a new producer. The surviving step stands earlier in _steps than `s`,
            // so it still runs before them.
            into.output = s.output;
            into.step.outputCount = s.step.outputCount;
            _values[s.output].producer = static_cast<int>(&into - _steps.data());
            s.live = false;
            changed = true;
        };
        for (auto& s : _steps) {
            if (!s.live) continue;
            const Step& st = s.step;
            if (st.kind == StepKind::Binary && st.binary == BinaryOp::Mul &&
                st.modes[0] == OperandMode::Full && st.modes[1] == OperandMode::Full) {
                // The Sigmoid may be on either side of the product. Comparing roots instead of ids
                // also accepts an x that was reshaped on the way, since it is the same buffer in
                // the same order.
                for (int k = 0; k < 2; ++k) {
                    PendingStep* sig = producerOf(s.inputs[k]);
                    const int other = s.inputs[1 - k];
                    if (sig && sig->step.kind == StepKind::Unary &&
                        sig->step.activation.op == UnaryOp::Sigmoid && readers[rootOf(s.inputs[k])] == 1 &&
                        rootOf(sig->inputs[0]) == rootOf(other) && rootOf(other) >= 0) {
                        sig->step.activation.op = UnaryOp::Swish;
                        takeOver(*sig, s);
                        break;
                    }
                }
                // When the step has been merged away, the rules below must not look at it again.
                if (!s.live) continue;
            }
            if (st.kind == StepKind::Binary && (st.binary == BinaryOp::Add || st.binary == BinaryOp::Sub)) {
                // The Dense result may be on either side of an Add but only on the left of a Sub,
                // because c - Dense would need the product negated. It must not have an activation
                // yet, since the bias is added before that, and its operand must be Full so that
                // the output does not grow.
                for (int k = 0; k < 2; ++k) {
                    const int c = s.inputs[1 - k];
                    PendingStep* dense = producerOf(s.inputs[k]);
                    if (!dense || dense->step.kind != StepKind::Dense || !IsConstant(c) ||
                        dense->step.activation.op != UnaryOp::Identity || readers[rootOf(s.inputs[k])] != 1 ||
                        st.modes[k] != OperandMode::Full || (st.binary == BinaryOp::Sub && k == 1))
                        continue;
                    const auto& cv = _values[c].floats;
                    // Starts from the bias the Dense already has, or from zeros, and adds the
                    // constant element by element as the operand mode says. A Sub adds it negated:
                    // a bias of 0.5 minus a constant of 2 gives -1.5.
                    std::vector<float> bias(st.outputCount, 0.0f);
                    if (dense->step.hasBias) bias = _values[dense->inputs[2]].floats;
                    const float sign = st.binary == BinaryOp::Sub ? -1.0f : 1.0f;
                    for (std::uint32_t i = 0; i < st.outputCount; ++i) {
                        const OperandMode mode = st.modes[1 - k];
                        const float add = mode == OperandMode::Full     ? cv[i]
                                          : mode == OperandMode::Scalar ? cv[0]
                                                                        : cv[st.index[1 - k][i]];
                        bias[i] += sign * add;
                    }
                    const auto biasFloats = static_cast<std::int64_t>(bias.size());
                    const int biasValue = FloatConstant({biasFloats}, std::move(bias));
                    if (dense->step.hasBias)
                        dense->inputs[2] = biasValue;
                    else
                        dense->inputs.push_back(biasValue);
                    dense->step.hasBias = true;
                    takeOver(*dense, s);
                    break;
                }
                if (!s.live) continue;
            }
            if (st.kind == StepKind::Unary) {
                PendingStep* dense = producerOf(s.inputs[0]);
                // A Dense carries one activation, so a second unary operator in a row stays a step
                // of its own. An Add that follows the activation is not merged either, as it would
                // end up on the wrong side of it.
                if (dense && dense->step.kind == StepKind::Dense &&
                    dense->step.activation.op == UnaryOp::Identity && readers[rootOf(s.inputs[0])] == 1) {
                    dense->step.activation = st.activation;
                    takeOver(*dense, s);
                }
            }
        }
    }
}

// Assigns memory and writes out the program. Constants enter the pool only when a live step or the
// output refers to them, so values that were folded away cost nothing at run time. The steps are
// moved out of _steps, so this has to be the last stage.
PolicyProgram Importer::Emit(int output, const onnx::GraphProto& graph) {
    PolicyProgram program;
    std::unordered_map<int, Slot> slots;  // by constant value or dynamic root
    auto slotOf = [&](int v) -> Slot {
        const Value& value = _values[v];
        // All aliases of a dynamic value share its root and so get the same slot. An alias of a
        // constant is a value with its own data and is stored separately.
        const int key = value.kind == Value::Kind::Dynamic ? value.root : v;
        if (auto it = slots.find(key); it != slots.end()) return it->second;
        Slot slot;
        const std::size_t n = static_cast<std::size_t>(Count(value.shape));
        // Rounds up to a multiple of 16 floats: 28 becomes 32, 186 becomes 192. The padding in the
        // pool is filled with zeros.
        const std::size_t padded = (n + 15) / 16 * 16;
        if (value.kind == Value::Kind::Constant) {
            slot.constant = true;
            slot.offset = static_cast<std::uint32_t>(program.pool.size());
            if (value.type == DType::Float)
                program.pool.insert(program.pool.end(), value.floats.begin(), value.floats.end());
            else
                program.pool.insert(program.pool.end(), value.ints.begin(), value.ints.end());
            program.pool.resize(slot.offset + padded, 0.0f);
        } else {
            slot.offset = program.scratchFloats;
            // Even an empty value takes 16 floats, so different roots get different offsets.
            // Scratch space is not reused between steps, so the total is the sum over all roots.
            program.scratchFloats += static_cast<std::uint32_t>(std::max<std::size_t>(padded, 16));
        }
        slots[key] = slot;
        return slot;
    };
    // Placed first and without a condition, so the program has an input slot even if no live step
    // reads the observation.
    program.input = slotOf(_observation);
    // The order of _steps is kept, as it already puts each producer ahead of its readers.
    for (auto& s : _steps) {
        if (!s.live) continue;
        ProgramStep ps;
        ps.step = std::move(s.step);
        for (int in : s.inputs) ps.inputs.push_back(slotOf(in));
        ps.output = slotOf(s.output);
        program.steps.push_back(std::move(ps));
    }
    program.output = slotOf(output);
    program.inputName = _observationName;
    for (int i = 0; i < graph.output_size(); ++i) {
        // ChooseOutput has looked up every graph output and thrown for a missing one, so at()
        // finds the name.
        const int v = _byName.at(graph.output(i).name());
        if (v == output) program.outputName = graph.output(i).name();
        const Value& value = _values[v];
        // Graph outputs that folded to constants are handed over by name with their values as
        // floats, since no step computes them.
        if (value.kind != Value::Kind::Constant) continue;
        program.constantOutputs.push_back(
            {graph.output(i).name(), value.type == DType::Float
                                         ? value.floats
                                         : std::vector<float>(value.ints.begin(), value.ints.end())});
    }
    return program;
}

// Runs the stages in the one order that works: names must be registered before nodes read them,
// and an output can be chosen only after all nodes are lowered.
PolicyProgram Importer::Import(const onnx::ModelProto& model) {
    if (!model.has_graph() || (model.graph().node_size() == 0 && model.graph().output_size() == 0))
        throw ModelLoadError("not an ONNX model (no graph)");
    // Read before any node is lowered, because OpSoftmax branches on the version. Entries for
    // other domains do not affect it.
    for (const auto& opset : model.opset_import())
        if (opset.domain().empty() || opset.domain() == "ai.onnx") _opset = opset.version();
    const auto& graph = model.graph();
    ReadGraphInputs(graph);
    for (int i = 0; i < graph.node_size(); ++i) LowerNode(graph.node(i), i);
    const int output = ChooseOutput(graph);
    // Fuse and Emit look at live steps alone, so without this call the program would have no
    // steps.
    MarkLive(output);
    Fuse(output);
    return Emit(output, graph);
}

}  // namespace

// Parses the file and runs a fresh Importer on it. The exceptions caught here leave as a
// ModelLoadError that begins with sourceName. The order of the handlers matters: std::exception is
// the base of the others and would take them all if it came first.
PolicyProgram ImportOnnxModel(std::span<const std::byte> bytes, const std::string& sourceName) {
    try {
        if (bytes.empty()) throw ModelLoadError("file is empty");
        // Has to come before the parse, where the size is cast to int.
        if (bytes.size() > kMaxFileBytes) throw ModelLoadError("file is too large for a policy model");
        onnx::ModelProto model;
        if (!model.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            throw ModelLoadError("not an ONNX model, or the file is truncated or corrupt");
        return Importer(sourceName).Import(model);
    } catch (const ModelLoadError& e) {
        throw ModelLoadError(sourceName + ": " + e.what());
    } catch (const std::out_of_range& e) {
        // Indexes read from the file that point past their tensors.
        throw ModelLoadError(sourceName + ": inconsistent model (" + e.what() + ")");
    } catch (const std::bad_alloc&) {
        throw ModelLoadError(sourceName + ": model too large to load");
    } catch (const std::exception& e) {
        // Whatever else a malformed file provokes (protobuf's own checks among it) is still a load error.
        throw ModelLoadError(sourceName + ": cannot load (" + e.what() + ")");
    }
}

}  // namespace Engine::ML
