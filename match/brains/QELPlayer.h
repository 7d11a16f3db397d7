#pragma once
// The AI player behind one pawn: its id and side, and its brains, one per
// equipped skill. In a player's match both brains decide; in training and
// evaluation runs Brain2's object is switched off and only Brain1 decides
// (its settings are the run's `trainingConfig`).
//
// The brains are the first two QELBrain objects among the player's
// children; a player made without them gets two child objects "Brain1" and
// "Brain2", each with a TARNBrain, at creation.
//
// The reward shortcuts below give Brain1 one named reward each (counted
// only while a trainer is connected).
//
// Main thread only.
#include <memory>
#include <string>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "match/brains/QELBrain.h"
#include "match/config/AgentConfig.h"
#include "match/game/GameMode.h"
#include "match/game/TeamID.h"

namespace QEL::AI::Player {

class QELPlayer : public QEL::Core::CoreBehaviour {
public:
    using BrainMode = QEL::AI::Brain::QELBrain::BrainMode;

    void Initialize(const std::string& vidAdurId, QEL::AI::Teams::TeamID teamID);
    // Loads the policy of `config` (DataUtils::GetModel; its errors pass
    // through) and binds Brain1 to it; `trainingConfig` becomes `config`.
    void InitAgent1(const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                    QEL::AI::Game::GameMode gameMode);
    // The same for Brain2, leaving `trainingConfig` alone.
    void InitAgent2(const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                    QEL::AI::Game::GameMode gameMode);
    void DisableBrain2();
    // Finds (or makes) the two brains; also run at creation.
    void EnsureBrains();

    void ApplyIncentive_AgentPossession5() { Reward("agentPossession5"); }
    void ApplyIncentive_TeamPossession5() { Reward("teamPossession5"); }
    void ApplyIncentive_TeamPossession10() { Reward("teamPossession10"); }
    void ApplyIncentive_TeamGoal() { Reward("onTeamGoal"); }
    void ApplyIncentive_OpponentGoal() { Reward("onOpponentGoal"); }
    void ApplyIncentive_BallInTeamSide10() { Reward("ballInTeamSide10"); }
    void ApplyIncentive_BallInOppSide10() { Reward("ballInOppSide10"); }
    void ApplyIncentive_TeamLostPossession() { Reward("teamLostPossession"); }
    void ApplyIncentive_BlockOpponentShoot() { Reward("oppTeamShotBlocked"); }
    void ApplyIncentive_BlockTeammateShoot() { Reward("selfTeamShotBlocked"); }
    void ApplyIncentive_BallPossession() { Reward("onBallPossessed"); }
    void ApplyIncentive_BallPossessionBeforeZoneTimer() { Reward("onBallPossessedWithinTimer"); }
    void ApplyIncentive_PositionDefensive() { Reward("onPositionDefensive"); }
    void ApplyIncentive_PositionOffensive() { Reward("onPositionOffensive"); }
    void ApplyIncentive_PositionCentral() { Reward("onPositionCentral"); }
    void ApplyIncentive_OnSelfGoal() { Reward("onSelfGoal"); }
    void ApplyIncentive_OnLowSpread() { Reward("onLowSpread"); }
    void ApplyIncentive_OnHighSpread() { Reward("onHighSpread"); }

    QEL::AI::Teams::TeamID TeamID = QEL::AI::Teams::TeamID::TeamNone;
    Engine::Ref<QEL::AI::Brain::QELBrain> Brain1;
    Engine::Ref<QEL::AI::Brain::QELBrain> Brain2;
    std::string vidAdurId;
    bool isInitialized = false;
    QEL::AI::Training::Config::AgentConfig trainingConfig;  // Brain1's settings

    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("Brain1", &QELPlayer::Brain1).Field("Brain2", &QELPlayer::Brain2);
    }

protected:
    void InitializeDependencies() override;
    void OnDestroyed() override;

private:
    void Reward(const char* name);
    static void InitAgent(QELPlayer& player, QEL::AI::Brain::QELBrain* brain,
                          const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                          QEL::AI::Game::GameMode gameMode, const char* which);
};

}  // namespace QEL::AI::Player
