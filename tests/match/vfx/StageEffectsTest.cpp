// The effects the match stage places, on a real match: the arena's confetti
// plays on a goal into either end, the lamps of the conceding side's goal
// light up and those of the scoring side stay off, a size change restarts a
// pawn's burst every time, a teleport leaves a flash that removes itself,
// the ball's position reaches the shaders, and a second build makes no
// second stage.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/players/PlayerForm.h"
#include "match/vfx/ArenaDecorations.h"
#include "match/vfx/FormVFX.h"
#include "match/vfx/MatchStage.h"
#include "match/vfx/MatchVisualIntro.h"
#include "match/vfx/PlayerFormSkin.h"
#include "match/vfx/StageEffects.h"
#include "match/vfx/VisualTypes.h"
#include "tests/match/support/MatchFixture.h"

namespace {

using QEL::AI::Teams::TeamID;
using TARN::Visuals::ArenaPFX;
using TARN::Visuals::MatchStage;
using TARN::Visuals::RetroFutureGoalEffects;

class StageEffectsTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        game = MakeMatch(GameMode::Gameplay);
        ASSERT_TRUE(game && TARNGame::initialized());
        stage = MatchStage::Build(*game);
        ASSERT_TRUE(stage);
        Frames(2);  // the goal lights find the match
    }
    float LampOf(const char* rig) {
        Engine::GameObject* lights = Engine::GameObject::Find(rig);
        auto* effects = lights ? lights->GetComponent<RetroFutureGoalEffects>() : nullptr;
        return effects && !effects->_lights.empty() ? effects->_lights.front()->intensity : -1.0f;
    }

    TARNGame* game = nullptr;
    MatchStage* stage = nullptr;
};

}  // namespace

TEST_F(StageEffectsTest, AGoalPlaysTheArenaConfettiAndLightsTheConcedingGoalOnly) {
    const auto confetti = game->arena()->GetGameObject()->GetComponentsInChildren<ArenaPFX>();
    ASSERT_EQ(confetti.size(), 6u) << "four cannons and two bursts";
    for (ArenaPFX* pfx : confetti) EXPECT_FALSE(pfx->_particleSystem->IsPlaying()) << "quiet before a goal";
    EXPECT_FLOAT_EQ(LampOf("GoalLights_A"), RetroFutureGoalEffects::INTENSITY_OFF);

    game->events()->onGoalScored.Invoke(TeamID::TeamB);  // team B scores into team A's goal
    game->arena()->onGoalScored.Invoke(TeamID::TeamA);
    for (ArenaPFX* pfx : confetti) EXPECT_TRUE(pfx->_particleSystem->IsPlaying());
    EXPECT_FLOAT_EQ(LampOf("GoalLights_A"), RetroFutureGoalEffects::INTENSITY_ON);
    EXPECT_FLOAT_EQ(LampOf("GoalLights_B"), RetroFutureGoalEffects::INTENSITY_OFF)
        << "the scorers' own lamps";
}

TEST_F(StageEffectsTest, SizeChangesRestartTheBurstAndATeleportFlashRemovesItself) {
    auto* skin =
        game->activeForms.front()->GetGameObject()->GetComponentInChildren<TARN::Visuals::PlayerFormSkin>(
            true);
    ASSERT_TRUE(skin && skin->vfx());
    TARN::Player::Visuals::FormVFX& vfx = *skin->vfx();
    ASSERT_TRUE(vfx._vfxExplosion && vfx._vfxTeleport);
    auto* burst = vfx._vfxExplosion->GetComponent<Engine::ParticleSystem>();
    for (int time = 0; time < 2; ++time) {
        vfx.ShowExplosion();
        EXPECT_TRUE(burst->IsPlaying()) << "size change " << time;
        Frames(100);  // 2 s: the burst is over
        EXPECT_FALSE(burst->IsPlaying());
    }
    Engine::GameObject* flash = vfx.ShowTeleport({3.0f, 0.0f, 4.0f});
    ASSERT_TRUE(flash);
    const Engine::Ref<Engine::GameObject> flashRef(flash);
    EXPECT_TRUE(flash->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    Frames(100);
    EXPECT_FALSE(flashRef.Get()) << "the flash is gone after its 1.5 s";
    EXPECT_TRUE(vfx._vfxTeleport.Get()) << "the template stays for the next teleport";
}

TEST_F(StageEffectsTest, TheBallsPositionIsAGlobalShaderValueAndOneStageServesTheMatch) {
    Frames(1);
    const glm::vec3 ball = game->ball()->GetTransform()->GetPosition();
    EXPECT_EQ(Engine::Shader::GetGlobalVector(TARN::Visuals::StageEffects::BALL_POSITION_KEYWORD),
              glm::vec4(ball, 0.0f));
    EXPECT_EQ(MatchStage::Build(*game), stage);
    EXPECT_EQ(Engine::FindObjectsOfType<MatchStage>().size(), 1u);
    EXPECT_FALSE(TARN::Visuals::MatchVisualIntro::introDone);
    Frames(static_cast<int>(TARN::Visuals::StageEffects::ARENA_INTRO_SECONDS / 0.02f) + 10);
    EXPECT_TRUE(TARN::Visuals::MatchVisualIntro::introDone) << "the arena intro has played";
}
