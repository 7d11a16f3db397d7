#pragma once
// A stateful fake of the game backend on a LoopbackServer (127.0.0.1, a free
// port): the signed-in user's profile with roster and line-up, the seasons,
// the skill catalogue, the free inventory, career statistics and the battle
// pass. Requests change the state the way the real backend does (a team
// upload replaces the line-up, a statistics save replaces the career list,
// equipping skills changes the character), so a test can check the outcome
// on the server side as well as in the client.
//
// State is JSON in the wire format. Tests set it before the requests and
// read it afterwards; handlers run on server threads, so every access locks.
//
// Failures are scripted per "METHOD path": the next n requests to it get the
// scripted answer instead of the real one. The client's transport makes up
// to three attempts per request, so failing a whole request takes
// kAttemptsPerRequest answers.
//
// Endpoints: GET /profile/<season>, POST /team, GET /seasons, GET /skills,
// PUT /skills/<character>, GET /characters/inventory,
// GET|PUT /characters/statistics, GET /battlepass, GET /battlepass/<id>/user,
// POST /battlepass/<id>/mission. Anything else answers 404.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackServer.h"

namespace TestSupport {

class FakeBackend {
public:
    static constexpr int kAttemptsPerRequest = 3;

    FakeBackend();
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    std::string BaseUrl() const { return _server.BaseUrl(); }
    LoopbackServer& Server() { return _server; }

    // The profile as GET /profile answers it, minus "team": the line-up is
    // kept as character ids and sent as the roster's characters.
    void SetProfile(nlohmann::json profile, std::vector<std::string> teamIds);
    nlohmann::json Profile() const;
    std::vector<std::string> TeamIds() const;
    // A character of the roster, null when there is none.
    nlohmann::json Character(const std::string& id) const;

    void SetSeasons(nlohmann::json seasons);                 // the "seasons" array
    void SetSkills(nlohmann::json skills);                   // the catalogue array
    void SetInventory(nlohmann::json items);                 // the "inventory" array
    void SetStatistics(nlohmann::json individualStatistics); // null: answered without the list
    nlohmann::json Statistics() const;                       // as last saved
    void SetBattlePassId(std::string id);                    // "" = no pass
    void SetBattlePassData(nlohmann::json data);

    // The next `count` requests to method + path (no query) answer `answer`.
    void FailNext(std::string method, std::string path, ScriptedResponse answer, int count = kAttemptsPerRequest);

    std::vector<RecordedRequest> RequestsTo(std::string_view path) const { return _server.RequestsTo(path); }
    std::size_t CountTo(std::string_view path) const { return _server.CountTo(path); }

    // A small consistent account: four characters "c1".."c4" in the roster
    // (each with one unlocked skill), "c1".."c3" in the line-up, the global
    // and one running season, two skills, one free item.
    struct Seed;
    static Seed DefaultSeed();

private:
    struct State;
    ScriptedResponse Handle(const RecordedRequest& request);

    std::unique_ptr<State> _state;
    LoopbackServer _server;
};

// What DefaultSeed gives, so tests can build on it.
struct FakeBackend::Seed {
    nlohmann::json profile;
    std::vector<std::string> teamIds;
    nlohmann::json seasons;
    nlohmann::json skills;
    nlohmann::json inventory;

    void ApplyTo(FakeBackend& backend) const;
};

}  // namespace TestSupport
