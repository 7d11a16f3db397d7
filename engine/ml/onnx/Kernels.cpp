/*
 * Computes the steps of a neural network on plain float arrays. Execute picks a kernel by the
 * step's kind, and the kernels take shapes, offsets and index maps from the Step without checking
 * them against the buffers. Dense steps need weights laid out beforehand by PackDenseWeights,
 * because DenseLoop reads that panel layout directly. Common activations and arithmetic run in
 * loops built for one operator each, while the rest go value by value through ApplyUnary and
 * ApplyBinary.
 */
#include "engine/ml/onnx/Kernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine::ML {
namespace {

// ---- element functions -------------------------------------------------
//
// Tanh, Sigmoid and Swish are the activations of nearly every policy and
// libm's versions are calls the vectoriser cannot inline, which would cost
// more than the matrix products of a small MLP. These are written to stay
// within a few float ulps of libm and to vectorise inside `omp simd` loops.
// Everything rarer uses the standard library.

// e^x for x clamped to the normal float range: 2^n * e^r, |r| <= ln2 / 2,
// e^r by its Taylor series to r^7 (error below 2e-8 relative). NaN stays
// NaN: a broken observation must not turn into plausible scores.
inline float FastExp(float x) {
    // The limits keep n between -126 and 127, so the exponent bits built below describe a normal
    // float. NaN fails both comparisons and passes through.
    x = x < -87.0f ? -87.0f : (x > 88.0f ? 88.0f : x);
    // Converting NaN to int is undefined, so n is taken from 0 instead; the NaN still reaches the
    // result through r.
    const float finite = x == x ? x : 0.0f;  // for the exponent only
    const float t = finite * 1.44269504088896341f;
    // Adding half away from zero and truncating rounds to the nearest integer. For x = 1, t is
    // about 1.443, so n = 1 and r is about 0.307; e^0.307 is about 1.359, and doubled it gives
    // 2.718.
    const int n = static_cast<int>(t + (t < 0.0f ? -0.5f : 0.5f));
    const float nf = static_cast<float>(n);
    // ln 2 split in two so n * ln2Hi is exact.
    const float r = (x - nf * 0.693145751953125f) - nf * 1.42860682030941723e-6f;
    // Horner's scheme, starting from the highest power, so each line costs one multiplication and
    // one addition.
    float p = 1.0f / 5040.0f;
    p = p * r + 1.0f / 720.0f;
    p = p * r + 1.0f / 120.0f;
    p = p * r + 1.0f / 24.0f;
    p = p * r + 1.0f / 6.0f;
    p = p * r + 0.5f;
    p = p * r + 1.0f;
    p = p * r + 1.0f;
    // Writes 2^n straight into the exponent field, which starts at bit 23 and has a bias of 127: n
    // = 0 gives 1.0 and n = 1 gives 2.0.
    const float scale = std::bit_cast<float>(static_cast<std::uint32_t>(n + 127) << 23);
    return p * scale;
}

// The clamp in FastExp keeps the denominator finite, so a very negative x levels off at a tiny
// value instead of dividing by infinity.
inline float FastSigmoid(float x) {
    return 1.0f / (1.0f + FastExp(-x));
}

// Near 0 the series (to x^9, error below 1e-8 for |x| < 0.25) avoids the
// cancellation of 1 - e^-2|x|; elsewhere (1 - e) / (1 + e) with e = e^-2|x|.
inline float FastTanh(float x) {
    const float ax = x < 0.0f ? -x : x;
    const float z = x * x;
    float series = 62.0f / 2835.0f;
    series = series * z - 17.0f / 315.0f;
    series = series * z + 2.0f / 15.0f;
    series = series * z - 1.0f / 3.0f;
    series = series * z * x + x;
    // Using |x| keeps the exponent at or below 0, so e stays within 0 to 1. For x = 1, e is about
    // 0.1353 and (1 - e) / (1 + e) is about 0.7616; the sign is put back afterwards.
    const float e = FastExp(-2.0f * ax);
    float far = (1.0f - e) / (1.0f + e);
    far = x < 0.0f ? -far : far;
    // Both forms are computed for each value and one is selected here, which leaves no branch to
    // hinder vectorising. NaN fails the comparison and comes out of `far`, still as NaN.
    return ax < 0.25f ? series : far;
}

// Both forms are equal, since log(1 + e^x) = x + log(1 + e^-x). Choosing by sign means exp only
// sees arguments of 0 or less.
inline float Softplus(float x) {
    // log(1 + e^x) without overflow for large x.
    return x > 0.0f ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x));
}

template <typename F>
inline void Map(const float* in, float* out, std::uint32_t n, F f) {
#pragma omp simd
    for (std::uint32_t i = 0; i < n; ++i) out[i] = f(in[i]);
}

// Cloned for x86-64-v3 (8 lanes) next to the baseline (4 lanes); the
// loader picks the clone the CPU runs.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void UnaryLoop(const Activation& a,
                                                                           const float* in, float* out,
                                                                           std::uint32_t n) {
    // Local copies are captured by value, so the loops need not reload the parameters from `a`
    // after each write to `out`.
    const float alpha = a.alpha;
    const float beta = a.beta;
    switch (a.op) {
        case UnaryOp::Identity:
            // Run in place there is nothing to do, and memcpy does not allow its source and
            // destination to overlap.
            if (in != out) std::memcpy(out, in, n * sizeof(float));
            return;
        case UnaryOp::Relu:
            // The comparison is false for NaN, so a NaN input stays NaN instead of becoming 0.
            // Clip below passes it on the same way.
            return Map(in, out, n, [](float x) { return x < 0.0f ? 0.0f : x; });
        case UnaryOp::Clip:
            return Map(in, out, n, [=](float x) { return x < alpha ? alpha : (x > beta ? beta : x); });
        case UnaryOp::Tanh:
            return Map(in, out, n, [](float x) { return FastTanh(x); });
        case UnaryOp::Sigmoid:
            return Map(in, out, n, [](float x) { return FastSigmoid(x); });
        case UnaryOp::Swish:
            return Map(in, out, n, [](float x) { return x * FastSigmoid(x); });
        case UnaryOp::LeakyRelu:
            return Map(in, out, n, [=](float x) { return x < 0.0f ? alpha * x : x; });
        case UnaryOp::HardSigmoid:
            return Map(in, out, n, [=](float x) { return std::clamp(alpha * x + beta, 0.0f, 1.0f); });
        case UnaryOp::HardSwish:
            return Map(in, out, n, [](float x) { return x * std::clamp(x / 6.0f + 0.5f, 0.0f, 1.0f); });
        case UnaryOp::Neg:
            return Map(in, out, n, [](float x) { return -x; });
        case UnaryOp::Abs:
            return Map(in, out, n, [](float x) { return std::fabs(x); });
        // These operators choose their formula again for each value inside ApplyUnary, which is
        // slower but needs no loop of their own.
        default:
            for (std::uint32_t i = 0; i < n; ++i) out[i] = ApplyUnary(a, in[i]);
            return;
    }
}

// Applies f to each output element, with each operand read in full, as one repeated value, or
// through an index map. The first three cases vectorise; the last takes every other pairing,
// including two scalars.
template <typename F>
void BinaryLoop(const Step& s, const float* a, const float* b, float* out, F f) {
    const std::uint32_t n = s.outputCount;
    const OperandMode ma = s.modes[0];
    const OperandMode mb = s.modes[1];
    if (ma == OperandMode::Full && mb == OperandMode::Full) {
#pragma omp simd
        for (std::uint32_t i = 0; i < n; ++i) out[i] = f(a[i], b[i]);
    } else if (ma == OperandMode::Full && mb == OperandMode::Scalar) {
        // Read once before the loop, so the repeated value cannot change while `out` is being
        // written.
        const float bv = b[0];
#pragma omp simd
        for (std::uint32_t i = 0; i < n; ++i) out[i] = f(a[i], bv);
    } else if (ma == OperandMode::Scalar && mb == OperandMode::Full) {
        const float av = a[0];
#pragma omp simd
        for (std::uint32_t i = 0; i < n; ++i) out[i] = f(av, b[i]);
    } else {
        // An index map names the source element for each output element. With {0, 0, 0, 1, 1, 1},
        // a two-value operand supplies its first value to outputs 0 to 2 and its second to 3 to 5.
        // The maps are only followed for operands that are neither Full nor Scalar.
        const std::uint32_t* ia = s.index[0].data();
        const std::uint32_t* ib = s.index[1].data();
        for (std::uint32_t i = 0; i < n; ++i) {
            const float av = ma == OperandMode::Full ? a[i] : (ma == OperandMode::Scalar ? a[0] : a[ia[i]]);
            const float bv = mb == OperandMode::Full ? b[i] : (mb == OperandMode::Scalar ? b[0] : b[ib[i]]);
            out[i] = f(av, bv);
        }
    }
}

// The operator is chosen once, outside the loop, for the four arithmetic cases. The default case
// picks it again per element through ApplyBinary.
void Binary(const Step& s, const float* a, const float* b, float* out) {
    switch (s.binary) {
        case BinaryOp::Add:
            return BinaryLoop(s, a, b, out, [](float x, float y) { return x + y; });
        case BinaryOp::Sub:
            return BinaryLoop(s, a, b, out, [](float x, float y) { return x - y; });
        case BinaryOp::Mul:
            return BinaryLoop(s, a, b, out, [](float x, float y) { return x * y; });
        case BinaryOp::Div:
            return BinaryLoop(s, a, b, out, [](float x, float y) { return x / y; });
        default:
            return BinaryLoop(s, a, b, out,
                              [op = s.binary](float x, float y) { return ApplyBinary(op, x, y); });
    }
}

// ---- dense -----------------------------------------------------------------

using Float4 = float __attribute__((vector_size(16)));
using Float8 = float __attribute__((vector_size(32)));

// y[r, :] = x[r, :] . W (+ bias[r, :]) with W in panels of 32 columns. Each
// panel keeps its 32 output sums in registers while the loop walks down the
// panel's rows, so the weights stream contiguously and nothing needs a
// horizontal sum. `Unroll` input elements go per iteration, each with its
// own sums, to keep enough independent additions in flight.
//
// Two builds of it, chosen once by what the CPU has: 4-wide for the
// portable x86-64 baseline (8 sums fill the 16 SSE registers), 8-wide with
// FMA for x86-64-v3 (4 sums, 2 rows at a time). A single wide vector type
// for both would be split badly on the baseline, and -march would make the
// binary unportable.
template <typename V, int Unroll>
__attribute__((always_inline)) inline void DenseLoop(const float* x, const float* w, const float* bias,
                                                     float* y, std::uint32_t rows, std::uint32_t depth,
                                                     std::uint32_t cols) {
    constexpr int kLanes = sizeof(V) / sizeof(float);
    constexpr int kSums = kPanelWidth / kLanes;
    // Rounds up, so 40 columns take two panels, the second only partly used.
    const std::uint32_t panels = (cols + kPanelWidth - 1) / kPanelWidth;
    for (std::uint32_t r = 0; r < rows; ++r) {
        // Widening before the multiplication keeps large offsets from wrapping at 32 bits.
        const float* xr = x + static_cast<std::size_t>(r) * depth;
        float* yr = y + static_cast<std::size_t>(r) * cols;
        for (std::uint32_t p = 0; p < panels; ++p) {
            // Each panel holds `depth` rows of kPanelWidth floats, the narrow last one included,
            // so panel p starts after p whole panels. PackDenseWeights must keep to the same
            // arithmetic.
            const float* wp = w + static_cast<std::size_t>(p) * depth * kPanelWidth;
            // The sums start from zero for every row and panel; with a depth of 0 the result is
            // just the bias, or zeros.
            V sums[Unroll][kSums] = {};
            std::uint32_t k = 0;
            for (; k + Unroll <= depth; k += Unroll) {
#pragma GCC unroll 4
                for (int u = 0; u < Unroll; ++u) {
                    const float* wk = wp + static_cast<std::size_t>(k + u) * kPanelWidth;
                    const float xk = xr[k + u];
#pragma GCC unroll 8
                    for (int j = 0; j < kSums; ++j) {
                        V wv;
                        // memcpy loads the vector without requiring alignment, which the packed
                        // std::vector<float> does not promise for 32-byte vectors.
                        std::memcpy(&wv, wk + j * kLanes, sizeof wv);
                        sums[u][j] += xk * wv;
                    }
                }
            }
            // Takes the input elements the unrolled loop could not group: with Unroll = 2 and
            // depth 7, that loop handles 0 to 5 and this one handles 6. They go into the first set
            // of sums, which the others are added to below.
            for (; k < depth; ++k) {
                const float* wk = wp + static_cast<std::size_t>(k) * kPanelWidth;
#pragma GCC unroll 8
                for (int j = 0; j < kSums; ++j) {
                    V wv;
                    std::memcpy(&wv, wk + j * kLanes, sizeof wv);
                    sums[0][j] += xr[k] * wv;
                }
            }
            // A full panel is stored here first, because writing 32 values straight to `y` would
            // run past the row when the last panel is narrower.
            alignas(32) float out[kPanelWidth];
#pragma GCC unroll 8
            for (int j = 0; j < kSums; ++j) {
#pragma GCC unroll 4
                for (int u = 1; u < Unroll; ++u) sums[0][j] += sums[u][j];
                std::memcpy(out + j * kLanes, &sums[0][j], sizeof(V));
            }
            const std::uint32_t first = p * kPanelWidth;
            // For 40 columns, panel 1 starts at column 32 and only its first 8 sums are used; the
            // rest come from padding.
            const std::uint32_t width = std::min(kPanelWidth, cols - first);
            if (bias) {
                // The bias is indexed by row as well as column, so it must hold rows * cols
                // values, not a single row shared by all.
                const float* br = bias + static_cast<std::size_t>(r) * cols + first;
                for (std::uint32_t c = 0; c < width; ++c) yr[first + c] = out[c] + br[c];
            } else {
                std::memcpy(yr + first, out, width * sizeof(float));
            }
        }
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// The attribute allows these instructions in this function alone, and DenseLoop is forced inline
// so that its body is built with them. Call it only after the CPU check in ChooseDense.
__attribute__((target("arch=x86-64-v3"))) void DenseWide(const float* x, const float* w, const float* bias,
                                                         float* y, std::uint32_t rows, std::uint32_t depth,
                                                         std::uint32_t cols) {
    DenseLoop<Float8, 2>(x, w, bias, y, rows, depth, cols);
}
#pragma GCC diagnostic pop

void DenseBaseline(const float* x, const float* w, const float* bias, float* y, std::uint32_t rows,
                   std::uint32_t depth, std::uint32_t cols) {
    DenseLoop<Float4, 1>(x, w, bias, y, rows, depth, cols);
}

using DenseFunction = void (*)(const float*, const float*, const float*, float*, std::uint32_t, std::uint32_t,
                               std::uint32_t);

DenseFunction ChooseDense() {
    // Fills in the CPU data that the checks below read, in case this runs before the start-up
    // constructors have done so.
    __builtin_cpu_init();
    const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return wide ? &DenseWide : &DenseBaseline;
}

void Dense(const float* x, const float* w, const float* bias, float* y, std::uint32_t rows,
           std::uint32_t depth, std::uint32_t cols) {
    // Initialised on the first call, once even if several threads arrive together; later calls go
    // straight through the pointer.
    static const DenseFunction chosen = ChooseDense();
    chosen(x, w, bias, y, rows, depth, cols);
}

// Both operands as data (a value times a value, or a constant on the left):
// rare in policies, so plain loops.
void MatMulLoop(const Step& s, const float* a, const float* b, float* out) {
    // Each batch multiplies an m by k matrix by a k by n matrix, both stored row by row, found
    // through a pair of offsets. Both offset lists need the same length, and repeating an offset
    // reuses that matrix for several batches.
    const std::uint32_t m = s.rows, k = s.depth, n = s.cols;
    for (std::size_t batch = 0; batch < s.aOffsets.size(); ++batch) {
        const float* ab = a + s.aOffsets[batch];
        const float* bb = b + s.bOffsets[batch];
        float* ob = out + batch * m * n;
        for (std::uint32_t i = 0; i < m; ++i) {
            float* row = ob + static_cast<std::size_t>(i) * n;
            // Rows are accumulated into, so they must start at zero. For the same reason `out`
            // must not share memory with either operand.
            std::fill(row, row + n, 0.0f);
            for (std::uint32_t j = 0; j < k; ++j) {
                const float av = ab[static_cast<std::size_t>(i) * k + j];
                const float* brow = bb + static_cast<std::size_t>(j) * n;
#pragma omp simd
                // Adding a scaled row of b, rather than taking a dot product per output, walks
                // memory in order and leaves independent additions to vectorise.
                for (std::uint32_t c = 0; c < n; ++c) row[c] += av * brow[c];
            }
        }
    }
}

// reduceMap has one entry per input element, naming the output it goes into. Summing the rows of a
// 2 by 3 array uses {0, 0, 0, 1, 1, 1}.
void ReduceLoop(const Step& s, const float* in, float* out) {
    const std::uint32_t n = static_cast<std::uint32_t>(s.reduceMap.size());
    float init = 0.0f;
    // Max and Min start from the infinity that any finite input replaces; starting at 0 would give
    // a wrong Max for all-negative inputs.
    if (s.reduce == ReduceOp::Max) init = -std::numeric_limits<float>::infinity();
    if (s.reduce == ReduceOp::Min) init = std::numeric_limits<float>::infinity();
    std::fill(out, out + s.outputCount, init);
    for (std::uint32_t i = 0; i < n; ++i) {
        float& o = out[s.reduceMap[i]];
        switch (s.reduce) {
            case ReduceOp::Sum:
            case ReduceOp::Mean:
                o += in[i];
                break;
            case ReduceOp::Max:
                o = std::max(o, in[i]);
                break;
            case ReduceOp::Min:
                o = std::min(o, in[i]);
                break;
        }
    }
    if (s.reduce == ReduceOp::Mean && s.outputCount > 0) {
        // This is one over the number of inputs per output, and so assumes each output receives
        // equally many. Six inputs into two outputs give 2 / 6, a third of each sum.
        const float scale = static_cast<float>(s.outputCount) / static_cast<float>(n);
        for (std::uint32_t i = 0; i < s.outputCount; ++i) out[i] *= scale;
    }
}

void SoftmaxLoop(const Step& s, const float* in, float* out) {
    for (std::uint32_t o = 0; o < s.outer; ++o) {
        for (std::uint32_t i = 0; i < s.inner; ++i) {
            // First element of one line along the softmax axis; its neighbours on the line are
            // `inner` apart. With outer 2, axis 3 and inner 4, o = 1 and i = 2 give base 14 and
            // the elements 14, 18 and 22.
            const std::size_t base = static_cast<std::size_t>(o) * s.axis * s.inner + i;
            float top = -std::numeric_limits<float>::infinity();
            // Subtracting the largest value makes the biggest exponential e^0 = 1, so finite
            // inputs cannot overflow. Inputs 1000 and 1001 become about 0.368 and 1, then 0.269
            // and 0.731.
            for (std::uint32_t a = 0; a < s.axis; ++a) top = std::max(top, in[base + a * s.inner]);
            float sum = 0.0f;
            for (std::uint32_t a = 0; a < s.axis; ++a) {
                const float e = std::exp(in[base + a * s.inner] - top);
                out[base + a * s.inner] = e;
                sum += e;
            }
            if (s.logSoftmax) {
                // The logarithm is built from the inputs instead of the exponentials, which may
                // have underflowed: a value 200 below the top has e^-200 = 0 as a float, yet gets
                // about -200 here. The inputs are read again after `out` was written, so the two
                // must be separate arrays.
                const float logSum = std::log(sum);
                for (std::uint32_t a = 0; a < s.axis; ++a)
                    out[base + a * s.inner] = in[base + a * s.inner] - top - logSum;
            } else {
                for (std::uint32_t a = 0; a < s.axis; ++a) out[base + a * s.inner] /= sum;
            }
        }
    }
}

}  // namespace

// Operators that also have a loop in UnaryLoop use the same formulas here; change both together,
// or a value's result will depend on which path computed it.
float ApplyUnary(const Activation& a, float x) {
    switch (a.op) {
        case UnaryOp::Identity:
            return x;
        case UnaryOp::Relu:
            return x < 0.0f ? 0.0f : x;
        case UnaryOp::LeakyRelu:
            return x < 0.0f ? a.alpha * x : x;
        case UnaryOp::Elu:
            // expm1 keeps the digits that exp(x) - 1 loses near 0: for x = -1e-8 the subtraction
            // in float gives 0.
            return x < 0.0f ? a.alpha * std::expm1(x) : x;
        case UnaryOp::Selu:
            return a.beta * (x <= 0.0f ? a.alpha * std::expm1(x) : x);
        case UnaryOp::Celu:
            // With a positive alpha one of the two terms is 0 for either sign. For alpha = 1, x =
            // 2 gives 2 + 0 and x = -1 gives 0 - 0.632.
            return std::max(0.0f, x) + std::min(0.0f, a.alpha * std::expm1(x / a.alpha));
        case UnaryOp::Sigmoid:
            return FastSigmoid(x);
        case UnaryOp::HardSigmoid:
            return std::clamp(a.alpha * x + a.beta, 0.0f, 1.0f);
        case UnaryOp::HardSwish:
            // The factor reaches 0 at x = -3 and 1 at x = 3, so the result is 0 below that range
            // and x above it.
            return x * std::clamp(x / 6.0f + 0.5f, 0.0f, 1.0f);
        case UnaryOp::Swish:
            return x * FastSigmoid(x);
        case UnaryOp::Mish:
            return x * std::tanh(Softplus(x));
        case UnaryOp::Tanh:
            return FastTanh(x);
        case UnaryOp::Softplus:
            return Softplus(x);
        case UnaryOp::Softsign:
            return x / (1.0f + std::fabs(x));
        case UnaryOp::Exp:
            return std::exp(x);
        case UnaryOp::Log:
            return std::log(x);
        case UnaryOp::Neg:
            return -x;
        case UnaryOp::Sqrt:
            return std::sqrt(x);
        case UnaryOp::Reciprocal:
            return 1.0f / x;
        case UnaryOp::Abs:
            return std::fabs(x);
        case UnaryOp::Erf:
            return std::erf(x);
        case UnaryOp::Floor:
            return std::floor(x);
        case UnaryOp::Ceil:
            return std::ceil(x);
        case UnaryOp::Clip:
            return x < a.alpha ? a.alpha : (x > a.beta ? a.beta : x);
    }
    // Reached only when the operator matches no case above; the value then passes unchanged.
    return x;
}

float ApplyBinary(BinaryOp op, float a, float b) {
    switch (op) {
        case BinaryOp::Add:
            return a + b;
        case BinaryOp::Sub:
            return a - b;
        case BinaryOp::Mul:
            return a * b;
        case BinaryOp::Div:
            return a / b;
        case BinaryOp::Pow:
            return std::pow(a, b);
        case BinaryOp::Max:
            // std::max alone returns its first argument when a comparison fails, so max(1, NaN)
            // would give 1 and hide the NaN. Min needs the same test.
            return std::isnan(a) || std::isnan(b) ? std::numeric_limits<float>::quiet_NaN() : std::max(a, b);
        case BinaryOp::Min:
            return std::isnan(a) || std::isnan(b) ? std::numeric_limits<float>::quiet_NaN() : std::min(a, b);
        case BinaryOp::PRelu:
            // The second operand is the slope for negative values: a = -2 with b = 0.25 gives
            // -0.5.
            return a < 0.0f ? b * a : a;
    }
    return a;
}

// Reorders row-by-row weights into the panels DenseLoop walks. The weight at row k, column c moves
// to (p * depth + k) * kPanelWidth + c % kPanelWidth, with p = c / kPanelWidth. For depth 2 and 40
// columns, row 1, column 35 goes from index 75 to 99.
std::vector<float> PackDenseWeights(const float* weights, std::uint32_t depth, std::uint32_t cols) {
    const std::uint32_t panels = (cols + kPanelWidth - 1) / kPanelWidth;
    // Every panel gets its full width, so DenseLoop can load whole vectors from the last one
    // without reading past the end.
    std::vector<float> packed(static_cast<std::size_t>(panels) * depth * kPanelWidth, 0.0f);
    for (std::uint32_t p = 0; p < panels; ++p) {
        // The last panel may be narrower; its padding stays zero.
        const std::uint32_t first = p * kPanelWidth;
        const std::uint32_t width = std::min(kPanelWidth, cols - first);
        for (std::uint32_t k = 0; k < depth; ++k)
            std::memcpy(&packed[(static_cast<std::size_t>(p) * depth + k) * kPanelWidth],
                        &weights[static_cast<std::size_t>(k) * cols + first], width * sizeof(float));
    }
    return packed;
}

// The caller provides an output of the step's size, and inputs in the order the kernel expects.
// For Dense, inputs[1] must be packed weights, and inputs[2] is read only when the step has a
// bias.
void Execute(const Step& step, const float* const* inputs, float* output) {
    switch (step.kind) {
        case StepKind::Dense:
            Dense(inputs[0], inputs[1], step.hasBias ? inputs[2] : nullptr, output, step.rows, step.depth,
                  step.cols);
            // The activation overwrites the dense result in place, so no second buffer is needed.
            if (step.activation.op != UnaryOp::Identity)
                UnaryLoop(step.activation, output, output, step.outputCount);
            return;
        case StepKind::MatMul:
            return MatMulLoop(step, inputs[0], inputs[1], output);
        case StepKind::Unary:
            return UnaryLoop(step.activation, inputs[0], output, step.outputCount);
        case StepKind::Binary:
            return Binary(step, inputs[0], inputs[1], output);
        case StepKind::Copy:
            // Offsets and counts are in floats. Joining 3 and 2 floats takes two runs: one from
            // input 0 to position 0 with count 3, one from input 1 to position 3 with count 2. A
            // run's source must not overlap its destination.
            for (const CopyRun& run : step.runs)
                std::memcpy(output + run.dst, inputs[run.input] + run.src, run.count * sizeof(float));
            return;
        case StepKind::Reduce:
            return ReduceLoop(step, inputs[0], output);
        case StepKind::Softmax:
            return SoftmaxLoop(step, inputs[0], output);
    }
}

}  // namespace Engine::ML
