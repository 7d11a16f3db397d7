/*
 * Builds the match's light and particle effects as scene objects and hands each one to the
 * component that uses it later. Every particle system here comes from MakeParticles, which leaves
 * it stopped, while the goal lamps start at their off intensity and the floodlights sit under an
 * inactive parent, so building shows no effect early. The cues come from elsewhere, such as the
 * scoreboard's goal routine. The builders share no changing state, so each depends only on the
 * objects passed to it.
 */
#include "match/vfx/StageEffects.h"

#include <string>

#include "core/misc/AutoDestroyAfterSeconds.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/vfx/ArenaDecorations.h"
#include "match/vfx/FormVFX.h"
#include "match/vfx/MatchVisualIntro.h"
#include "match/vfx/SetGlobalVector.h"
#include "match/vfx/StageMeshes.h"
#include "match/vfx/WorldScoreboard.h"

namespace TARN::Visuals::StageEffects {

using namespace StageMeshes;
using QEL::AI::Teams::TeamID;

namespace {

// The settings of one effect, filled by position at each call, so the field order must not change:
// {1.2f, 140.0f, ...} means 1.2 s at 140 particles a second, about 168 in all. Leaving out the
// last field gives an effect that plays once.
struct Burst {
    float duration, rate, speed, lifetime, size, radius, gravity;
    Engine::Color colour;
    bool looping = false;
};

// Adds a particle system that stays silent until told to play. The pawn effects turn playOnAwake
// back on afterwards, because their cue is the activation of their object.
Engine::ParticleSystem* MakeParticles(Engine::GameObject* go, const Burst& b) {
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    particles->looping = b.looping;
    particles->playOnAwake = false;
    particles->duration = b.duration;
    particles->emissionRate = b.rate;
    particles->startSpeed = b.speed;
    particles->startLifetime = b.lifetime;
    particles->startSize = b.size;
    particles->shapeRadius = b.radius;
    particles->gravityModifier = b.gravity;
    particles->startColor = b.colour;
    // Made on a live object it has woken and started already; effects wait for their cue.
    particles->Stop(true);
    return particles;
}

// One colour for each corner cannon; the modulus in BuildArenaConfetti has to match the number of
// entries.
const Engine::Color kConfettiColours[] = {
    {1.0f, 0.25f, 0.3f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, {0.3f, 0.7f, 1.0f, 1.0f}, {0.4f, 1.0f, 0.5f, 1.0f}};

}  // namespace

// A light bar over the back of each goal and two lamps beside it; a side's
// lamps light up when the ball goes into its goal.
void BuildGoalLights(Engine::Transform* root, float goalLineX) {
    for (const auto& [side, x] :
         {std::pair{TeamID::TeamA, -goalLineX}, std::pair{TeamID::TeamB, goalLineX}}) {
        Engine::GameObject* rig =
            Engine::GameObject::Create(side == TeamID::TeamA ? "GoalLights_A" : "GoalLights_B", root);
        // Points away from the centre of the pitch at either end. With goalLineX = 20, side B's
        // bar sits at x = 22.6, behind the goal line, and its lamps at x = 17, in front of it;
        // side A mirrors this.
        const float out = x < 0 ? -1.0f : 1.0f;
        Engine::GameObject* bar =
            Part(rig->GetTransform(), "LightBar", Cube(), Colored({0.2f, 0.22f, 0.3f, 1.0f}),
                 {x + out * 2.6f, 3.3f, 0.0f}, {0.3f, 0.35f, 7.0f});
        auto* effects = rig->AddComponent<RetroFutureGoalEffects>();
        effects->_teamId = side;
        effects->_materialCommon = Colored({0.2f, 0.22f, 0.3f, 1.0f});
        effects->_materialGoal = Colored({1.0f, 0.55f, 0.15f, 1.0f}, "Unlit");
        effects->_meshToChangeEmissive = bar->GetComponent<Engine::MeshRenderer>();
        // Part gives the bar a single material, so slot 0 is the one to swap.
        effects->_emissiveMaterialIndex = 0;
        for (float z : {-4.0f, 4.0f}) {
            Engine::GameObject* lamp = Engine::GameObject::Create("GoalLamp", rig->GetTransform());
            lamp->GetTransform()->SetPosition({x - out * 3.0f, 4.0f, z});
            auto* light = lamp->AddComponent<Engine::Light>();
            light->type = Engine::LightType::Point;
            light->color = {1.0f, 0.6f, 0.25f, 1.0f};
            light->range = 12.0f;
            light->intensity = RetroFutureGoalEffects::INTENSITY_OFF;
            effects->_lights.emplace_back(light);
        }
    }
}

// Confetti cannons in the four corners and a burst at each goal, on the
// arena so its goal event plays them.
void BuildArenaConfetti(TARN::Game::TARNGame& game, float goalLineX) {
    TARN::Arenas::Arena* arena = game.arena();
    // A game without an arena gets no confetti, since the effects and their manager hang on the
    // arena's object.
    if (!arena) return;
    Engine::GameObject* host = arena->GetGameObject();
    Engine::GameObject* holder = Engine::GameObject::Create("ArenaConfetti", host->GetTransform());
    int colour = 0;
    for (float x : {-goalLineX, goalLineX})
        for (float z : {-12.0f, 12.0f}) {
            Engine::GameObject* cannon = Engine::GameObject::Create("Confetti", holder->GetTransform());
            cannon->GetTransform()->SetPosition({x, 0.5f, z});
            auto* pfx = cannon->AddComponent<ArenaPFX>();
            pfx->_pfxType = ArenaPFX::ArenaPFXType::Confetti;
            // The counter runs on across both loops, so the four corners take the four colours in
            // turn.
            pfx->_particleSystem = MakeParticles(
                cannon, {1.2f, 140.0f, 9.0f, 2.8f, 0.22f, 0.6f, 0.5f, kConfettiColours[colour++ % 4]});
        }
    for (float x : {-goalLineX, goalLineX}) {
        Engine::GameObject* burst = Engine::GameObject::Create("Confetti_Explosion", holder->GetTransform());
        burst->GetTransform()->SetPosition({x, 2.5f, 0.0f});
        auto* pfx = burst->AddComponent<ArenaPFX>();
        pfx->_pfxType = ArenaPFX::ArenaPFXType::Confetti_Explosion;
        pfx->_particleSystem =
            MakeParticles(burst, {0.25f, 600.0f, 7.0f, 1.4f, 0.3f, 0.8f, 0.3f, {1.0f, 0.95f, 0.7f, 1.0f}});
    }
    // A manager already on the arena is reused rather than doubled. Init comes last, when every
    // ArenaPFX built above has its type and particle system.
    auto* manager = host->GetComponent<ArenaPFXManager>();
    if (!manager) manager = host->AddComponent<ArenaPFXManager>();
    manager->Init();
}

void BuildScoreboardConfetti(WorldScoreboard& board) {
    Engine::GameObject* go = Engine::GameObject::Create("ScoreboardConfetti", board.GetTransform());
    go->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    // Looping, so it keeps emitting past its 2 s duration until WorldScoreboard::GoalRoutine stops
    // it, about 3 s after the goal.
    board.confetti =
        MakeParticles(go, {2.0f, 90.0f, 3.0f, 2.5f, 0.2f, 2.5f, 0.4f, {1.0f, 0.85f, 0.2f, 1.0f}, true});
}

// The burst a size change restarts (a child) and the teleport flash that
// each teleport copies (removing itself once played).
void BuildPawnEffects(TARN::Player::Visuals::FormVFX& vfx, Engine::Transform* root) {
    // Each effect is built only when the pawn has none, so one assigned earlier is kept and a
    // repeated call adds nothing.
    if (!vfx._vfxExplosion) {
        Engine::GameObject* burst = Engine::GameObject::Create("SizeBurst", vfx.GetTransform());
        burst->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        // Switched off before the particle system is added, so that setting playOnAwake below
        // starts nothing now; the burst plays when the object is activated.
        burst->SetActive(false);
        auto* particles =
            MakeParticles(burst, {0.2f, 400.0f, 5.0f, 0.6f, 0.25f, 0.6f, 0.0f, {0.7f, 0.9f, 1.0f, 1.0f}});
        particles->playOnAwake = true;
        vfx._vfxExplosion = burst;
    }
    if (!vfx._vfxTeleport) {
        // Hangs on the stage root instead of the pawn, so the template does not move or scale with
        // it.
        Engine::GameObject* flash = Engine::GameObject::Create("TeleportFlash", root);
        flash->SetActive(false);
        auto* particles =
            MakeParticles(flash, {0.3f, 300.0f, 2.5f, 0.8f, 0.3f, 0.7f, -0.3f, {0.75f, 0.4f, 1.0f, 1.0f}});
        particles->playOnAwake = true;
        // Longer than the effect itself: 0.3 s of emission plus a 0.8 s lifetime ends at 1.1 s, so
        // no particle is cut off.
        flash->AddComponent<TARN::Scripts::Misc::AutoDestroyAfterSeconds>()->lifeTime = 1.5f;
        vfx._vfxTeleport = flash;
    }
}

// Floodlights over the four corners that shine while the arena intro plays.
void BuildArenaIntro(Engine::Transform* root, float goalLineX, float sideLineZ) {
    Engine::GameObject* host = Engine::GameObject::Create("ArenaIntro", root);
    Engine::GameObject* timeline = Engine::GameObject::Create("Floodlights", host->GetTransform());
    // The lamps hang under this one inactive object, so activating it lights all four together.
    timeline->SetActive(false);
    for (float x : {-goalLineX, goalLineX})
        for (float z : {-sideLineZ, sideLineZ}) {
            Engine::GameObject* lamp = Engine::GameObject::Create("Floodlight", timeline->GetTransform());
            lamp->GetTransform()->SetPosition({x, 9.0f, z});
            auto* light = lamp->AddComponent<Engine::Light>();
            light->type = Engine::LightType::Point;
            light->color = {0.85f, 0.9f, 1.0f, 1.0f};
            light->range = 30.0f;
            light->intensity = 0.8f;
        }
    auto* intro = host->AddComponent<MatchVisualIntro>();
    intro->_timeline = timeline;
    intro->_duration = ARENA_INTRO_SECONDS;
}

// Does nothing when there is no ball. Each call adds another component, so call it once per ball.
// The keyword is set just after the component is added, and SetGlobalVector skips its update while
// the keyword is empty.
void TrackBall(TARN::Game::TARNGame& game) {
    if (TARN::BallLogic::Ball* ball = game.ball())
        ball->GetGameObject()->AddComponent<TARN::Scripts::Misc::SetGlobalVector>()->keyword =
            BALL_POSITION_KEYWORD;
}

}  // namespace TARN::Visuals::StageEffects
