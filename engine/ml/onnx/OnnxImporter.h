#pragma once
// Turns the bytes of an .onnx file into a PolicyProgram, once, at load.
//
// The graph is walked in file order with batch size 1, so every shape is
// known. A node whose inputs are all constants is computed on the spot
// (with the run-time kernels), which removes the shape arithmetic exporters
// emit (Shape, Gather, Unsqueeze, Concat, Reshape) and any constant weight
// transforms. What is left becomes the step list, after three fusions:
// a constant Add/Sub after a Dense step goes into its bias, an activation
// after a Dense step runs in its epilogue, Mul(x, Sigmoid(x)) becomes Swish.
//
// Operators (default domain): Gemm, MatMul, Add, Sub, Mul, Div, Pow, PRelu,
// Max, Min, Sum, Mean, the activations Relu, LeakyRelu, Elu, Selu, Celu,
// Sigmoid, HardSigmoid, HardSwish, Mish, Tanh, Softplus, Softsign, Exp, Log,
// Neg, Sqrt, Reciprocal, Abs, Erf, Floor, Ceil, Clip, then Softmax,
// LogSoftmax, ReduceSum/Mean/Max/Min, Concat, Slice, Gather, Transpose,
// Expand, Split, Where, Reshape, Flatten, Squeeze, Unsqueeze, Identity,
// Dropout and Cast to float. Only on constant paths (they fold at load):
// Constant, ConstantOfShape, Shape, Size, Range, Cast to integers, the
// comparisons and Not/And/Or, integer arithmetic, and Gather, Slice, Clip
// or Reshape arguments. Older opsets' attribute forms (Clip min/max, Slice
// starts/ends, axes of Squeeze/Unsqueeze/Reduce*, Softmax over the
// flattened tail before opset 13) are read as well.
//
// Which tensors are the policy's:
// - input: the graph input (not an initializer) of 186 floats, the first
//   dimension read as 1 when it is symbolic; the first such input wins.
// - output: a graph output of 28 floats. When several have 28, a name
//   containing "deterministic" wins, then one containing
//   "continuous_actions", then the first in the file.
// Unsupported operators only fail the load when the chosen output depends
// on them, so an unused sampling branch does not stop a model.
#include "engine/ml/onnx/PolicyProgram.h"

#include <cstddef>
#include <span>
#include <string>

namespace Engine::ML {

inline constexpr std::size_t kObservationFloats = 186;  // 3 stacked observation vectors of 62
inline constexpr std::size_t kActionFloats = 28;        // one continuous score per action

// `sourceName` only appears in error messages. Throws ModelLoadError.
PolicyProgram ImportOnnxModel(std::span<const std::byte> bytes, const std::string& sourceName);

}  // namespace Engine::ML
