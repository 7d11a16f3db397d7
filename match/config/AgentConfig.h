#pragma once
// The settings of one brain: which policy it plays, which super powers it may
// choose, its rewards, how often it decides, and its reward logging. A
// player's match makes one per equipped skill from the skill's model id; a
// training or evaluation run reads eight of them from "LaunchTraining.json".
#include <cstdint>
#include <string>

#include "data/backend/api/models/GenomeAttributes.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/Incentives.h"

namespace QEL::AI::Training::Config {

struct AgentConfig {
    std::string modelId;  // the policy's model id; also the behaviour name and reward-log prefix
    bool superShotEnabled = true;
    bool superColossusEnabled = true;
    bool superTeleportEnabled = true;
    Incentives incentives;
    // The pawn's genome in training and evaluation runs. Each value is 0 to 1;
    // the record's own default is 10 each, so a file should give it.
    TARN::GenomeAttributes genome;
    float decisionDeltaTime = 0.25f;  // seconds: due for a decision once more than this has passed
    bool logIncentiveEpisodes = true;
    bool logIncentivePeriods = true;
    std::int32_t incentiveLogPeriod = 60;  // seconds
    bool forceInferenceInTraining = false;  // play the model instead of learning in a training run

    AgentConfig() = default;
    explicit AgentConfig(std::string policyModelId) : modelId(std::move(policyModelId)) {}

    static void DescribeFields(auto& t) {
        t.Field("modelId", &AgentConfig::modelId)
            .Field("superShotEnabled", &AgentConfig::superShotEnabled)
            .Field("superColossusEnabled", &AgentConfig::superColossusEnabled)
            .Field("superTeleportEnabled", &AgentConfig::superTeleportEnabled)
            .Field("incentives", &AgentConfig::incentives)
            .Custom("genome", &AgentConfig::ReadGenome, &AgentConfig::WriteGenome)
            .Field("decisionDeltaTime", &AgentConfig::decisionDeltaTime)
            .Field("logIncentiveEpisodes", &AgentConfig::logIncentiveEpisodes)
            .Field("logIncentivePeriods", &AgentConfig::logIncentivePeriods)
            .Field("incentiveLogPeriod", &AgentConfig::incentiveLogPeriod)
            .Field("forceInferenceInTraining", &AgentConfig::forceInferenceInTraining);
    }

private:
    // The genome is a backend record with its own reader; members the JSON
    // lacks keep their values, as for every other field.
    static void ReadGenome(AgentConfig& config, const Engine::Json& json, Engine::ReadContext& ctx);
    static Engine::Json WriteGenome(const AgentConfig& config, Engine::WriteContext& ctx);
};

}  // namespace QEL::AI::Training::Config
