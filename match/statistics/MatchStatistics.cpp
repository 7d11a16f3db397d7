/*
 * Counts what each pawn does during a match and turns the counters into logs, analytics events and
 * values of the end-of-match record. The constructor makes one counter record per pawn and
 * subscribes to the match events and the ball's pass report; handlers find the record and raise
 * its counters, and the destructor undoes the subscriptions. Possession gains also feed each
 * side's last holder, used to charge dispossessions, and a log of team A's holders, used to credit
 * assists. Records are told apart by address and logged by index, so the team lists must not be
 * reordered or resized during a match.
 */
#include "match/statistics/MatchStatistics.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/analytics/AAnalyticsController.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/GenomeAttributes.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/json/JsonRecord.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGameState.h"
#include "match/players/PlayerActionsBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/statistics/StatisticExtensions.h"

namespace TARN::Scripts::Statistics {

using Extension::ExtensionMethods;
using TARN::Analytics::AAnalyticsController;

namespace {

constexpr int TOP_ACTIONS = 3;

// Names for log text; a value outside the enumerators also reads TeamNone.
const char* SideName(QEL::AI::Teams::TeamID side) {
    switch (side) {
        case QEL::AI::Teams::TeamID::TeamA:
            return "TeamA";
        case QEL::AI::Teams::TeamID::TeamB:
            return "TeamB";
        case QEL::AI::Teams::TeamID::TeamNone:
            break;
    }
    return "TeamNone";
}

// Fills {0}, {1}, ... of `pattern` with the arguments in order.
std::string Format(std::string pattern, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder is not expanded again and the loop ends. Repeated occurrences of a
        // placeholder are filled too.
        for (auto at = pattern.find(key); at != std::string::npos;
             at = pattern.find(key, at + args[i].size()))
            pattern.replace(at, key.size(), args[i]);
    }
    return pattern;
}

std::string WithoutPrefix(std::string name) {
    static const std::string prefix = "FormAction_";
    // Removes the text wherever it occurs, not just at the start, and searches again from the
    // beginning after each cut. FormAction_InputControlled becomes InputControlled.
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
        name.erase(at, prefix.size());
    return name;
}

nlohmann::ordered_json StatJson(const MatchStatistics::PlayerStat& s) {
    // The ordered variant keeps keys in insertion order, so the log lists the fields as written
    // here.
    nlohmann::ordered_json out;
    out["playerID"] = s.playerID;
    out["TotalShots"] = s.TotalShots;
    out["TotalPasses"] = s.TotalPasses;
    out["SuccessfulShots"] = s.SuccessfulShots;
    out["WalkInGoals"] = s.WalkInGoals;
    out["SuccessfulPasses"] = s.SuccessfulPasses;
    out["NumberOfAssists"] = s.NumberOfAssists;
    out["NumberOfPossessions"] = s.NumberOfPossessions;
    out["NumberOfDispossess"] = s.NumberOfDispossess;
    out["TotalTackles"] = s.TotalTackles;
    out["SuccessfulTackles"] = s.SuccessfulTackles;
    out["TackleDefended"] = s.TackleDefended;
    out["SuperShots"] = s.SuperShots;
    out["Teleports"] = s.Teleports;
    out["ScaleUps"] = s.ScaleUps;
    // Absent data is written as null, so the key is present for every player.
    out["CharacterData"] = s.CharacterData ? TARN::Json::ToJsonValue(*s.CharacterData) : nullptr;
    out["Attributes"] = s.Attributes ? TARN::Json::ToJsonValue(*s.Attributes) : nullptr;
    nlohmann::ordered_json actions = nlohmann::ordered_json::object();
    // The counts come from the live pawn; once it is gone the object stays empty.
    if (const auto* board = s.ActionBlackBoard())
        for (const auto& [name, count] : board->GetSortedActions()) actions[name] = count;
    out["ActionBlackBoard"] = std::move(actions);
    return out;
}

std::string TeamJson(const std::vector<MatchStatistics::PlayerStat>& stats) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& s : stats) list.push_back(StatJson(s));
    // The replace handler substitutes bytes that are not valid UTF-8; the default handler would
    // throw, and one bad name would lose the whole dump.
    return list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// Looked up through the pawn's handle on each call rather than stored, so it turns null when the
// pawn goes, while the counters in the record survive.
const TARN::Player::PlayerActionsBlackboard* MatchStatistics::PlayerStat::ActionBlackBoard() const {
    const PlayerForm* pawn = form.Get();
    return pawn ? &pawn->actionsBlackboard : nullptr;
}

// The callbacks capture this, so the object must stay at one address from here until the
// destructor has removed them.
MatchStatistics::MatchStatistics(GameMode gameMode, std::shared_ptr<TARN::State::TARNGameState> gameState,
                                 TARN::BallLogic::Ball* ball, const std::vector<PlayerForm*>& teamA,
                                 const std::vector<PlayerForm*>& teamB, TARN::Game::GameEvents* events)
    : _gameMode(gameMode), _gameState(std::move(gameState)), _ball(ball), _events(events) {
    for (auto [list, pawns] : {std::pair{&TeamAStats, &teamA}, std::pair{&TeamBStats, &teamB}})
        for (PlayerForm* pawn : *pawns) {
            // Skipped pawns leave no gap: an index into a team list is a position among the
            // non-null pawns, not in the vector passed in.
            if (!pawn) continue;
            PlayerStat stat;
            stat.CharacterData = pawn->vidAdurConfig;
            stat.playerID = pawn->vidAdurConfig ? pawn->vidAdurConfig->id : std::string();
            stat.Attributes = pawn->vidAdurConfig ? pawn->vidAdurConfig->genome : nullptr;
            stat.form = pawn;
            list->push_back(std::move(stat));
        }

    if (events) {
        // The destructor removes these by position, so the order here and the indices 0 to 5 there
        // must be changed together.
        _listeners = {
            events->onPlayerPass.AddListener([this](QELPlayer* p) { OnPlayerPass(p); }),
            events->onPlayerShoot.AddListener([this](QELPlayer* p, bool super) { OnPlayerShoot(p, super); }),
            events->onGoalScored.AddListener([this](TeamID team) { RegisterGoal(team); }),
            events->onPlayerPossession.AddListener([this](QELPlayer* p) { RegisterPossession(p); }),
            events->onPlayerTeleport.AddListener([this](QELPlayer* p) { OnPlayerTeleport(p); }),
            events->onPlayerScaleUp.AddListener([this](QELPlayer* p) { OnPlayerScaleUp(p); }),
        };
        // A new point starts from a reset ball: its first gain takes it from nobody.
        _kickOffListener = events->onReadyForKickoff.AddListener([this] {
            _lastHolderOfSide[0] = nullptr;
            _lastHolderOfSide[1] = nullptr;
        });
    }
    if (ball) {
        // Kept in front of whatever listened before, so both hear every pass.
        _passReceivedBefore = std::move(ball->reports.onPassReceived);
        // This slot takes a single function, unlike the event lists, which is why the earlier one
        // is stored and called by hand.
        ball->reports.onPassReceived = [this](PlayerForm& passer, PlayerForm& receiver) {
            RegisterPassReceived(passer, receiver);
            if (_passReceivedBefore) _passReceivedBefore(passer, receiver);
        };
    }
}

MatchStatistics::~MatchStatistics() {
    // Both handles are checked, since the events or the ball may be destroyed before this object.
    if (TARN::Game::GameEvents* events = _events.Get()) {
        events->onPlayerPass.RemoveListener(_listeners[0]);
        events->onPlayerShoot.RemoveListener(_listeners[1]);
        events->onGoalScored.RemoveListener(_listeners[2]);
        events->onPlayerPossession.RemoveListener(_listeners[3]);
        events->onPlayerTeleport.RemoveListener(_listeners[4]);
        events->onPlayerScaleUp.RemoveListener(_listeners[5]);
        events->onReadyForKickoff.RemoveListener(_kickOffListener);
    }
    // Puts the earlier callback back, which also drops the lambda holding this.
    if (TARN::BallLogic::Ball* ball = _ball.Get())
        ball->reports.onPassReceived = std::move(_passReceivedBefore);
}

// ---------------------------------------------------------------- lookups

MatchStatistics::PlayerStat* MatchStatistics::StatOf(const PlayerForm* form) {
    // Goes through as_const to pick the const overload, since a plain call would recurse into
    // itself. Casting the const away is valid because this object is not const here.
    return const_cast<PlayerStat*>(std::as_const(*this).StatOf(form));
}

const MatchStatistics::PlayerStat* MatchStatistics::StatOf(const PlayerForm* form) const {
    if (!form) return nullptr;
    // The conditional produces a temporary string, whose lifetime the const reference extends to
    // the end of the function.
    const std::string& id = form->vidAdurConfig ? form->vidAdurConfig->id : std::string();
    // The pawn itself first, so two pawns that share an id keep their own counters.
    for (const auto* list : {&TeamAStats, &TeamBStats})
        for (const PlayerStat& stat : *list)
            if (stat.form.Get() == form) return &stat;
    // Falls back to the id, for instance when the record's handle no longer points at this pawn.
    // An empty id matches nothing, else pawns without a config would be taken for one another.
    for (const auto* list : {&TeamAStats, &TeamBStats})
        for (const PlayerStat& stat : *list)
            if (!id.empty() && stat.playerID == id) return &stat;
    return nullptr;
}

MatchStatistics::PlayerStat* MatchStatistics::StatOfPlayer(QELPlayer* player, const PlayerForm* fallback) {
    // The fallback pawn is for events that name no player. A player that is named but found in
    // neither list gives null, not the fallback.
    if (!player) return StatOf(fallback);
    for (auto* list : {&TeamAStats, &TeamBStats})
        for (PlayerStat& stat : *list)
            if (const PlayerForm* pawn = stat.form.Get(); pawn && pawn->Player.Get() == player) return &stat;
    return nullptr;
}

const TARN::Player::PlayerForm* MatchStatistics::Kicker() const {
    // Only the holder may kick, and the kick frees the ball without
    // forgetting who held it last.
    const TARN::BallLogic::Ball* ball = _ball.Get();
    return ball ? ball->lastPossessingPlayer.Get() : nullptr;
}

bool MatchStatistics::IsTeamA(const PlayerStat& stat) const {
    // Decided by address, so stat must be an element of one of the two lists; a copy would read as
    // team B.
    return &stat >= TeamAStats.data() && &stat < TeamAStats.data() + TeamAStats.size();
}

// ---------------------------------------------------------------- counting

void MatchStatistics::OnPlayerShoot(QELPlayer* player, bool isSuperShot) {
    PlayerStat* stat = StatOfPlayer(player, Kicker());
    if (!stat) {
        Engine::Log::Warning("MatchStats.OnPlayerShoot: Couldn't find player stat in the team stats");
        return;
    }
    ++stat->TotalShots;
    // A super shot raises both counters, so SuperShots is a part of TotalShots.
    if (isSuperShot) ++stat->SuperShots;
}

void MatchStatistics::OnPlayerPass(QELPlayer* player) {
    PlayerStat* stat = StatOfPlayer(player, Kicker());
    if (!stat) {
        Engine::Log::Warning("MatchStats.OnPlayerPass: Couldn't find player stat in the team stats");
        return;
    }
    ++stat->TotalPasses;
}

void MatchStatistics::OnPlayerTeleport(QELPlayer* player) {
    // No fallback pawn is given here: who holds the ball says nothing about who teleported, so an
    // event without a player is dropped.
    if (PlayerStat* stat = StatOfPlayer(player, nullptr)) ++stat->Teleports;
}

void MatchStatistics::OnPlayerScaleUp(QELPlayer* player) {
    if (PlayerStat* stat = StatOfPlayer(player, nullptr)) ++stat->ScaleUps;
}

void MatchStatistics::RegisterPassReceived(PlayerForm& sender, PlayerForm& /*receiver*/) {
    // Credits the sender; set against the attempts counted in OnPlayerPass, this gives the failed
    // passes that SendAnalytics derives.
    if (PlayerStat* stat = StatOf(&sender)) ++stat->SuccessfulPasses;
}

void MatchStatistics::RegisterTackle(PlayerForm& offense, PlayerForm& defense, bool wasSuccessful) {
    if (PlayerStat* tackler = StatOf(&offense)) {
        ++tackler->TotalTackles;
        if (wasSuccessful) ++tackler->SuccessfulTackles;
    }
    // Raised whether or not the tackle succeeded, and independently of whether the tackler has a
    // record.
    if (PlayerStat* holder = StatOf(&defense)) ++holder->TackleDefended;
}

void MatchStatistics::RegisterPossession(QELPlayer* player) {
    const TARN::BallLogic::Ball* ball = _ball.Get();
    // The event reports a gain, so the current holder is the fallback here, whereas kicks fall
    // back to the last holder.
    PlayerStat* stat = StatOfPlayer(player, ball ? ball->possessingPlayer.Get() : nullptr);
    if (!stat) return;
    ++stat->NumberOfPossessions;

    // Every gain charges one dispossession to the other side: to its pawn
    // that last had the ball, else (nobody of it had the ball this point)
    // to its pawn nearest to the gainer.
    PlayerForm* gainer = stat->form.Get();
    const bool gainerIsA = IsTeamA(*stat);
    std::vector<PlayerStat>& others = gainerIsA ? TeamBStats : TeamAStats;
    // Slot 0 keeps team A's last holder and slot 1 team B's, so a gain by A reads slot 1 and
    // writes slot 0. If A0 gains, then B1, then A2, the second gain charges A0 and the third
    // charges B1. StatOf returns null for an empty slot, which leads to the distance search.
    PlayerStat* charged = StatOf(_lastHolderOfSide[gainerIsA ? 1 : 0].Get());
    if (!charged && gainer) {
        float nearest = std::numeric_limits<float>::max();
        for (PlayerStat& other : others) {
            const PlayerForm* form = other.form.Get();
            // Pawns already gone cannot be measured; if none is left, nobody is charged.
            if (!form) continue;
            const float d = glm::distance(form->GetTransform()->GetPosition(), gainer->GetTransform()->GetPosition());
            if (d < nearest) {
                nearest = d;
                charged = &other;
            }
        }
    }
    if (charged) ++charged->NumberOfDispossess;
    // Only the gainer's own slot changes, so a second gain in a row by the same side charges the
    // same opposing pawn again.
    _lastHolderOfSide[gainerIsA ? 0 : 1] = gainer;

    // The log holds indices into TeamAStats for an unbroken run of team A gains. A gain by team B
    // empties it, so an assist cannot reach back across a loss of the ball.
    if (IsTeamA(*stat))
        _ballPossessionLog.push_back(static_cast<std::size_t>(stat - TeamAStats.data()));
    else
        _ballPossessionLog.clear();
    Engine::Log::Info("<color=yellow>Current Player Possessing the ball is " + stat->playerID + "</color>");
}

void MatchStatistics::RegisterGoal(TeamID team) {
    try {
        RegisterGoalCounters(team);
    } catch (const std::exception& e) {
        // Reported, never thrown on: the goal's other listeners (the ball,
        // the HUD that restarts play) must still hear it. No stack trace in
        // this build, so the third line is left empty.
        const std::string text = Format("Logic Error when Registering a Goal for team {0}\n{1}\n{2}",
                                        {SideName(team), e.what(), ""});
        // A headless run ends on a logged error; a miscounted goal is not worth that.
        if (_gameMode == GameMode::Gameplay)
            Engine::Log::Exception(text);
        else
            Engine::Log::Warning(text);
    }
    // Own goals and failed counts included.
    if (_gameState) {
        TeamAScore = _gameState->scoreTeamA;
        TeamBScore = _gameState->scoreTeamB;
    }
    Engine::Log::Info(Format("<color=yellow>Team A [{0}] | Team B [{1}]</color>",
                             {std::to_string(TeamAScore), std::to_string(TeamBScore)}));
}

void MatchStatistics::RegisterGoalCounters(TeamID team) {
    const TARN::BallLogic::Ball* ball = _ball.Get();
    // The checks that throw come before the first increment, so a goal that fails here leaves the
    // counters as they were. RegisterGoal catches the exception.
    if (!ball) throw std::runtime_error("the match has no ball");
    const PlayerForm* scorerForm = ball->lastPossessingPlayer.Get();
    if (!scorerForm) throw std::runtime_error("the ball has no last possessing pawn");
    PlayerStat* scorer = StatOf(scorerForm);
    if (!scorer) throw std::runtime_error("the scorer " + scorerForm->GetName() + " has no counter record");
    const TeamID scorerSide = IsTeamA(*scorer) ? TeamID::TeamA : TeamID::TeamB;
    if (scorerSide != team) return;  // an own goal credits nobody

    const std::string open = team == TeamID::TeamA ? "<color=magenta>" : "<color=cyan>";
    const std::string side = SideName(team);
    ++scorer->SuccessfulShots;
    Engine::Log::Info(Format(open + "Goal by player {0} from {1} [total goals: {2}]</color>",
                             {scorer->playerID, side, std::to_string(scorer->SuccessfulShots)}));
    // A kick frees the ball, so a holder at the moment of the goal means it was not shot. Such a
    // goal counts in SuccessfulShots too.
    if (ball->possessingPlayer) {  // it carried the ball in
        ++scorer->WalkInGoals;
        Engine::Log::Info(Format(open + "WalkIn by player {0} from {1} [total walkIns: {2}]</color>",
                                 {scorer->playerID, side, std::to_string(scorer->WalkInGoals)}));
    }
    if (team != TeamID::TeamA) return;  // team B's goals credit no assists

    const auto scorerIndex = static_cast<std::size_t>(scorer - TeamAStats.data());
    // Walks from the newest gain back to the first one by somebody else. With the log 1, 2, 0, 2
    // and scorer 2, the last entry is skipped and pawn 0 gets the assist. Clearing the log
    // afterwards keeps the same gains from earning a second one. A scorer alone in the log earns
    // nobody an assist.
    for (auto it = _ballPossessionLog.rbegin(); it != _ballPossessionLog.rend(); ++it) {
        if (*it == scorerIndex) continue;
        PlayerStat& assistant = TeamAStats[*it];
        ++assistant.NumberOfAssists;
        Engine::Log::Info(Format("<color=magenta>Assist by player {0} from {1} [total assists: {2}]</color>",
                                 {assistant.playerID, side, std::to_string(assistant.NumberOfAssists)}));
        _ballPossessionLog.clear();
        return;
    }
}

// ---------------------------------------------------------------- the end

void MatchStatistics::LogMatchStats() const {
    Engine::Log::Warning(Format("TeamA Score: {0} TeamB Score: {1}",
                                {std::to_string(TeamAScore), std::to_string(TeamBScore)}));
    Engine::Log::Warning("TeamA Stats: \n" + TeamJson(TeamAStats));
    Engine::Log::Warning("TeamB Stats: \n" + TeamJson(TeamBStats));
}

void MatchStatistics::SendAnalytics() const {
    const auto& tournament = TARN::GlobalData::CurrentTournamentData();
    const std::string matchId = tournament ? tournament->id : std::string();
    AAnalyticsController* analytics = AAnalyticsController::Instance();
    for (const auto* list : {&TeamAStats, &TeamBStats})
        for (const PlayerStat& stat : *list) {
            AAnalyticsController::TextParameters text;
            AAnalyticsController::NumberParameters numbers;
            // The lookups are chained through null checks, so a pawn with no config, blend or
            // skill still sends the skill keys, with an empty name and level 0.
            const TARN::DudAzezIkillsBlend* skills =
                stat.CharacterData ? stat.CharacterData->skills.get() : nullptr;
            const TARN::DudAzezIkill* skill1 = skills ? skills->skill1.get() : nullptr;
            const TARN::DudAzezIkill* skill2 = skills ? skills->skill2.get() : nullptr;
            // Copied, so a pawn without attributes reports default-constructed values instead of
            // being left out.
            const TARN::GenomeAttributes genome =
                stat.Attributes ? *stat.Attributes : TARN::GenomeAttributes{};

            text.emplace_back("MatchId", matchId);
            text.emplace_back("Skill1", skill1 ? TARN::GlobalData::GetSkillName(skill1->id) : std::string());
            text.emplace_back("Skill2", skill2 ? TARN::GlobalData::GetSkillName(skill2->id) : std::string());

            numbers.emplace_back("Skill1Level", skill1 ? skill1->level : 0);
            numbers.emplace_back("Skill2Level", skill2 ? skill2->level : 0);
            numbers.emplace_back("SkillBlend", skills ? skills->blend : 0.0f);
            numbers.emplace_back("AccuracyAttribute", genome.accuracy);
            numbers.emplace_back("PowerAttribute", genome.power);
            numbers.emplace_back("SkillAttribute", genome.skill);
            numbers.emplace_back("StaminaAttribute", genome.stamina);
            numbers.emplace_back("SpeedAttribute", genome.speed);
            numbers.emplace_back("TemperamentalAttribute", genome.temperamental);
            numbers.emplace_back("SuccessfulPasses", stat.SuccessfulPasses);
            // Attempts minus successes: 7 passes with 5 received give 2 failed.
            numbers.emplace_back("FailedPasses", stat.TotalPasses - stat.SuccessfulPasses);
            numbers.emplace_back("SuccessfulShots", stat.SuccessfulShots);
            numbers.emplace_back("FailedShots", stat.TotalShots - stat.SuccessfulShots);
            numbers.emplace_back("TotalTackles", stat.TotalTackles);
            numbers.emplace_back("SuccessfulTackles", stat.SuccessfulTackles);
            numbers.emplace_back("NumberOfPossessions", stat.NumberOfPossessions);

            const auto* board = stat.ActionBlackBoard();
            const auto sorted =
                board ? board->GetSortedActions() : std::vector<std::pair<std::string, int>>{};
            // Three entries are enough; with fewer, no TopAction key is sent at all, and the other
            // values still go out. The keys count from 1 while the list counts from 0.
            if (sorted.size() >= TOP_ACTIONS) {
                for (int i = 0; i < TOP_ACTIONS; ++i)
                    text.emplace_back("TopAction" + std::to_string(i + 1), WithoutPrefix(sorted[i].first));
                for (int i = 0; i < TOP_ACTIONS; ++i)
                    numbers.emplace_back("TopAction" + std::to_string(i + 1) + "Count", sorted[i].second);
            } else {
                Engine::Log::Warning(
                    "MatchStatistics:SendAnalytics. PlayerActionCountMap didn't have more than 3 actions.");
            }

            // The back end drops both while the user has not allowed tracking.
            if (analytics) {
                analytics->SendVidAdurPerformanceEvent(text);
                analytics->SendVidAdurPerformanceEvent(numbers);
            }
        }
}

// ---------------------------------------------------------------- the record's values

StatisticResult MatchStatistics::GetTeamStatistic(TeamAfterMatch statistic, TeamID side) const {
    const bool a = side == TeamID::TeamA;
    const std::vector<PlayerStat>& stats = a ? TeamAStats : TeamBStats;
    // Adds one value over the side's records. An empty side gives 0, a real answer and distinct
    // from the empty result of the default case.
    auto sum = [&stats](auto get) {
        float total = 0.0f;
        for (const PlayerStat& s : stats) total += static_cast<float>(get(s));
        return total;
    };
    switch (statistic) {
        case TeamAfterMatch::Goals:
            // The larger of the match score and the credited goals. Own goals credit nobody, so a
            // score of 3 with one own goal has 2 credited goals and reads 3.
            return StatisticResult(std::max(static_cast<float>(a ? TeamAScore : TeamBScore),
                                            sum([](const PlayerStat& s) { return s.SuccessfulShots; })));
        case TeamAfterMatch::TacklesAmount:
            return StatisticResult(sum([](const PlayerStat& s) { return s.TotalTackles; }));
        case TeamAfterMatch::PossessionPercentage: {
            // 0 for both sides when nobody ever held the ball. The share is
            // taken before scaling, so a side that always held it reads
            // exactly 100.
            const TARN::BallLogic::Ball* ball = _ball.Get();
            const float total = ball ? ball->TotalTimeBallPossessed() : 0.0f;
            if (total <= 0.0f) return StatisticResult(0.0f);
            // The ball is known to be non-null from here, since a null one made total 0 and
            // returned above. An own time of 30 out of 40 gives 0.75 and so reads 75.
            const float own = a ? ball->TimePossessionTeamA : ball->TimePossessionTeamB;
            return StatisticResult(own / total * 100.0f);
        }
        case TeamAfterMatch::TotalPasses:
            return StatisticResult(sum([](const PlayerStat& s) { return s.TotalPasses; }));
        case TeamAfterMatch::ShotsOnTarget:
            return StatisticResult(sum([](const PlayerStat& s) { return s.TotalShots; }));
        case TeamAfterMatch::PowerUpsUsed:
            // Two super shots, one teleport and three scale-ups read 6.
            return StatisticResult(
                sum([](const PlayerStat& s) { return s.SuperShots + s.Teleports + s.ScaleUps; }));
        case TeamAfterMatch::TimeOnTeamField:
            return StatisticResult(sum([](const PlayerStat& s) {
                // A pawn that is gone adds 0, since its time lives in the pawn and not in the
                // record.
                const PlayerForm* pawn = s.form.Get();
                return pawn ? pawn->TimeElapsedInTeamZone : 0.0f;
            }));
        default:
            return StatisticResult();
    }
}

StatisticResult MatchStatistics::GetIndividualStatistic(const std::string& playerID,
                                                        IndividualAfterMatch statistic, TeamID side) const {
    const std::vector<PlayerStat>& stats = side == TeamID::TeamA ? TeamAStats : TeamBStats;
    auto byId = [&playerID](const PlayerStat& s) { return s.playerID == playerID; };
    // The getters used with this one dereference the pawn, so records whose pawn is gone must be
    // ruled out first. The plain counters live in the record and need only the id.
    auto pawnById = [&playerID](const PlayerStat& s) { return s.playerID == playerID && s.form; };
    // Takes a pointer to member, so one lambda serves each of the integer counters.
    auto counter = [&](std::int32_t PlayerStat::*field) {
        return ExtensionMethods::GetStatisticResult(stats, byId,
                                                    [field](const PlayerStat& s) { return s.*field; });
    };
    switch (statistic) {
        case IndividualAfterMatch::Goals:
            return counter(&PlayerStat::SuccessfulShots);
        case IndividualAfterMatch::Assists:
            return counter(&PlayerStat::NumberOfAssists);
        case IndividualAfterMatch::BallPossession:
            // The number of gains, not a time or a share like the team's percentage.
            return counter(&PlayerStat::NumberOfPossessions);
        case IndividualAfterMatch::Dispossessed:
            return counter(&PlayerStat::NumberOfDispossess);
        // The team statistic of that name counts every tackle; this one the won ones.
        case IndividualAfterMatch::TacklesAmount:
            return counter(&PlayerStat::SuccessfulTackles);
        case IndividualAfterMatch::TotalPasses:
            return counter(&PlayerStat::TotalPasses);
        case IndividualAfterMatch::ShotsOnTarget:
            return counter(&PlayerStat::TotalShots);
        case IndividualAfterMatch::SuccessfulPasses:
            return counter(&PlayerStat::SuccessfulPasses);
        case IndividualAfterMatch::Teleports:
            return counter(&PlayerStat::Teleports);
        case IndividualAfterMatch::ScaleUps:
            return counter(&PlayerStat::ScaleUps);
        case IndividualAfterMatch::SuperShoots:
            return counter(&PlayerStat::SuperShots);
        case IndividualAfterMatch::BlendingStrategy:
            // Carries the blend itself, not a number; a pawn without a config yields null.
            return ExtensionMethods::GetStatisticResult(stats, pawnById, [](const PlayerStat& s) {
                return s.form->vidAdurConfig ? s.form->vidAdurConfig->skills : nullptr;
            });
        case IndividualAfterMatch::DistanceCovered:
            return ExtensionMethods::GetStatisticResult(
                stats, pawnById, [](const PlayerStat& s) { return s.form->DistanceTraveled; });
        case IndividualAfterMatch::TimeOnTeamField:
            return ExtensionMethods::GetStatisticResult(
                stats, pawnById, [](const PlayerStat& s) { return s.form->TimeElapsedInTeamZone; });
        default:
            return StatisticResult();
    }
}

}  // namespace TARN::Scripts::Statistics
