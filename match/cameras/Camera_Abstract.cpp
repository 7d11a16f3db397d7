/*
 * Enabling starts a coroutine that checks the match's initialised flag once a frame, then fills in
 * the virtual camera's targets and runs the activation hook.
 */
#include "match/cameras/Camera_Abstract.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"

namespace TARN::Cameras {

void Camera_Abstract::OnEnable() {
    CoreBehaviour::OnEnable();
    StartCoroutine(SetUpWhenMatchReady(this));
}

Engine::Routine Camera_Abstract::SetUpWhenMatchReady(Engine::Ref<Camera_Abstract> self) {
    while (!TARN::Game::TARNGame::initialized()) co_await Engine::WaitForNextFrame{};
    // The wait may outlast this object, so the reference is resolved only afterwards.
    Camera_Abstract* camera = self.Get();
    if (!camera) co_return;
    camera->_virtualCamera = camera->GetComponent<VirtualCamera>();
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    if (VirtualCamera* virtualCamera = camera->_virtualCamera.Get(); virtualCamera && game && game->ball()) {
        virtualCamera->follow = game->ball()->GetTransform();
        virtualCamera->lookAt = game->ball()->GetTransform();
    }
    // Also runs when no virtual camera or ball was found, so overrides must check _virtualCamera.
    camera->OnCameraActivated();
}

}  // namespace TARN::Cameras
