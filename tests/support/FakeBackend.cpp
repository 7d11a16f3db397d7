/*
 * Answers the game client's requests from one JSON state guarded by one mutex. The server hands
 * requests to Handle, which gives a queued failure first and otherwise reads or changes the state;
 * the public setters and getters work on the same state from the test's side. Getters return
 * copies, so a test can inspect them without holding the lock.
 */
#include "tests/support/FakeBackend.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace TestSupport {

using nlohmann::json;

struct FakeBackend::State {
    // Guards all the fields below. It is not recursive, so code that holds it must not call the
    // public methods that lock.
    mutable std::mutex mutex;
    json profile = json::object();
    std::vector<std::string> teamIds;
    json seasons = json::array();
    json skills = json::array();
    json inventory = json::array();
    json statistics = json::array();
    std::string battlePassId;
    json battlePassData = json::object();
    std::map<std::string, std::vector<ScriptedResponse>> failures;  // "METHOD path" -> answers still to give

    // The caller must hold the mutex. The result is a copy, so changing it does not change the
    // roster; an unknown id gives JSON null. The profile must be a JSON object, as value() throws
    // on other types.
    json FindCharacter(const std::string& id) const {
        for (const auto& character : profile.value("characters", json::array()))
            if (character.value("id", "") == id) return character;
        return nullptr;
    }
};

namespace {

ScriptedResponse Json(const json& body) { return ScriptedResponse::Ok(body.dump()); }

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// The state is declared before the server, so it exists before the handler is set and is destroyed
// after the server.
FakeBackend::FakeBackend() : _state(std::make_unique<State>()) {
    _server.SetFallback([this](const RecordedRequest& request) { return Handle(request); });
}

// Defined here because unique_ptr needs the complete State type to delete it.
FakeBackend::~FakeBackend() = default;

void FakeBackend::SetProfile(json profile, std::vector<std::string> teamIds) {
    // Both parts change under one lock, so no request sees the new roster with the old line-up.
    // Ids are not checked here; one that is not in the roster is sent as null in "team".
    std::lock_guard lock(_state->mutex);
    _state->profile = std::move(profile);
    _state->teamIds = std::move(teamIds);
}

json FakeBackend::Profile() const {
    std::lock_guard lock(_state->mutex);
    return _state->profile;
}

std::vector<std::string> FakeBackend::TeamIds() const {
    std::lock_guard lock(_state->mutex);
    return _state->teamIds;
}

json FakeBackend::Character(const std::string& id) const {
    std::lock_guard lock(_state->mutex);
    return _state->FindCharacter(id);
}

void FakeBackend::SetSeasons(json seasons) {
    std::lock_guard lock(_state->mutex);
    _state->seasons = std::move(seasons);
}

void FakeBackend::SetSkills(json skills) {
    std::lock_guard lock(_state->mutex);
    _state->skills = std::move(skills);
}

void FakeBackend::SetInventory(json items) {
    std::lock_guard lock(_state->mutex);
    _state->inventory = std::move(items);
}

void FakeBackend::SetStatistics(json individualStatistics) {
    std::lock_guard lock(_state->mutex);
    _state->statistics = std::move(individualStatistics);
}

json FakeBackend::Statistics() const {
    std::lock_guard lock(_state->mutex);
    return _state->statistics;
}

void FakeBackend::SetBattlePassId(std::string id) {
    std::lock_guard lock(_state->mutex);
    _state->battlePassId = std::move(id);
}

void FakeBackend::SetBattlePassData(json data) {
    std::lock_guard lock(_state->mutex);
    _state->battlePassData = std::move(data);
}

void FakeBackend::FailNext(std::string method, std::string path, ScriptedResponse answer, int count) {
    std::lock_guard lock(_state->mutex);
    auto& answers = _state->failures[method + " " + path];
    // Answers are appended, so calls add up: one 500 and then two 503 give 500, 503, 503 and then
    // the real answer. A negative count adds nothing.
    answers.insert(answers.end(), static_cast<std::size_t>(std::max(count, 0)), answer);
}

ScriptedResponse FakeBackend::Handle(const RecordedRequest& request) {
    // Held for the whole request, so requests are handled one at a time and each sees a consistent
    // state.
    std::lock_guard lock(_state->mutex);
    State& s = *_state;
    const std::string& path = request.path;
    const std::string& method = request.method;

    // Checked before the endpoints, so a scripted failure leaves the state as it was. The key must
    // match the whole path, and a used-up queue stays in the map as an empty list.
    if (auto it = s.failures.find(method + " " + path); it != s.failures.end() && !it->second.empty()) {
        ScriptedResponse answer = it->second.front();
        it->second.erase(it->second.begin());
        return answer;
    }

    // Whatever follows "/profile/" is ignored: each season gets the same profile.
    if (method == "GET" && StartsWith(path, "/profile/")) {
        json profile = s.profile;
        json team = json::array();
        // The line-up is looked up at answer time, so skills saved by a PUT show in "team" as well
        // as in "characters".
        for (const auto& id : s.teamIds) team.push_back(s.FindCharacter(id));
        profile["team"] = std::move(team);
        return Json(profile);
    }
    if (method == "POST" && path == "/team") {
        // With exceptions off, bad JSON gives a discarded value, which is not an object and so
        // ends in the 400 below.
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("team") || !body["team"].is_array())
            return ScriptedResponse::Status(400, R"({"message":"team expected"})");
        // Ids are collected first and stored only when all are known, so a refused upload keeps
        // the old line-up. An empty list is accepted and clears it; length and duplicates are not
        // checked.
        std::vector<std::string> ids;
        for (const auto& id : body["team"]) {
            if (!id.is_string() || s.FindCharacter(id.get<std::string>()).is_null())
                return ScriptedResponse::Status(400, R"({"message":"unknown character"})");
            ids.push_back(id.get<std::string>());
        }
        s.teamIds = std::move(ids);
        return Json(json::object());
    }
    if (method == "GET" && path == "/seasons") return Json({{"seasons", s.seasons}});
    if (method == "GET" && path == "/skills") return Json(s.skills);
    if (method == "PUT" && StartsWith(path, "/skills/")) {
        const std::string id = path.substr(std::string_view("/skills/").size());
        const json blend = json::parse(request.body, nullptr, false);
        if (!blend.is_object()) return ScriptedResponse::Status(400, R"({"message":"blend expected"})");
        // Iterates by reference into the stored profile; FindCharacter would give a copy and the
        // change would be lost.
        for (auto& character : s.profile["characters"]) {
            if (character.value("id", "") != id) continue;
            // Replaces the whole "skills" object, so a key left out of the request is gone
            // afterwards.
            character["skills"] = blend;
            return Json(blend);
        }
        return ScriptedResponse::Status(404, R"({"message":"unknown character"})");
    }
    if (method == "GET" && path == "/characters/inventory") return Json({{"inventory", s.inventory}});
    if (method == "GET" && path == "/characters/statistics") {
        json answer = {{"id", nullptr}};
        // A null list leaves the key out, while an empty array is sent as an empty list.
        if (!s.statistics.is_null()) answer["individualStatistics"] = s.statistics;
        return Json(answer);
    }
    if (method == "PUT" && path == "/characters/statistics") {
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("individualStatistics"))
            return ScriptedResponse::Status(400, R"({"message":"statistics expected"})");
        s.statistics = body["individualStatistics"];
        return Json(json::object());
    }
    if (method == "GET" && path == "/battlepass") {
        json answer = json::object();
        // Without a pass the answer is 200 with {}, not 404.
        if (!s.battlePassId.empty()) answer = {{"id", s.battlePassId}, {"name", "Pass"}};
        return Json(answer);
    }
    // The two routes below exist only while a pass id is set, and only for that id; otherwise they
    // fall through to the 404. A mission post is acknowledged but changes nothing.
    if (!s.battlePassId.empty() && path == "/battlepass/" + s.battlePassId + "/user" && method == "GET")
        return Json(s.battlePassData);
    if (!s.battlePassId.empty() && path == "/battlepass/" + s.battlePassId + "/mission" && method == "POST")
        return Json(json::object());
    return ScriptedResponse::Status(404, R"({"message":"Not Found"})");
}

FakeBackend::Seed FakeBackend::DefaultSeed() {
    Seed seed;
    json characters = json::array();
    // i = 1 gives "c1" with "Head_01". The explicit json::array keeps the single unlocked skill a
    // list of one object.
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "c" + std::to_string(i);
        characters.push_back({{"id", id},
                              {"headName", "Head_0" + std::to_string(i)},
                              {"skills", {{"blend", 0.5}, {"skill1", {{"id", "s1"}, {"level", 1}}}, {"skill2", {{"id", "s2"}, {"level", 1}}}}},
                              {"unlockedSkills", json::array({{{"id", "s1"}, {"level", 1}}})}});
    }
    seed.profile = {{"id", "user-1"}, {"username", "Tester"}, {"country", "URU"}, {"coins", 120},
                    {"characters", characters}};
    seed.teamIds = {"c1", "c2", "c3"};
    seed.seasons = json::array({
        {{"seasonId", "global"}, {"name", "TARNDefaultSeason"}, {"leadTime", 0}},
        {{"seasonId", "vantor"}, {"name", "Vantor"}, {"leadTime", 1}, {"startDate", 1000}, {"endDate", 4102444800}},
    });
    seed.skills = json::array({{{"id", "s1"}, {"displayName", "Striker"}}, {{"id", "s2"}, {"displayName", "Keeper"}}});
    seed.inventory = json::array({{{"id", "item-1"}, {"name", "Cap"}}});
    return seed;
}

// Each setter locks on its own, so apply the seed before requests start. Statistics, battle pass
// and queued failures are left as they are.
void FakeBackend::Seed::ApplyTo(FakeBackend& backend) const {
    backend.SetProfile(profile, teamIds);
    backend.SetSeasons(seasons);
    backend.SetSkills(skills);
    backend.SetInventory(inventory);
}

}  // namespace TestSupport
