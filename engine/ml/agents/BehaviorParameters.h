#pragma once
// How one agent is driven: the behaviour's name (the policy's model id, and
// the name a trainer groups agents by), the shape of its observations and
// actions, the policy model, and who decides.
//
// Who decides (BehaviorType):
// - Default: a connected trainer; without one the model; without a model
//   the agent's own Heuristic.
// - HeuristicOnly: always the agent's Heuristic, trainer or not.
// - InferenceOnly: always the model, even with a trainer connected; with
//   no model (or one whose shape does not fit) an error is logged once and
//   the Heuristic stands in.
//
// The agent reads these at every decision, so a brain may set the model and
// name after the component was added. Designer data in a template sets
// everything but the model, which the game loads.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldTable.h"
#include "engine/ml/agents/ActionBuffers.h"

namespace Engine::ML {

class PolicyModel;

enum class BehaviorType { Default = 0, HeuristicOnly = 1, InferenceOnly = 2 };

// Kept for designer data written for other engines; our inference always
// runs on the CPU, whatever this says.
enum class InferenceDevice { Default = 0, Cpu = 1, Gpu = 2, Burst = 3 };

class BehaviorParameters : public Component {
public:
    std::string behaviorName = "My Behavior";
    int teamId = 0;
    int vectorObservationSize = 0;         // floats the agent writes per decision
    int numStackedVectorObservations = 1;  // most recent vectors the policy sees (1 = no stacking)
    ActionSpec actionSpec;
    std::shared_ptr<const PolicyModel> model;  // null: no model (never designer data)
    InferenceDevice inferenceDevice = InferenceDevice::Default;
    BehaviorType behaviorType = BehaviorType::Default;

    static void DescribeFields(auto& t) {
        t.Field("behaviorName", &BehaviorParameters::behaviorName)
            .Field("teamId", &BehaviorParameters::teamId)
            .Field("vectorObservationSize", &BehaviorParameters::vectorObservationSize)
            .Field("numStackedVectorObservations", &BehaviorParameters::numStackedVectorObservations)
            .Field("actionSpec", &BehaviorParameters::actionSpec)
            .Field("inferenceDevice", &BehaviorParameters::inferenceDevice)
            .Field("behaviorType", &BehaviorParameters::behaviorType);
    }
};

}  // namespace Engine::ML

template <>
struct Engine::EnumNames<Engine::ML::BehaviorType> {
    static const std::vector<std::pair<Engine::ML::BehaviorType, std::string_view>>& Get() {
        static const std::vector<std::pair<Engine::ML::BehaviorType, std::string_view>> names{
            {Engine::ML::BehaviorType::Default, "Default"},
            {Engine::ML::BehaviorType::HeuristicOnly, "HeuristicOnly"},
            {Engine::ML::BehaviorType::InferenceOnly, "InferenceOnly"},
        };
        return names;
    }
};

template <>
struct Engine::EnumNames<Engine::ML::InferenceDevice> {
    static const std::vector<std::pair<Engine::ML::InferenceDevice, std::string_view>>& Get() {
        static const std::vector<std::pair<Engine::ML::InferenceDevice, std::string_view>> names{
            {Engine::ML::InferenceDevice::Default, "Default"},
            {Engine::ML::InferenceDevice::Cpu, "CPU"},
            {Engine::ML::InferenceDevice::Gpu, "GPU"},
            {Engine::ML::InferenceDevice::Burst, "Burst"},
        };
        return names;
    }
};
