#pragma once
// The observation of one agent: the values its CollectObservations writes
// for one decision, and the stack of the most recent vectors the policy sees.
//
// Stacking order: oldest first, newest last. With 3 stacked vectors of 62
// the policy input is [v(t-2) | v(t-1) | v(t)], 186 floats; the current
// decision's vector always sits in the last 62. Chronological order was
// chosen because it is the one a reader of a recorded input expects; the
// policies we train and ship are trained against exactly this layout.
// Before the first decision (and after every episode reset) the older
// slots hold zeros.
//
// Each agent owns its sensor, so agents never share history. A decision
// whose vector is shorter than the observation size is padded with zeros,
// a longer one is cut; either is warned about once per sensor, except a
// decision that wrote nothing (an agent that is not observing yet), which
// is padded quietly. A value that is not finite is written as 0 and warned
// about once: a NaN in the input would turn every score of the policy into
// NaN, which the action selection cannot order.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Engine::ML {

class VectorSensor {
public:
    // Sizes below 0 count as 0, stack counts below 1 as 1.
    VectorSensor(int observationSize, int stackedVectors, std::string ownerName = {});

    int ObservationSize() const { return _observationSize; }
    int StackedVectors() const { return _stackedVectors; }
    // ObservationSize() * StackedVectors(): what the policy receives.
    std::size_t StackedSize() const { return _history.size(); }

    // --- written by CollectObservations, in slot order ---
    void AddObservation(float value);
    void AddObservation(int value) { AddObservation(static_cast<float>(value)); }
    void AddObservation(bool value) { AddObservation(value ? 1.0f : 0.0f); }
    void AddObservation(std::span<const float> values);
    void AddObservation(std::initializer_list<float> values) {
        AddObservation(std::span(values.begin(), values.size()));
    }
    // `range` slots, 1 at `index` and 0 elsewhere (all 0 when index is outside).
    void AddOneHotObservation(int index, int range);

    // --- the agent's side of a decision ---
    // Starts a new vector (drops anything written since the last EndCollection).
    void BeginCollection();
    // Fits the written vector to the observation size and pushes it onto the
    // stack, dropping the oldest.
    void EndCollection();
    // The stacked vectors, oldest first.
    std::span<const float> Stacked() const { return _history; }
    // The newest vector (the last ObservationSize() floats of Stacked()).
    std::span<const float> Latest() const;
    // Clears the history to zeros (a new episode).
    void Reset();

private:
    int _observationSize;
    int _stackedVectors;
    std::string _ownerName;       // for warnings
    std::vector<float> _pending;  // written since BeginCollection
    std::vector<float> _history;  // StackedSize() floats, oldest vector first
    bool _warnedSize = false;
    bool _warnedNonFinite = false;
};

}  // namespace Engine::ML
