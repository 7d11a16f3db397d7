#pragma once
// The counters of one match, per pawn: shots, passes, goals, assists,
// possessions, tackles and super powers. The match creates it once its teams
// are set up; from then on it listens to the match's events and is told of
// received passes (by the ball) and of tackles (by the tackle action). At the
// end the match logs the counters and sends one pair of "Performance"
// analytics events per pawn, and the end-of-match record reads its values
// through the match's statistic tracker (GetTeamStatistic,
// GetIndividualStatistic below).
//
// A pawn is found by its VurAvur id, team A's list first. The events name
// the acting pawn by its player; a pawn whose player is not bound (a tool or
// a test driving bare pawns) is named by the ball: the kicker of a pass or
// shot is its last holder, the pawn that took it its holder.
//
// Dispossessions: a gain of the ball charges the pawn that held it before
// when that pawn is of the other side (an interception, a steal, a saved
// shot); a gain from a teammate or the first touch after a kick-off charges
// nobody.
//
// Main thread only; the counters only grow.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "match/game/GameMode.h"
#include "match/game/TeamID.h"
#include "match/statistics/StatisticResult.h"
#include "match/statistics/StatisticSelectors.h"

namespace QEL::AI::Player {
class QELPlayer;
}
namespace TARN {
struct CharacterData;
struct GenomeAttributes;
}  // namespace TARN
namespace TARN::BallLogic {
class Ball;
}
namespace TARN::Game {
class GameEvents;
}
namespace TARN::Player {
class PlayerForm;
class PlayerActionsBlackboard;
}  // namespace TARN::Player
namespace TARN::State {
class TARNGameState;
}

namespace TARN::Scripts::Statistics {

class MatchStatistics {
public:
    using TeamID = QEL::AI::Teams::TeamID;
    using GameMode = QEL::AI::Game::GameMode;
    using PlayerForm = TARN::Player::PlayerForm;
    using QELPlayer = QEL::AI::Player::QELPlayer;

    // The counters of one pawn; all start at 0.
    struct PlayerStat {
        std::string playerID;               // the VurAvur id
        std::int32_t TotalShots = 0;        // shots and super shots
        std::int32_t TotalPasses = 0;       // passes started
        std::int32_t SuccessfulShots = 0;   // goals for its own side
        std::int32_t WalkInGoals = 0;       // goals scored while it still held the ball
        std::int32_t SuccessfulPasses = 0;  // passes that reached a teammate (or itself)
        std::int32_t NumberOfAssists = 0;
        std::int32_t NumberOfPossessions = 0;  // times it gained the ball
        std::int32_t NumberOfDispossess = 0;   // times the other side took the ball from it
        std::int32_t TotalTackles = 0;         // tackles it attempted
        std::int32_t SuccessfulTackles = 0;    // tackles that won the ball
        std::int32_t TackleDefended = 0;       // tackles attempted against it
        std::int32_t SuperShots = 0;
        std::int32_t Teleports = 0;
        std::int32_t ScaleUps = 0;
        std::shared_ptr<TARN::CharacterData> CharacterData;  // the record the pawn plays with
        std::shared_ptr<TARN::GenomeAttributes> Attributes;  // the genome it plays with; may be null
        Engine::Ref<PlayerForm> form;                        // the pawn; null once it is gone

        // The pawn's action start counts; null once the pawn is gone.
        const TARN::Player::PlayerActionsBlackboard* ActionBlackBoard() const;
    };

    // One counter record per pawn (team A's list, then team B's) and the
    // listeners on `events` and the ball's received passes.
    MatchStatistics(GameMode gameMode, std::shared_ptr<TARN::State::TARNGameState> gameState,
                    TARN::BallLogic::Ball* ball, const std::vector<PlayerForm*>& teamA,
                    const std::vector<PlayerForm*>& teamB, TARN::Game::GameEvents* events);
    ~MatchStatistics();
    MatchStatistics(const MatchStatistics&) = delete;
    MatchStatistics& operator=(const MatchStatistics&) = delete;

    // --- the match's events ---
    void OnPlayerShoot(QELPlayer* player, bool isSuperShot);
    void OnPlayerPass(QELPlayer* player);
    void OnPlayerTeleport(QELPlayer* player);
    void OnPlayerScaleUp(QELPlayer* player);
    void RegisterPossession(QELPlayer* player);
    // After the match has counted the goal of `team` (the scoring side).
    void RegisterGoal(TeamID team);

    // --- told directly ---
    // A pass of `sender` reached its own side.
    void RegisterPassReceived(PlayerForm& sender, PlayerForm& receiver);
    // `offense` tackled the ball holder `defense` (a lost tackle too).
    void RegisterTackle(PlayerForm& offense, PlayerForm& defense, bool wasSuccessful);

    // --- at the end ---
    // The score and both teams' counters as warnings.
    void LogMatchStats() const;
    // Two "Performance" events per pawn, team A's first (see the .cpp).
    void SendAnalytics() const;

    // The values of the end-of-match record for a side (TeamA: team A's
    // counters and pawns, else team B's). A statistic without a value here
    // gives an empty result.
    StatisticResult GetTeamStatistic(TeamAfterMatch statistic, TeamID side) const;
    StatisticResult GetIndividualStatistic(const std::string& playerID, IndividualAfterMatch statistic,
                                           TeamID side) const;

    // The record of `form`, team A's first; null when it is not in the match.
    PlayerStat* StatOf(const PlayerForm* form);
    const PlayerStat* StatOf(const PlayerForm* form) const;

    std::vector<PlayerStat> TeamAStats;
    std::vector<PlayerStat> TeamBStats;
    std::int32_t TeamAScore = 0;  // copies of the score, refreshed on every goal
    std::int32_t TeamBScore = 0;

private:
    // The pawn of `player`; `fallback` when the player is not bound.
    PlayerStat* StatOfPlayer(QELPlayer* player, const PlayerForm* fallback);
    // The pawn that kicked the ball just now.
    const PlayerForm* Kicker() const;
    bool IsTeamA(const PlayerStat& stat) const;
    void RegisterGoalCounters(TeamID team);

    GameMode _gameMode;
    std::shared_ptr<TARN::State::TARNGameState> _gameState;
    Engine::Ref<TARN::BallLogic::Ball> _ball;
    Engine::Ref<TARN::Game::GameEvents> _events;
    // Team A's ball gains since team B last gained the ball or a team-A
    // assist was counted, oldest first (indices into TeamAStats).
    std::vector<std::size_t> _ballPossessionLog;
    // The last pawn of each side (A, B) that gained the ball: the one a gain
    // of the other side charges with a dispossession.
    Engine::Ref<PlayerForm> _lastHolderOfSide[2];
    std::vector<std::uint64_t> _listeners;  // on the match's events, in the constructor's order
    // What listened to the ball's received passes before; put back when this goes.
    std::function<void(PlayerForm&, PlayerForm&)> _passReceivedBefore;
    std::uint64_t _kickOffListener = 0;
};

}  // namespace TARN::Scripts::Statistics
