/*
 * Turns event records into JSON in two ways that must agree: as a tree through ToJson and
 * WriteMembers, and as indented text through AppendIndentedJson and AppendObject. ToJson and
 * AppendIndentedJson are the common entry points, and the two virtual methods supply the fields of
 * each record type. WriteMembers adds to a tree that already holds the base fields, whereas
 * AppendObject writes the whole object, base fields included. A field that is added or renamed has
 * to change in both.
 */
#include "match/eventlog/LinearLogEvent.h"

#include "match/eventlog/PrettyJsonWriter.h"

namespace TARN::Scripts {
namespace {

nlohmann::json PositionJson(const RecordedVector3& p) {
    return {{"x", RecordedVector3::RoundToTenth(p.x)},
            {"y", RecordedVector3::RoundToTenth(p.y)},
            {"z", RecordedVector3::RoundToTenth(p.z)}};
}

nlohmann::json EntitiesJson(const std::vector<LinearLog_Entity>& entities) {
    // Made an array explicitly: a default json value is null, so an empty list would come out as
    // "null" and not "[]".
    nlohmann::json list = nlohmann::json::array();
    for (const LinearLog_Entity& e : entities)
        list.push_back({{"name", e.name}, {"position", PositionJson(e.position)}});
    return list;
}

// The writers below give the same text as the trees above; each object's
// members are in key order, as the tree sorts them.

void AppendPosition(PrettyJsonWriter& out, const RecordedVector3& p) {
    out.BeginObject();
    out.Key("x");
    out.Number(RecordedVector3::RoundToTenth(p.x));
    out.Key("y");
    out.Number(RecordedVector3::RoundToTenth(p.y));
    out.Key("z");
    out.Number(RecordedVector3::RoundToTenth(p.z));
    out.EndObject();
}

void AppendEntities(PrettyJsonWriter& out, const std::vector<LinearLog_Entity>& entities) {
    out.BeginArray();
    for (const LinearLog_Entity& e : entities) {
        out.BeginObject();
        out.Key("name");
        out.String(e.name);
        out.Key("position");
        AppendPosition(out, e.position);
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

nlohmann::json LinearLogEvent::ToJson() const {
    // Each inner pair starts with a string, so the braces build an object, to which WriteMembers
    // can add by key.
    nlohmann::json out = {{"eventID", eventID}, {"timestamp", timestamp}};
    WriteMembers(out);
    return out;
}

void LinearLogEvent::AppendIndentedJson(std::string& out) const {
    PrettyJsonWriter writer(out, 2);
    AppendObject(writer);
}

// The text of a record type that does not override this; the derived versions replace it and do
// not call it.
void LinearLogEvent::AppendObject(PrettyJsonWriter& out) const {
    out.BeginObject();
    out.Key("eventID");
    out.String(eventID);
    out.Key("timestamp");
    out.String(timestamp);
    out.EndObject();
}

// The order of assignment does not matter here, since the tree sorts its keys; AppendObject has to
// do that by hand.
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

// The base version cannot be reused: in sorted order "agents" comes before "eventID", and
// "nonAgentEntities" and "score" fall between "eventID" and "timestamp".
void LinearLogEvent_Clock::AppendObject(PrettyJsonWriter& out) const {
    out.BeginObject();
    out.Key("agents");
    out.BeginArray();
    for (const LinearLog_AgentEntity& a : agents) {
        out.BeginObject();
        out.Key("agentID");
        out.String(a.agentID);
        out.Key("brainDecisions");
        out.Strings(a.brainDecisions);
        out.Key("numberOfSecondsWithBall");
        // The seconds are already formatted text, so they are written as a quoted string, as the
        // tree does.
        out.String(a.numberOfSecondsWithBall);
        out.Key("position");
        AppendPosition(out, a.position);
        out.Key("statusChanges");
        out.Strings(a.statusChanges);
        out.Key("teamID");
        out.String(a.teamID);
        out.EndObject();
    }
    out.EndArray();
    out.Key("eventID");
    out.String(eventID);
    out.Key("nonAgentEntities");
    AppendEntities(out, nonAgentEntities);
    out.Key("score");
    out.BeginObject();
    out.Key("teamA");
    out.Integer(score.teamA);
    out.Key("teamB");
    out.Integer(score.teamB);
    out.EndObject();
    out.Key("timestamp");
    out.String(timestamp);
    out.EndObject();
}

void LinearLogEvent_NoClock::WriteMembers(nlohmann::json& out) const {
    out["actionID"] = actionID;
    out["agentID"] = agentID;
    out["teamID"] = teamID;
    out["wasSuccessful"] = wasSuccessful;
    out["nonAgentEntities"] = EntitiesJson(nonAgentEntities);
    out["agentEntities"] = EntitiesJson(agentEntities);
}

void LinearLogEvent_NoClock::AppendObject(PrettyJsonWriter& out) const {
    out.BeginObject();
    out.Key("actionID");
    out.String(actionID);
    // Keys sort by character code: "agentEntities" goes before "agentID" because 'E' (69) is less
    // than 'I' (73).
    out.Key("agentEntities");
    AppendEntities(out, agentEntities);
    out.Key("agentID");
    out.String(agentID);
    out.Key("eventID");
    out.String(eventID);
    out.Key("nonAgentEntities");
    AppendEntities(out, nonAgentEntities);
    out.Key("teamID");
    out.String(teamID);
    out.Key("timestamp");
    out.String(timestamp);
    out.Key("wasSuccessful");
    out.Bool(wasSuccessful);
    out.EndObject();
}

}  // namespace TARN::Scripts
