/*
 * Tries the visual components one at a time in a small scene, without a full match. Each test
 * makes the objects its component needs and sets by hand the references a scene would supply. Time
 * passes through Frames at 0.02 s a frame, and the frame counts are chosen to fall just before or
 * after a component's own time limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "match/events/GameEvents.h"
#include "match/game/GameStateHolder.h"
#include "match/game/TARNGameState.h"
#include "match/vfx/ArenaDecorations.h"
#include "match/vfx/BallVFX.h"
#include "match/vfx/FormAnimationTriggers.h"
#include "match/vfx/FormVFX.h"
#include "match/vfx/PlayerAnimationEvents.h"
#include "match/vfx/PlayerFormSkin.h"
#include "match/vfx/WorldScoreboard.h"
#include "tests/core/SceneFixture.h"

namespace {

using TARN::Player::Visuals::FormAnimationTriggers;
using TARN::Player::Visuals::PlayerAnimationEvents;
using TARN::Visuals::BallVFX;
using TARN::Visuals::WorldScoreboard;

using MatchEffectsTest = SceneFixture;

TEST_F(MatchEffectsTest, TriggerIndicesAndAnimationEventNames) {
    // An unknown name gives -1 and an index without a trigger gives an empty string, so both
    // lookups report a miss without throwing.
    EXPECT_EQ(FormAnimationTriggers::GetTriggerIndex("Idle"), -1);
    EXPECT_EQ(FormAnimationTriggers::GetTriggerIndex("PowerUp"), 6);
    EXPECT_EQ(FormAnimationTriggers::GetTriggerIndex("Shoot"), 0);
    EXPECT_EQ(FormAnimationTriggers::GetTriggerFromIndex(4), "PassLeft");
    EXPECT_EQ(FormAnimationTriggers::GetTriggerFromIndex(7), "");

    auto* relay = Engine::GameObject::Create("Avatar")->AddComponent<PlayerAnimationEvents>();
    std::vector<std::string> raised;
    relay->onTackle.AddListener([&] { raised.push_back("tackle"); });
    relay->onTackleFinished.AddListener([&] { raised.push_back("tackle finished"); });
    relay->onKnockFinished.AddListener([&] { raised.push_back("knock finished"); });
    // Five names give three entries: the match is case-sensitive, so "tackle" raises nothing, and
    // KICK has no listener here.
    for (const char* name : {"TACKLE", "tackle", "KNOCK_FINISHED", "KICK", "TACKLE_FINISHED"})
        relay->AnimationEvent(name);
    EXPECT_EQ(raised, (std::vector<std::string>{"tackle", "knock finished", "tackle finished"}));
}

TEST_F(MatchEffectsTest, ATrailCanRestartOnlyThreeSecondsAfterItStopped) {
    Engine::GameObject* trailTemplate = Engine::GameObject::Create("Trail");
    trailTemplate->AddComponent<Engine::ParticleSystem>();
    // The template is switched off so that it does not play itself; the trails counted below are
    // the copies in _vfxInstances.
    trailTemplate->SetActive(false);
    auto* vfx = Engine::GameObject::Create("Ball")->AddComponent<BallVFX>();
    vfx->_vfxTemplate = trailTemplate;

    vfx->Play();
    ASSERT_EQ(vfx->_vfxInstances.size(), 1u);
    EXPECT_TRUE(vfx->_isPlaying);
    // Stop empties the list of trails at once, but _isPlaying stays true during the fade and makes
    // the next Play do nothing.
    vfx->Stop();
    Frames(100);  // 2 s: still fading
    vfx->Play();
    EXPECT_TRUE(vfx->_vfxInstances.empty());  // no new trail
    // 155 frames after Stop make 3.1 s, but only 1.1 s have passed since the refused Play, so the
    // wait is counted from Stop and a refused Play does not extend it.
    Frames(55);                               // past 3 s
    EXPECT_FALSE(vfx->_isPlaying);
    vfx->Play();
    EXPECT_EQ(vfx->_vfxInstances.size(), 1u);
    EXPECT_TRUE(vfx->_isPlaying);
}

TEST_F(MatchEffectsTest, AGoalFlashesFiveTimesThenShowsTheScore) {
    Engine::GameObject* match = Engine::GameObject::Create("Match");
    auto* events = match->AddComponent<TARN::Game::GameEvents>();
    auto* holder = match->AddComponent<TARN::State::GameStateHolder>();
    holder->state = std::make_shared<TARN::State::TARNGameState>();
    // The board is a child of the match object, which carries the events and the state it shows.
    Engine::GameObject* board = Engine::GameObject::Create("Scoreboard", match->GetTransform());
    auto* text = board->AddComponent<Engine::TextMesh>();
    board->AddComponent<WorldScoreboard>();
    Frames(1);
    EXPECT_EQ(text->GetText(), "0-0");

    // Raising the event does not change the score, so the test sets it first for the board to show
    // after the flashes.
    holder->state->scoreTeamB = 1;
    events->onGoalScored.Invoke(QEL::AI::Teams::TeamID::TeamB);
    // The first GOAL! is already up before the loop, which counts only changes from another text
    // to GOAL!. Four of those plus the first make five. The loop gives up after 150 frames, 3 s.
    int flashes = 0;
    std::string last = text->GetText();
    EXPECT_EQ(last, "GOAL!");
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        if (text->GetText() == "GOAL!" && last != "GOAL!") ++flashes;
        last = text->GetText();
        if (last == "0-1") break;
    }
    EXPECT_EQ(flashes + 1, 5);
    EXPECT_EQ(text->GetText(), "0-1");
}

TEST_F(MatchEffectsTest, SuperSizeDoublesTheAvatarAndShrinksItBack) {
    Engine::GameObject* skinObject = Engine::GameObject::Create("Skin");
    auto* skin = skinObject->AddComponent<TARN::Visuals::PlayerFormSkin>();
    Engine::GameObject* avatar = Engine::GameObject::Create("Avatar", skinObject->GetTransform());
    skin->_avatar = avatar;
    Engine::GameObject* burst = Engine::GameObject::Create("Burst", skinObject->GetTransform());
    skin->_vfx = skinObject->AddComponent<TARN::Player::Visuals::FormVFX>();
    skin->_vfx->_vfxExplosion = burst;
    Engine::GameObject* teleport = Engine::GameObject::Create("Teleport");
    teleport->SetActive(false);
    skin->_vfx->_vfxTeleport = teleport;
    Frames(1);

    skin->SizeUp();
    Frames(5);  // 0.1 s: well on the way, out-exponentially
    EXPECT_GT(avatar->GetTransform()->GetLocalScale().x, 1.8f);
    // 15 frames make 0.3 s, by which time the scale has arrived at exactly 2; shrinking back is
    // given the same time.
    Frames(10);
    EXPECT_FLOAT_EQ(avatar->GetTransform()->GetLocalScale().y, 2.0f);
    EXPECT_TRUE(burst->ActiveSelf());
    skin->SizeDown();
    Frames(15);
    EXPECT_FLOAT_EQ(avatar->GetTransform()->GetLocalScale().z, 1.0f);

    // The effect is made from the inactive template and returned, already standing at the given
    // position.
    Engine::GameObject* shown = skin->vfx()->ShowTeleport({3, 0, -2});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform()->GetPosition(), glm::vec3(3, 0, -2));
}

TEST_F(MatchEffectsTest, GoalLightsShineOnlyForTheOtherSidesGoal) {
    auto* lights =
        Engine::GameObject::Create("GoalLights_A")->AddComponent<TARN::Visuals::RetroFutureGoalEffects>();
    auto* lamp = Engine::GameObject::Create("Lamp")->AddComponent<Engine::Light>();
    lights->_lights.emplace_back(lamp);
    lights->_teamId = QEL::AI::Teams::TeamID::TeamA;
    lights->SetLights(false);
    // The argument is the side that scored. These lights belong to team A, so its own goal leaves
    // them at the off value of 0.5 and a goal by team B raises them to 1.2.
    lights->OnGoal(QEL::AI::Teams::TeamID::TeamA);
    EXPECT_FLOAT_EQ(lamp->intensity, 0.5f);
    lights->OnGoal(QEL::AI::Teams::TeamID::TeamB);
    EXPECT_FLOAT_EQ(lamp->intensity, 1.2f);
    // The lights go back to 0.5 without another call once their time is up.
    Frames(260);  // 5.2 s
    EXPECT_FLOAT_EQ(lamp->intensity, 0.5f);
}

}  // namespace
