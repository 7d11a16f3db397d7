/*
 * Gathers one agent's floats in a pending buffer and moves each finished vector into a fixed-size
 * history, which is what readers get. A decision runs BeginCollection, the AddObservation calls,
 * then EndCollection. After construction, only EndCollection and Reset change the history, so
 * values still being written are not visible through Latest.
 */
#include "engine/ml/agents/VectorSensor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace Engine::ML {

// The history is sized from the clamped members, not the raw arguments, which relies on both being
// declared before it in the class. Sizes 62 and 3 give 186 zeros.
VectorSensor::VectorSensor(int observationSize, int stackedVectors, std::string ownerName)
    : _observationSize(std::max(observationSize, 0)),
      _stackedVectors(std::max(stackedVectors, 1)),
      _ownerName(std::move(ownerName)),
      _history(static_cast<std::size_t>(_observationSize) * static_cast<std::size_t>(_stackedVectors), 0.0f) {
    _pending.reserve(static_cast<std::size_t>(_observationSize));
}

void VectorSensor::AddObservation(float value) {
    if (!std::isfinite(value)) {
        if (!_warnedNonFinite) {
            _warnedNonFinite = true;
            Log::Warning("Observation " + std::to_string(_pending.size()) + " of agent '" + _ownerName +
                         "' is not a finite number; it is written as 0");
        }
        value = 0.0f;
    }
    _pending.push_back(value);
}

void VectorSensor::AddObservation(std::span<const float> values) {
    // In one copy, then the same check as one value at a time.
    const std::size_t start = _pending.size();
    _pending.insert(_pending.end(), values.begin(), values.end());
    for (std::size_t i = start; i < _pending.size(); ++i) {
        if (std::isfinite(_pending[i])) continue;
        if (!_warnedNonFinite) {
            _warnedNonFinite = true;
            Log::Warning("Observation " + std::to_string(i) + " of agent '" + _ownerName +
                         "' is not a finite number; it is written as 0");
        }
        _pending[i] = 0.0f;
    }
}

// A range of 0 or less writes no slot at all.
void VectorSensor::AddOneHotObservation(int index, int range) {
    for (int i = 0; i < range; ++i) AddObservation(i == index ? 1.0f : 0.0f);
}

void VectorSensor::BeginCollection() {
    _pending.clear();
}

void VectorSensor::EndCollection() {
    const auto size = static_cast<std::size_t>(_observationSize);
    if (_pending.size() != size && !_pending.empty() && !_warnedSize) {
        _warnedSize = true;
        Log::Warning("Agent '" + _ownerName + "' wrote " + std::to_string(_pending.size()) +
                     " observations where its behaviour expects " + std::to_string(size) +
                     "; the vector is " + (_pending.size() < size ? "padded with zeros" : "cut"));
    }
    // One resize does both repairs: with a size of 62, 60 values gain two zeros and 65 lose their
    // last three.
    _pending.resize(size, 0.0f);
    if (size == 0) return;
    // Shift the older vectors one place towards the front; the new one goes last.
    std::copy(_history.begin() + static_cast<std::ptrdiff_t>(size), _history.end(), _history.begin());
    // For 3 vectors of 62, floats 62 to 185 have just moved to 0 to 123, and the new vector fills
    // 124 to 185.
    std::copy(_pending.begin(), _pending.end(), _history.end() - static_cast<std::ptrdiff_t>(size));
    _pending.clear();
}

std::span<const float> VectorSensor::Latest() const {
    return std::span<const float>(_history).last(static_cast<std::size_t>(_observationSize));
}

// The warning flags are kept, so a new episode does not repeat the warnings.
void VectorSensor::Reset() {
    std::fill(_history.begin(), _history.end(), 0.0f);
    _pending.clear();
}

}  // namespace Engine::ML
