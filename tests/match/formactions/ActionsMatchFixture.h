#pragma once
// A whole match (real content, arena, influence map and physics) whose pawns
// run a test-made catalogue of the general, shot and super-power actions:
// one fresh archetype per kind, enabled, interruptible, open to knock-downs
// and catching, with no conditions, so each test starts the kind it wants
// with ChangeToAction and changes the archetype's values first when it
// needs to. The match is initialised for an evaluation run (a subclass may
// pick another mode) and not started:
// tests place the pawns and the ball themselves, and set it running when
// the pawns should move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/influence/InfluenceMapSeams.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/FormActionsList.h"
#include "match/players/formactions/general/FormAction_ChasePlayerWithBall.h"
#include "match/players/formactions/general/FormAction_ClearBall.h"
#include "match/players/formactions/general/FormAction_Debunch.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/players/formactions/general/FormAction_KickOff.h"
#include "match/players/formactions/general/FormAction_KnockedDown.h"
#include "match/players/formactions/general/FormAction_StandStill.h"
#include "match/players/formactions/general/FormAction_StandingMiniStun.h"
#include "match/players/formactions/shot/FormAction_RicochetShot.h"
#include "match/players/formactions/shot/FormAction_Shoot.h"
#include "match/players/formactions/shot/FormAction_SuperShot.h"
#include "match/players/formactions/shot/FormAction_SuperSize.h"
#include "match/players/formactions/shot/FormAction_SuperTeleport.h"
#include "match/players/formactions/shot/FormAction_Tackle.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

namespace FormActionTests {

using namespace TARN::Player::Actions;
using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;

class ActionsMatchFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        _pawnSeams = PlayerForm::seams;
        _actionSeams = FormAction::seams;
        TARN::Game::RegisterMatchTypes();  // every type the shipped match template names
        FormActionsController::InstallPawnSeams(PlayerForm::seams);
        TARN::CommonAI::InstallInfluenceMapSeams(TARNGame::seams, PlayerForm::seams);
        FormAction::seams.logActionRecord = [this](PlayerForm& form, const ActionRecord& record) {
            records.push_back({&form, record});
        };

        Name(idle, "FormAction_Idle");
        Name(standStill, "FormAction_StandStill");
        Name(kickOff, "FormAction_KickOff");
        Name(knockedDown, "FormAction_KnockedDown");
        Name(stun, "FormAction_StandingMiniStun");
        Name(clearBall, "FormAction_ClearBall");
        Name(debunch, "FormAction_Debunch");
        Name(chase, "FormAction_ChasePlayerWithBall");
        Name(shoot, "FormAction_Shoot");
        Name(ricochetShot, "FormAction_RicochetShot");
        Name(superShot, "FormAction_SuperShot");
        Name(superSize, "FormAction_SuperSize");
        Name(superTeleport, "FormAction_SuperTeleport");
        Name(tackle, "FormAction_Tackle");
        list.actions = {&idle,      &standStill, &kickOff,       &knockedDown, &stun,
                        &clearBall, &debunch,    &chase,         &shoot,       &ricochetShot,
                        &superShot, &superSize,  &superTeleport, &tackle};

        game = MakeMatch(MatchMode());
        ASSERT_NE(game, nullptr);
        ball = game->ball();
        settings = QEL::AI::Training::Config::Configs::Get<TARN::Config::GameplaySettings>();
        ASSERT_NE(settings, nullptr);
        for (PlayerForm* form : game->activeForms) {
            auto* controller = Controller(*form);
            ASSERT_NE(controller, nullptr);
            controller->SetActionArchetypes(&list);
            controller->Initialize(*form);
        }
        // Everyone off the pitch's middle until a test places them.
        int parked = 0;
        for (PlayerForm* form : game->activeForms) Place(*form, {-30.0f + 4.0f * parked++, 0.0f, 40.0f});
        Frames(1);
    }

    void TearDown() override {
        PlayerForm::seams = _pawnSeams;
        FormAction::seams = _actionSeams;
        MatchFixture::TearDown();
    }

    virtual GameMode MatchMode() const { return GameMode::Evaluation; }

    static FormActionsController* Controller(PlayerForm& form) {
        return form.GetGameObject()->GetComponent<FormActionsController>();
    }
    PlayerForm* Pawn(TeamID side, std::size_t index) const {
        auto* team = game->GetTeamByType(side);
        return team && index < team->activeDudAzezi.size() ? team->activeDudAzezi[index] : nullptr;
    }
    // The pawn at `at`, facing +z.
    static void Place(PlayerForm& form, const glm::vec3& at) {
        const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
        if (auto* body = form.RigidBody()) {
            body->SetPosition(at);
            body->SetRotation(facing);
            body->SetVelocity(glm::vec3(0.0f));
        } else {
            form.GetTransform()->SetPositionAndRotation(at, facing);
        }
        form.lastPosition = at;
        form.blackboard->expectedLookDirection = {0.0f, 0.0f, 1.0f};
        form.blackboard->expectedMoveDirection = glm::vec3(0.0f);
    }
    // The genome values the steal test compares (each model multiplier is 1).
    static void SetGenome(PlayerForm& form, float power, float skill) {
        form.vidAdurConfig->genome->power = power;
        form.vidAdurConfig->genome->skill = skill;
    }
    // The pawn at `at` holding the ball.
    void GiveBall(PlayerForm& form, const glm::vec3& at) {
        Place(form, at);
        ball->AttachToPlayer(nullptr);
        ASSERT_TRUE(ball->AttachToPlayer(&form));
    }
    glm::vec3 BallVelocity() const {
        return ball->GetGameObject()->GetComponent<Engine::Rigidbody>()->GetVelocity();
    }
    template <typename T>
    T* Start(PlayerForm& form) {
        Controller(form)->ChangeToAction<T>(true);
        return dynamic_cast<T*>(Controller(form)->currentAction());
    }
    FormAction* Current(PlayerForm& form) { return Controller(form)->currentAction(); }
    // Frames until the pawn's current copy has ended, at most `limit`; the
    // number of frames it took, or -1.
    int FramesUntilEnded(PlayerForm& form, int limit = 1000) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (FormAction* action = Current(form); action && action->isTerminated) return frame;
            Frames(1);
        }
        return -1;
    }
    std::vector<ActionRecord> RecordsOf(const PlayerForm& form, const std::string& eventID) const {
        std::vector<ActionRecord> out;
        for (const auto& [who, record] : records)
            if (who == &form && record.eventID == eventID) out.push_back(record);
        return out;
    }

    TARNGame* game = nullptr;
    TARN::BallLogic::Ball* ball = nullptr;
    std::shared_ptr<TARN::Config::GameplaySettings> settings;
    std::vector<std::pair<PlayerForm*, ActionRecord>> records;

    FormAction_Idle idle;
    FormAction_StandStill standStill;
    FormAction_KickOff kickOff;
    FormAction_KnockedDown knockedDown;
    FormAction_StandingMiniStun stun;
    FormAction_ClearBall clearBall;
    FormAction_Debunch debunch;
    FormAction_ChasePlayerWithBall chase;
    FormAction_Shoot shoot;
    FormAction_RicochetShot ricochetShot;
    FormAction_SuperShot superShot;
    FormAction_SuperSize superSize;
    FormAction_SuperTeleport superTeleport;
    FormAction_Tackle tackle;
    FormActionsList list;

private:
    static void Name(FormAction& archetype, const char* name) {
        archetype.SetName(name);
        archetype.isEnabled = true;
        archetype.canBeInterrupted = true;
        archetype.canBeKnockedDown = true;
        archetype.canCatchTheBall = true;
    }

    TARN::Player::PlayerFormSeams _pawnSeams;
    FormActionSeams _actionSeams;
};

}  // namespace FormActionTests
