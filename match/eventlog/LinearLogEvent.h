#pragma once
// The records of the match event log ("LinearLog.json"). The JSON member
// names are the field names; a derived record writes its base's members
// too. Lists start empty; `timestamp` is set by the logger when the record
// is logged.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "match/eventlog/RecordedVector3.h"

namespace TARN::Scripts {

class PrettyJsonWriter;

struct LinearLog_Score {
    std::int32_t teamA = 0;
    std::int32_t teamB = 0;
};

struct LinearLog_Entity {
    std::string name;
    RecordedVector3 position;
};

struct LinearLog_AgentEntity {
    std::string agentID;
    std::string teamID;  // "A" or "B"
    RecordedVector3 position;
    std::string numberOfSecondsWithBall;  // one decimal, or "0"
    std::vector<std::string> brainDecisions;
    std::vector<std::string> statusChanges;
};

class LinearLogEvent {
public:
    virtual ~LinearLogEvent() = default;

    // The record as one JSON object.
    nlohmann::json ToJson() const;
    // Appends ToJson().dump(2) as it stands one level inside an array: every
    // line, the first included, indented by two more blanks. The same bytes,
    // written straight from the fields without building the tree.
    void AppendIndentedJson(std::string& out) const;

    std::string eventID;
    std::string timestamp;  // s since the log started, one decimal

protected:
    virtual void WriteMembers(nlohmann::json& out) const { (void)out; }
    // The whole object, members in the tree's (sorted) order.
    virtual void AppendObject(PrettyJsonWriter& out) const;
};

// About once a second: the score and every position.
class LinearLogEvent_Clock final : public LinearLogEvent {
public:
    LinearLog_Score score;
    std::vector<LinearLog_Entity> nonAgentEntities;
    std::vector<LinearLog_AgentEntity> agents;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    void AppendObject(PrettyJsonWriter& out) const override;
};

// A pass, shot, tackle, chase or power, with the ball and every pawn.
class LinearLogEvent_NoClock final : public LinearLogEvent {
public:
    std::string actionID;
    std::string agentID;
    std::string teamID;  // "TeamA" or "TeamB"
    bool wasSuccessful = false;
    std::vector<LinearLog_Entity> nonAgentEntities;
    std::vector<LinearLog_Entity> agentEntities;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    void AppendObject(PrettyJsonWriter& out) const override;
};

}  // namespace TARN::Scripts
