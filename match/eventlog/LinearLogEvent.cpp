#include "match/eventlog/LinearLogEvent.h"

namespace TARN::Scripts {
namespace {

nlohmann::json PositionJson(const RecordedVector3& p) {
    return {{"x", RecordedVector3::RoundToTenth(p.x)},
            {"y", RecordedVector3::RoundToTenth(p.y)},
            {"z", RecordedVector3::RoundToTenth(p.z)}};
}

nlohmann::json EntitiesJson(const std::vector<LinearLog_Entity>& entities) {
    nlohmann::json list = nlohmann::json::array();
    for (const LinearLog_Entity& e : entities)
        list.push_back({{"name", e.name}, {"position", PositionJson(e.position)}});
    return list;
}

}  // namespace

nlohmann::json LinearLogEvent::ToJson() const {
    nlohmann::json out = {{"eventID", eventID}, {"timestamp", timestamp}};
    WriteMembers(out);
    return out;
}

void LinearLogEvent_Clock::WriteMembers(nlohmann::json& out) const {
    out["score"] = {{"teamA", score.teamA}, {"teamB", score.teamB}};
    out["nonAgentEntities"] = EntitiesJson(nonAgentEntities);
    nlohmann::json list = nlohmann::json::array();
    for (const LinearLog_AgentEntity& a : agents)
        list.push_back({{"agentID", a.agentID},
                        {"teamID", a.teamID},
                        {"position", PositionJson(a.position)},
                        {"numberOfSecondsWithBall", a.numberOfSecondsWithBall},
                        {"brainDecisions", a.brainDecisions},
                        {"statusChanges", a.statusChanges}});
    out["agents"] = std::move(list);
}

void LinearLogEvent_NoClock::WriteMembers(nlohmann::json& out) const {
    out["actionID"] = actionID;
    out["agentID"] = agentID;
    out["teamID"] = teamID;
    out["wasSuccessful"] = wasSuccessful;
    out["nonAgentEntities"] = EntitiesJson(nonAgentEntities);
    out["agentEntities"] = EntitiesJson(agentEntities);
}

}  // namespace TARN::Scripts
