#pragma once
// The flat form a policy graph is converted into at load: a list of float32
// steps over fixed-size buffers, with every shape known and every value that
// depends only on constants already computed. Nothing here is resized or
// allocated while a decision runs.
//
// Buffers are addressed by Slot: a step reads constants from the model's
// pool and dynamic values from the scratch memory of the runner that
// executes it. Both are 64-byte aligned and every tensor starts on a
// 16-float boundary.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace Engine::ML {

enum class UnaryOp : std::uint8_t {
    Identity,
    Relu,
    LeakyRelu,  // alpha: slope below 0
    Elu,        // alpha
    Selu,       // alpha, beta = gamma
    Celu,       // alpha
    Sigmoid,
    HardSigmoid,  // alpha, beta: max(0, min(1, alpha * x + beta))
    HardSwish,
    Swish,  // x * sigmoid(x), also what Mul(x, Sigmoid(x)) becomes
    Mish,
    Tanh,
    Softplus,
    Softsign,
    Exp,
    Log,
    Neg,
    Sqrt,
    Reciprocal,
    Abs,
    Erf,
    Floor,
    Ceil,
    Clip,  // alpha = min, beta = max
};

struct Activation {
    UnaryOp op = UnaryOp::Identity;
    float alpha = 0.0f;
    float beta = 0.0f;
};

enum class BinaryOp : std::uint8_t { Add, Sub, Mul, Div, Pow, Max, Min, PRelu };

enum class ReduceOp : std::uint8_t { Sum, Mean, Max, Min };

enum class StepKind : std::uint8_t { Dense, MatMul, Unary, Binary, Copy, Reduce, Softmax };

// How one operand of a Binary step lines up with the output.
enum class OperandMode : std::uint8_t {
    Full,     // same element count as the output, same order
    Scalar,   // one value for every output element
    Indexed,  // `index` gives the operand element of each output element
};

// out[dst .. dst + count) = inputs[input][src .. src + count)
struct CopyRun {
    std::uint32_t input = 0;
    std::uint32_t src = 0;
    std::uint32_t dst = 0;
    std::uint32_t count = 0;
};

// Width of the column panels that Dense weights are packed in: the inner
// loop streams one panel row (kPanelWidth floats) per input element.
inline constexpr std::uint32_t kPanelWidth = 32;

// One kernel call. Only the fields of its kind are used; the rest keep their
// defaults. Inputs are given to Execute in the order the kind documents.
struct Step {
    StepKind kind = StepKind::Copy;
    std::uint32_t outputCount = 0;  // floats written

    // Dense: inputs {x [rows x depth], packed weights, bias [rows x cols] when hasBias}.
    // MatMul: inputs {a, b}; per output matrix, aOffsets/bOffsets locate its operands.
    std::uint32_t rows = 0;
    std::uint32_t depth = 0;
    std::uint32_t cols = 0;
    bool hasBias = false;
    std::vector<std::uint32_t> aOffsets;
    std::vector<std::uint32_t> bOffsets;

    // Unary: inputs {x}; also the epilogue of a Dense step (Identity: none).
    Activation activation;

    // Binary: inputs {a, b}.
    BinaryOp binary = BinaryOp::Add;
    std::array<OperandMode, 2> modes{OperandMode::Full, OperandMode::Full};
    std::array<std::vector<std::uint32_t>, 2> index;

    // Copy: any number of inputs, moved by runs (reshaping ops need no step).
    std::vector<CopyRun> runs;

    // Reduce: inputs {x}; reduceMap[i] is the output element input element i folds into.
    ReduceOp reduce = ReduceOp::Sum;
    std::vector<std::uint32_t> reduceMap;

    // Softmax: inputs {x} seen as [outer, axis, inner], normalised along axis.
    std::uint32_t outer = 0;
    std::uint32_t axis = 0;
    std::uint32_t inner = 0;
    bool logSoftmax = false;
};

// Float storage on 64-byte boundaries, so panels and rows start on cache lines.
template <typename T>
struct CacheAlignedAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};
    CacheAlignedAllocator() = default;
    template <typename U>
    CacheAlignedAllocator(const CacheAlignedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, std::size_t) { ::operator delete(p, kAlignment); }
    template <typename U>
    bool operator==(const CacheAlignedAllocator<U>&) const {
        return true;
    }
};
using AlignedFloats = std::vector<float, CacheAlignedAllocator<float>>;

// Where a tensor lives.
struct Slot {
    bool constant = false;     // model pool, else runner scratch
    std::uint32_t offset = 0;  // in floats
};

struct ProgramStep {
    Step step;
    std::vector<Slot> inputs;
    Slot output;
};

struct NamedConstant {
    std::string name;
    std::vector<float> values;  // integer outputs converted to float
};

struct PolicyProgram {
    std::vector<ProgramStep> steps;
    AlignedFloats pool;               // constants the steps read, 16-float aligned offsets
    std::uint32_t scratchFloats = 0;  // scratch a runner must provide
    Slot input;                       // where the observation is copied to
    Slot output;                      // where the actions are read from
    std::string inputName;
    std::string outputName;
    std::vector<NamedConstant> constantOutputs;  // outputs that depend on nothing at run time
};

}  // namespace Engine::ML
