#include "match/vfx/MatchStage.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/kernel/GameObject.h"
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
#include "match/vfx/StageMeshes.h"
#include "match/vfx/WorldScoreboard.h"

namespace TARN::Visuals {

using namespace StageMeshes;
using TARN::Cameras::CamerasSystem;
using TARN::Cameras::VirtualCamera;

namespace {

// The pitch of the arena template: goal to goal along x, across along z.
constexpr float kPitchLength = 46.8f;
constexpr float kPitchWidth = 30.0f;
constexpr float kDomeHeight = 12.5f;
constexpr float kGoalX = 21.45f;

struct CameraPlacement {
    const char* name;
    glm::vec3 offset;  // from the ball
};

// 0 the evaluation overview, 2 the default match camera, 4 its tall-screen stand-in.
constexpr CameraPlacement kCameras[] = {
    {"EvaluationCamera", {0.0f, 36.0f, -27.0f}}, {"GoalCamera", {-22.0f, 12.0f, 0.0f}},
    {"MatchCamera", {0.0f, 16.0f, -22.0f}},      {"TopCamera", {0.0f, 38.0f, -4.0f}},
    {"TallMatchCamera", {0.0f, 22.0f, -18.0f}},  {"StrategyCamera", {0.0f, 26.0f, -14.0f}},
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
    Part(root, "Pitch", Cube(), Colored({0.18f, 0.55f, 0.22f, 1.0f}), {0, -0.05f, 0},
         {kPitchLength, 0.1f, kPitchWidth});
    Part(root, "HalfwayLine", Cube(), white, {0, 0.01f, 0}, {0.15f, 0.02f, kPitchWidth});
    Part(root, "CentreSpot", Disk(), white, {0, 0.015f, 0}, {0.6f, 1.0f, 0.6f});
    for (float side : {-1.0f, 1.0f}) {
        Part(root, "SideLine", Cube(), white, {0, 0.01f, side * (kPitchWidth / 2 - 0.5f)},
             {kPitchLength - 1.0f, 0.02f, 0.15f});
        Part(root, "GoalLine", Cube(), white, {side * (kPitchLength / 2 - 0.5f), 0.01f, 0},
             {0.15f, 0.02f, kPitchWidth - 1.0f});
        // The goal frame: two posts and a bar.
        for (float post : {-1.0f, 1.0f})
            Part(root, "Post", Cube(), white, {side * kGoalX, 1.2f, post * 3.0f}, {0.25f, 2.4f, 0.25f});
        Part(root, "Bar", Cube(), white, {side * kGoalX, 2.4f, 0}, {0.25f, 0.25f, 6.25f});
    }
}

}  // namespace

void MatchStage::InstallForWindowedRun() {
    TARN::Game::TARNGame::onInitialized.AddOneTimeCallback(QEL::Core::Callbacks::Action([] {
        if (!Engine::RenderSystem::Current()) return;
        if (TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance()) Build(*game);
    }));
}

MatchStage* MatchStage::Build(TARN::Game::TARNGame& game) {
    Engine::GameObject* root = Engine::GameObject::Create("MatchStage");
    auto* stage = root->AddComponent<MatchStage>();
    Engine::Transform* t = root->GetTransform();

    Engine::GameObject* sun = Engine::GameObject::Create("Sun", t);
    sun->GetTransform()->SetRotation(glm::angleAxis(glm::radians(55.0f), glm::vec3(1, 0, 0)) *
                                     glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0)));
    sun->AddComponent<Engine::Light>()->intensity = 1.1f;

    BuildPitch(t);
    Engine::GameObject* dome = Part(t, "ForceField", Cube(), std::make_shared<Engine::Material>("ForceField"),
                                    {0, kDomeHeight / 2, 0}, {kPitchLength, kDomeHeight, kPitchWidth});
    dome->AddComponent<ForceFieldVisuals>();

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
    board->AddComponent<WorldScoreboard>();
    for (auto* team : {game.teamA(), game.teamB()}) {
        if (!team) continue;
        for (TARN::Player::PlayerForm* form : team->activeDudAzezi) {
            if (!form || form->GetGameObject()->GetComponentInChildren<PlayerFormSkin>(true)) continue;
            Engine::GameObject* skin = Engine::GameObject::Create("Skin", form->GetTransform());
            skin->AddComponent<PlayerFormSkin>()->Initialize(form->Side(), *form);
        }
    }

    // The cameras: the director on the real camera and the virtual ones it shows.
    Engine::GameObject* main = Engine::GameObject::Create("Main Camera", t);
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<Engine::Camera>();
    camera->fieldOfView = 45.0f;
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
    Engine::GameObject* kickOff = Engine::GameObject::Create("KickOffCamera", systemObject->GetTransform());
    kickOff->SetActive(false);
    Engine::GameObject* centre = Engine::GameObject::Create("KickOffTarget", t);
    auto* kickOffCamera = kickOff->AddComponent<VirtualCamera>();
    kickOffCamera->followOffset = {0.0f, 14.0f, -20.0f};
    kickOffCamera->follow = centre->GetTransform();
    kickOffCamera->lookAt = centre->GetTransform();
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
