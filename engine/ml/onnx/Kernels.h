#pragma once
// The float32 kernels behind the steps of a PolicyProgram. The runner calls
// Execute for every step of a decision; the importer calls the same code at
// load to fold steps whose inputs are all constants, so a folded value and a
// computed one can never disagree.
#include "engine/ml/onnx/PolicyProgram.h"

#include <cstdint>
#include <vector>

namespace Engine::ML {

// Runs one step. `inputs` holds one pointer per input in the order the step
// kind documents; `output` has room for step.outputCount floats and does not
// overlap any input.
void Execute(const Step& step, const float* const* inputs, float* output);

// The element function of a unary op, for one value.
float ApplyUnary(const Activation& activation, float x);

// The element function of a binary op.
float ApplyBinary(BinaryOp op, float a, float b);

// Packs a row-major [depth x cols] weight matrix into the column panels the
// Dense kernel streams: panel p holds columns [p*kPanelWidth, +kPanelWidth)
// of every row, zero-padded past `cols`.
std::vector<float> PackDenseWeights(const float* weights, std::uint32_t depth, std::uint32_t cols);

}  // namespace Engine::ML
