/*
 * Finds a brain's configuration by a linear scan and repairs a skill-level list too short to cover
 * every pawn.
 */
#include "match/config/ConfigTraining.h"

#include "engine/base/Log.h"

namespace QEL::AI::Training::Config {

const AgentConfig* ConfigTraining::GetAgentConfigForBrain(std::string_view brainID) const {
    for (const AgentConfig& config : agentConfigs)
        if (config.modelId == brainID) return &config;
    return nullptr;
}

bool ConfigTraining::EnsureAgentSkillLevels() {
    if (agentSkillLevels.size() >= AGENT_COUNT) return false;
    Engine::Log::Warning(
        "LaunchTraining is either missing agentSkillLevels, or it has less than 8 values in it. Play will "
        "continue, but with all agents at level 1.");
    // Replaces the whole list: a file with five levels loses those five too, and all eight pawns
    // get level 1.
    agentSkillLevels.assign(AGENT_COUNT, 1);
    return true;
}

}  // namespace QEL::AI::Training::Config
