/*
 * Runs a kick-off as one timed sequence: reset the ball, let the kicker come to rest, choose a
 * receiver, place the kicker behind the ball and attach it, then pass. In gameplay mode the
 * camera, the head-up display and the countdown come between placing and passing; other modes pass
 * straight away. The match is told of the kick-off even when there was nobody to pass to.
 */
#include "match/players/formactions/general/FormAction_KickOff.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "app/sound/SoundManager.h"
#include "core/extensions/CSExtensions.h"
#include "engine/base/Log.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/GameplaySettings.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/general/ActionSupport.h"
#include "match/teams/TeamController.h"

namespace TARN::Player::Actions {
namespace {

constexpr float RESET_WAIT = 0.5f;      // s after the ball is back on the spot
constexpr float STAND_WAIT = 0.2f;      // s after the kicker stops running
constexpr float COUNTDOWN_TIME = 4.5f;  // s of the head-up display's countdown
constexpr float AFTER_PASS_WAIT = 0.1f;

}  // namespace

void FormAction_KickOff::Begin() {}

Engine::Routine FormAction_KickOff::CustomExecutionRoutine() {
    PlayerForm* kicker = parentForm();
    TARN::BallLogic::Ball* matchBall = ball();
    TARN::Game::TARNGame* match = game();
    if (!kicker || !matchBall || !match || !kicker->team) co_return;

    std::vector<PlayerForm*> teammates;
    for (PlayerForm* form : kicker->team->activeDudAzezi)
        if (form && form != kicker) teammates.push_back(form);
    // A side of one pawn has nobody to pass to: the kicker starts play with
    // the ball at its feet instead, so the match does not stall.
    if (teammates.empty())
        Engine::Log::Warning(std::string("No teammate found to kickoff for ") +
                             Engine::TypeRegistry::NameOf(*this));

    matchBall->ResetForKickOff();
    co_await Engine::WaitForSeconds{RESET_WAIT};
    kicker->SetRunning(false);
    co_await Engine::WaitForSeconds{STAND_WAIT};

    // The receiver is chosen only after the two waits, so the positions compared are those 0.7 s
    // after the reset rather than at the start.
    PlayerForm* receiver = nullptr;
    if (!teammates.empty()) {
        std::vector<PlayerForm*> wide;
        // Teammates far enough from the centre line on either side are preferred. With an offset
        // of 5, one at z = -6 qualifies and one at z = 2 doesn't; if none qualifies, the choice is
        // made among all of them, so GetRandom is not given an empty list.
        for (PlayerForm* form : teammates)
            if (std::fabs(form->GetTransform()->GetPosition().z) >= safeOffset) wide.push_back(form);
        receiver = CSExtensions::GetRandom(wide.empty() ? teammates : wide);
    }

    // The ball's height is dropped so that the spot lies on the ground.
    const glm::vec3 ballSpot = ActionSupport::Ground(matchBall->GetTransform()->GetPosition());
    // Without a receiver the kicker faces the opposite goal, or straight ahead when there is no
    // arena either.
    const glm::vec3 aim = receiver         ? receiver->GetTransform()->GetPosition()
                          : match->arena() ? match->arena()->GetOppositeGoalPosition(*kicker)
                                           : ballSpot + kicker->GetTransform()->Forward();
    const glm::vec3 passDirection = SafeNormalize(aim - ballSpot);
    if (kicker->blackboard) kicker->blackboard->passDirection = passDirection;

    // The kicker stands behind the ball as far from it as it carries a ball.
    const glm::vec3 at = kicker->GetTransform()->GetPosition();
    const glm::vec3 feet = kicker->possessionBallPosition();
    // Only the ground distance counts; a carried ball's height must not push the kicker further
    // back.
    const float behind = glm::length(glm::vec2(at.x - feet.x, at.z - feet.z));
    // Stepping back against the pass direction: with the ball at the origin, a pass along (1, 0,
    // 0) and a carrying distance of 0.6, the kicker lands at x = -0.6. Its own height is kept.
    const glm::vec3 placed{ballSpot.x - behind * passDirection.x, at.y,
                           ballSpot.z - behind * passDirection.z};
    const glm::quat facing = ActionSupport::YawLookRotation(passDirection);
    // A pawn with a physics body is moved through that body; the transform is set directly only
    // when there is none.
    if (Engine::Rigidbody* body = rigidbody()) {
        body->SetPosition(placed);
        body->SetRotation(facing);
    } else {
        kicker->GetTransform()->SetPositionAndRotation(placed, facing);
    }
    kicker->LookAtForwardDirection(passDirection, true);
    // Attached only after the kicker has been placed and turned, so that the ball joins a pawn
    // already standing in its kicking pose.
    matchBall->AttachToPlayer(kicker);

    using QEL::AI::Game::GameMode;
    if (QEL::AI::Game::CurrentGameMode() == GameMode::Gameplay) {
        // A camera hook that isn't installed counts as finished, since otherwise this wait would
        // never end.
        co_await Engine::WaitUntil{[] {
            return !FormAction::seams.kickOffCameraFinished || FormAction::seams.kickOffCameraFinished();
        }};
        if (seams.showMatchHud) seams.showMatchHud();
        co_await Engine::WaitForNextFrame{};
        if (seams.startCountdown) seams.startCountdown();
        co_await Engine::WaitForSeconds{COUNTDOWN_TIME};
        if (auto* sound = TARN::Audio::SoundManager::Instance()) {
            sound->PlayOnce(sound->kickoffWhistleClip, 1.0f);
            sound->PlayOnce(sound->crowdMatchStartClip, 1.0f);
        }
    }

    if (receiver) {
        // The receiver is marked before the ball leaves the kicker.
        MarkReceiver(*receiver);
        matchBall->Pass(*kicker, gameplaySettings()->playerPassPower);
    }
    // Outside the receiver check on purpose: a lone kicker makes no pass, yet play still has to
    // start.
    match->OnKickOffShot();
    co_await Engine::WaitForSeconds{AFTER_PASS_WAIT};
}

}  // namespace TARN::Player::Actions
