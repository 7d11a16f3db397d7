#include "match/vfx/MatchStage.h"

#include <glm/gtc/quaternion.hpp>

#include "characters/look/VidAdurConfigurator.h"
#include "core/misc/AutoDestroyAfterSeconds.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "match/ball/Ball.h"
#include "match/cameras/CameraDirector.h"
#include "match/cameras/Camera_Abstract.h"
#include "match/cameras/CamerasSystem.h"
#include "match/cameras/TARNCameraArenaFraming.h"
#include "match/cameras/TARNCameraHeightExt.h"
#include "match/cameras/TimeControl.h"
#include "match/events/GameEvents.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"
#include "match/vfx/BallVFX.h"
#include "match/vfx/ForceFieldVisuals.h"
#include "match/vfx/PlayerFormSkin.h"
#include "match/vfx/StageEffects.h"
#include "match/vfx/StageMeshes.h"
#include "match/vfx/WorldScoreboard.h"

namespace TARN::Visuals {

using namespace StageMeshes;
using TARN::Cameras::CamerasSystem;
using TARN::Cameras::VirtualCamera;

namespace {

// The arena template's geometry: the pitch box, the walls' inner faces (the
// side walls 14 m from the goals' line, the end walls 20.5 m), the goal
// mouths (6 m wide, 2.4 m high) and the goal boxes behind them (1.9 m deep).
constexpr float kPitchLength = 46.8f;
constexpr float kPitchWidth = 30.0f;
constexpr float kDomeHeight = 12.5f;
constexpr float kSideWall = 14.0f;
constexpr float kEndWall = 20.5f;
constexpr float kGoalHalfWidth = 3.0f;
constexpr float kGoalHeight = 2.4f;
constexpr float kGoalDepth = 1.9f;

struct CameraPlacement {
    const char* name;
    glm::vec3 offset;  // from the ball
};

// 0 the evaluation camera, 2 the default match camera, 4 its tall-screen
// stand-in. Each sits close enough that the figures read at 720 lines and
// high enough to see over the duel; the framing extension keeps them inside.
constexpr CameraPlacement kCameras[] = {
    {"EvaluationCamera", {0.0f, 11.0f, -14.0f}}, {"GoalCamera", {-14.0f, 9.0f, 0.0f}},
    {"MatchCamera", {0.0f, 9.5f, -13.0f}},       {"TopCamera", {0.0f, 11.5f, -5.0f}},
    {"TallMatchCamera", {0.0f, 11.5f, -11.0f}},  {"StrategyCamera", {0.0f, 11.5f, -8.0f}},
};

Engine::GameObject* MakeVirtualCamera(Engine::Transform* parent, const char* name, const glm::vec3& offset) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->SetActive(false);
    go->AddComponent<VirtualCamera>()->followOffset = offset;
    go->AddComponent<TARN::Cameras::Camera_Auto>();
    return go;
}

void BuildPitch(Engine::Transform* root) {
    const auto white = Colored({0.95f, 0.95f, 0.95f, 1.0f});
    // The surround first, a little lower, so no two faces share a plane.
    Part(root, "Ground", Cube(), Colored({0.15f, 0.17f, 0.21f, 1.0f}), {0, -0.25f, 0},
         {170.0f, 0.2f, 130.0f});
    Part(root, "Pitch", Cube(), Colored({0.18f, 0.55f, 0.22f, 1.0f}), {0, -0.05f, 0},
         {kPitchLength, 0.1f, kPitchWidth});
    Part(root, "HalfwayLine", Cube(), white, {0, 0.01f, 0}, {0.15f, 0.02f, 2 * kSideWall});
    Part(root, "CentreSpot", Disk(), white, {0, 0.025f, 0}, {0.6f, 1.0f, 0.6f});
    for (float side : {-1.0f, 1.0f}) {
        Part(root, "SideLine", Cube(), white, {0, 0.01f, side * (kSideWall - 0.4f)},
             {2 * kEndWall - 0.8f, 0.02f, 0.15f});
        Part(root, "GoalLine", Cube(), white, {side * (kEndWall - 0.4f), 0.01f, 0},
             {0.15f, 0.02f, 2 * kSideWall - 0.8f});
    }
}

// Boards along the walls and stands behind them on all four sides: whatever
// a camera inside the arena looks at beyond the pitch is the stadium.
void BuildStadium(Engine::Transform* root) {
    const auto boards = Colored({0.82f, 0.84f, 0.9f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
        Part(root, "SideBoard", Cube(), boards, {0, 0.5f, side * (kSideWall + 0.5f)},
             {2 * kEndWall + 2.0f, 1.0f, 1.0f});
        for (float half : {-1.0f, 1.0f}) {
            const float length = kSideWall - kGoalHalfWidth;
            Part(root, "EndBoard", Cube(), boards,
                 {side * (kEndWall + 0.5f), 0.5f, half * (kGoalHalfWidth + length / 2)},
                 {1.0f, 1.0f, length});
        }
    }
    const Engine::Color tierColours[2] = {{0.24f, 0.27f, 0.38f, 1.0f}, {0.33f, 0.36f, 0.5f, 1.0f}};
    constexpr int kTiers = 6;
    constexpr float kDepth = 2.6f, kRise = 2.4f;
    for (int tier = 0; tier < kTiers; ++tier) {
        const auto colour = Colored(tierColours[tier % 2]);
        const float height = 1.6f + kRise * static_cast<float>(tier);
        const float offset = kDepth * static_cast<float>(tier) + kDepth / 2;
        for (float side : {-1.0f, 1.0f}) {
            Part(root, "SideStand", Cube(), colour, {0, height / 2, side * (kPitchWidth / 2 + 0.2f + offset)},
                 {kPitchLength + 2 * kDepth * kTiers, height, kDepth});
            Part(root, "EndStand", Cube(), colour, {side * (kPitchLength / 2 + 0.2f + offset), height / 2, 0},
                 {kDepth, height, kPitchWidth});
        }
    }
}

// The goals: posts and bar on the goal line, a frame at the back of the box
// and the net on its back, sides and roof.
void BuildGoals(Engine::Transform* root) {
    const auto white = Colored({0.97f, 0.97f, 0.97f, 1.0f});
    const auto net = NetMaterial(12);
    constexpr float kPost = 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        const float front = side * kEndWall, back = side * (kEndWall + kGoalDepth),
                    middle = (front + back) / 2;
        for (float post : {-1.0f, 1.0f}) {
            Part(root, "Post", Cube(), white, {front, kGoalHeight / 2, post * kGoalHalfWidth},
                 {kPost, kGoalHeight, kPost});
            Part(root, "BackPost", Cube(), white, {back, kGoalHeight / 2, post * kGoalHalfWidth},
                 {0.08f, kGoalHeight, 0.08f});
            Part(root, "SideNet", Cube(), net, {middle, kGoalHeight / 2, post * kGoalHalfWidth},
                 {kGoalDepth, kGoalHeight, 0.02f});
        }
        Part(root, "Bar", Cube(), white, {front, kGoalHeight, 0}, {kPost, kPost, 2 * kGoalHalfWidth + kPost});
        Part(root, "BackNet", Cube(), net, {back, kGoalHeight / 2, 0},
             {0.02f, kGoalHeight, 2 * kGoalHalfWidth});
        Part(root, "RoofNet", Cube(), net, {middle, kGoalHeight, 0}, {kGoalDepth, 0.02f, 2 * kGoalHalfWidth});
    }
}

// The force field: a dome over the walls and goals, and the burst an impact
// on it shows (its copies remove themselves).
void BuildDome(Engine::Transform* root) {
    auto field = std::make_shared<Engine::Material>("ForceField");
    field->SetColor("_Color", {0.35f, 0.65f, 1.0f, 0.14f});
    field->SetFloat("_GridStrength", 0.3f);
    field->SetFloat("_GridSpacing", 1.5f);
    Engine::GameObject* dome =
        Part(root, "ForceField", DomeShell(kEndWall + kGoalDepth + 0.6f, kSideWall + 1.2f, kDomeHeight),
             field, glm::vec3(0.0f), glm::vec3(1.0f));
    auto* visuals = dome->AddComponent<ForceFieldVisuals>();
    Engine::GameObject* impact = Engine::GameObject::Create("DomeImpact", root);
    impact->SetActive(false);
    auto* burst = impact->AddComponent<Engine::ParticleSystem>();
    burst->looping = false;
    burst->duration = 0.15f;
    burst->emissionRate = 200.0f;
    burst->startSpeed = 4.0f;
    burst->startLifetime = 0.6f;
    burst->startSize = 0.25f;
    burst->shapeRadius = 0.3f;
    burst->startColor = {0.55f, 0.85f, 1.0f, 0.9f};
    impact->AddComponent<TARN::Scripts::Misc::AutoDestroyAfterSeconds>()->lifeTime = 1.5f;
    visuals->_vfxImpact = impact;
}

}  // namespace

void MatchStage::InstallForWindowedRun() {
    TARN::Game::TARNGame::onInitialized.AddOneTimeCallback(QEL::Core::Callbacks::Action([] {
        if (!Engine::RenderSystem::Current()) return;
        if (TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance()) Build(*game);
    }));
}

MatchStage* MatchStage::Build(TARN::Game::TARNGame& game) {
    // One stage a match, however many asked for it.
    for (MatchStage* built : Engine::FindObjectsOfType<MatchStage>(true)) return built;
    Engine::GameObject* root = Engine::GameObject::Create("MatchStage");
    // It ends with the match's scene, whichever scene is active as it is built.
    if (Engine::Scene* scene = game.GetGameObject()->GetScene(); scene && root->GetScene() != scene)
        Engine::SceneManager::MoveGameObjectToScene(root, scene);
    auto* stage = root->AddComponent<MatchStage>();
    Engine::Transform* t = root->GetTransform();

    Engine::GameObject* sun = Engine::GameObject::Create("Sun", t);
    sun->GetTransform()->SetRotation(glm::angleAxis(glm::radians(55.0f), glm::vec3(1, 0, 0)) *
                                     glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0)));
    sun->AddComponent<Engine::Light>()->intensity = 1.1f;

    BuildPitch(t);
    BuildStadium(t);
    BuildGoals(t);
    BuildDome(t);

    if (TARN::BallLogic::Ball* ball = game.ball()) {
        Part(ball->GetTransform(), "BallSkin", Sphere(), Colored({1.0f, 0.95f, 0.3f, 1.0f}), glm::vec3(0.0f),
             glm::vec3(0.5f));
        // The two trails: white for a shot, gold for a super shot.
        BallVFX* trails[2] = {};
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* trail =
                Engine::GameObject::Create(i == 0 ? "ShotTrail" : "SuperShotTrail", t);
            trail->SetActive(false);
            auto* particles = trail->AddComponent<Engine::ParticleSystem>();
            particles->emissionRate = 60.0f;
            particles->startSpeed = 0.3f;
            particles->startLifetime = 0.6f;
            particles->startSize = 0.12f;
            particles->startColor =
                i == 0 ? Engine::Color{1, 1, 1, 0.8f} : Engine::Color{1.0f, 0.75f, 0.1f, 0.9f};
            Engine::GameObject* holder = Engine::GameObject::Create("Trail", ball->GetTransform());
            trails[i] = holder->AddComponent<BallVFX>();
            trails[i]->_vfxTemplate = trail;
        }
        auto previous = ball->reports.onTrail;
        Engine::Ref<BallVFX> shot(trails[0]), super(trails[1]);
        ball->reports.onTrail = [previous, shot, super](TARN::BallLogic::BallTrail trail, bool playing) {
            if (previous) previous(trail, playing);
            BallVFX* vfx = trail == TARN::BallLogic::BallTrail::Shot ? shot.Get() : super.Get();
            if (!vfx) return;
            if (playing)
                vfx->Play();
            else
                vfx->Stop();
        };
    }
    // The scoreboard hangs above the far side, under the match so it finds its events.
    Engine::GameObject* board = Engine::GameObject::Create("WorldScoreboard", game.GetTransform());
    board->GetTransform()->SetPosition({0.0f, 9.0f, kPitchWidth / 2 + 1.0f});
    board->AddComponent<Engine::TextMesh>();
    StageEffects::BuildScoreboardConfetti(*board->AddComponent<WorldScoreboard>());
    StageEffects::BuildGoalLights(t, kEndWall + kGoalDepth);
    StageEffects::BuildArenaConfetti(game, kEndWall);
    StageEffects::BuildArenaIntro(t, kEndWall, kSideWall);
    StageEffects::TrackBall(game);
    for (auto* team : {game.teamA(), game.teamB()}) {
        if (!team) continue;
        for (TARN::Player::PlayerForm* form : team->activeDudAzezi) {
            if (!form || form->GetGameObject()->GetComponentInChildren<PlayerFormSkin>(true)) continue;
            Engine::GameObject* skin = Engine::GameObject::Create("Skin", form->GetTransform());
            auto* look = skin->AddComponent<PlayerFormSkin>();
            look->Initialize(form->Side(), *form);
            if (look->vfx()) StageEffects::BuildPawnEffects(*look->vfx(), t);
        }
    }
    // A player's match merges the new avatars' meshes a few at a time.
    if (QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Gameplay)
        for (auto* configurator : Engine::FindObjectsOfType<TARN::DudAzezi::VidAdurConfigurator>()) {
            configurator->StartStaggeredBake();
            break;
        }

    // The cameras: the director on the real camera and the virtual ones it shows.
    Engine::GameObject* main = Engine::GameObject::Create("Main Camera", t);
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<Engine::Camera>();
    camera->fieldOfView = 45.0f;
    // Everything drawn lies within 100 m; a tight depth range keeps the
    // lines and rings on the pitch from flickering through it.
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 150.0f;
    camera->backgroundColor = {0.05f, 0.07f, 0.12f, 1.0f};
    auto* director = main->AddComponent<TARN::Cameras::CameraDirector>();
    Engine::GameObject* systemObject = Engine::GameObject::Create("Cameras", t);
    auto* system = systemObject->AddComponent<CamerasSystem>();
    system->brain = director;
    for (const CameraPlacement& placement : kCameras) {
        Engine::GameObject* vcam =
            MakeVirtualCamera(systemObject->GetTransform(), placement.name, placement.offset);
        system->cameras.emplace_back(vcam->GetComponent<TARN::Cameras::Camera_Auto>());
    }
    auto* heightExt = system->cameras[2]->GetGameObject()->AddComponent<TARN::Cameras::TARNCameraHeightExt>();
    heightExt->axisMultipliers = {0.0f, 0.4f, 0.3f};
    heightExt->maxExtents = {0.0f, 5.0f, 4.0f};
    // Last on every camera, so the arena's box holds over the other extensions.
    for (const auto& selectable : system->cameras)
        selectable->GetGameObject()->AddComponent<TARN::Cameras::TARNCameraArenaFraming>();
    Engine::GameObject* kickOff = Engine::GameObject::Create("KickOffCamera", systemObject->GetTransform());
    kickOff->SetActive(false);
    Engine::GameObject* centre = Engine::GameObject::Create("KickOffTarget", t);
    auto* kickOffCamera = kickOff->AddComponent<VirtualCamera>();
    kickOffCamera->followOffset = {0.0f, 11.0f, -13.0f};
    kickOffCamera->follow = centre->GetTransform();
    kickOffCamera->lookAt = centre->GetTransform();
    kickOff->AddComponent<TARN::Cameras::TARNCameraArenaFraming>()->frameTheBall = false;
    system->_kickOffCamera = kickOff;
    systemObject->AddComponent<TARN::Cameras::TimeControl>();
    system->GoToCamera(QEL::AI::Game::CurrentGameMode() == QEL::AI::Game::GameMode::Gameplay
                           ? CamerasSystem::DEFAULT_CAMERA
                           : EVALUATION_CAMERA);
    return stage;
}

void MatchStage::LateUpdate() {
    if (_started) return;
    // The run's own time scale is set as the match becomes ready; a watched
    // match plays at the normal one.
    _started = true;
    Engine::Time::SetTimeScale(1.0);
}

}  // namespace TARN::Visuals
