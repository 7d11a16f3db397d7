#pragma once
// The settings of a training or evaluation run, "LaunchTraining.json": the
// run's time scale, the periods and thresholds of the pawns' training
// rewards, the match event log's write period, and one brain configuration
// and skill level per pawn (index i for pawn i of team A, i + 4 for pawn i of
// team B).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigBase.h"
#include "match/config/AgentConfig.h"

namespace QEL::AI::Training::Config {

class ConfigTraining : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "QEL.AI.Training.Config.ConfigTraining";
    static constexpr const char* FILE_NAME = "LaunchTraining.json";
    static constexpr std::size_t AGENT_COUNT = 8;  // four pawns a side
    using ConfigParent = ConfigBase;

    float timeScale = 10.0f;  // engine time scale of the run
    // Seconds between a pawn's position rewards, and between its spread rewards.
    float positionIncentiveFrequency = 1.0f;
    float spreadIncentiveFrequency = 0.5f;
    float lowSpreadIncentiveThreshold = 0.1f;
    float highSpreadIncentiveThreshold = 0.9f;
    // The catch-near-the-ball reward: seconds near the ball, and how near.
    float ballInAreaIncentiveTime = 1.0f;
    float ballInAreaIncentiveDistance = 5.0f;
    float chaseRelativeDistance = 15.0f;  // chasing and ball-prediction moves
    float linearLogWriteFrequency = 2.0f;  // seconds between writes of the match event log
    std::int32_t agentMaxSteps = 0;  // steps per training episode; 0 = no limit
    std::string runID;  // carried for the trainer; the match does not read it
    std::vector<AgentConfig> agentConfigs;
    std::vector<std::int32_t> agentSkillLevels;  // skill-1 level of each pawn, same indexing

    // The first configuration with that model id; null when there is none.
    // Points into this object: copy it to keep it past a reload.
    const AgentConfig* GetAgentConfigForBrain(std::string_view brainID) const;

    // A file with fewer than eight levels would leave pawns without one: logs
    // the warning and puts every pawn at level 1. True when it had to.
    bool EnsureAgentSkillLevels();

    std::string VERSION_NUMBER() const override { return "1"; }

    static void DescribeFields(auto& t) {
        using C = ConfigTraining;
        ConfigParent::DescribeFields(t);
        t.Field("timeScale", &C::timeScale)
            .Field("positionIncentiveFrequency", &C::positionIncentiveFrequency)
            .Field("spreadIncentiveFrequency", &C::spreadIncentiveFrequency)
            .Field("lowSpreadIncentiveThreshold", &C::lowSpreadIncentiveThreshold)
            .Field("highSpreadIncentiveThreshold", &C::highSpreadIncentiveThreshold)
            .Field("ballInAreaIncentiveTime", &C::ballInAreaIncentiveTime)
            .Field("ballInAreaIncentiveDistance", &C::ballInAreaIncentiveDistance)
            .Field("chaseRelativeDistance", &C::chaseRelativeDistance)
            .Field("linearLogWriteFrequency", &C::linearLogWriteFrequency)
            .Field("agentMaxSteps", &C::agentMaxSteps)
            .Field("runID", &C::runID)
            .Field("agentConfigs", &C::agentConfigs)
            .Field("agentSkillLevels", &C::agentSkillLevels);
    }
};

}  // namespace QEL::AI::Training::Config
