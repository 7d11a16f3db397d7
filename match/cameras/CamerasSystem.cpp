/*
 * Switching turns the cameras' game objects on and off, and the director follows whichever virtual
 * camera is then live. The kick-off path cuts to its own camera, and a coroutine later returns to
 * the selected one and raises kickOffCameraFinished. InstallSeams exposes both paths to the match
 * as callbacks that look up the scene's system when called.
 */
#include "match/cameras/CamerasSystem.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/render/Window.h"
#include "match/bootstrap/GameServerLauncher.h"
#include "match/game/TARNGame.h"
#include "match/players/formactions/FormAction.h"

namespace TARN::Cameras {

bool CamerasSystem::IsWidescreen(int width, int height) {
    // The reference screen gives 1080 / 2408, about 0.45, so it is wide; 1536 / 2048 = 0.75 is
    // not. The width test also keeps the division from dividing by zero.
    return width > 0 && static_cast<float>(height) / static_cast<float>(width) < 0.7f;
}

void CamerasSystem::Awake() {
    // Without a window (headless, tests) the reference screen of 2408 x 1080 counts.
    const Engine::Window* window = Engine::Window::Current();
    _isWidescreen = window ? IsWidescreen(window->GetWidth(), window->GetHeight()) : IsWidescreen(2408, 1080);
}

void CamerasSystem::SetCameraActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) return;
    if (Camera_Abstract* camera = cameras[static_cast<std::size_t>(index)].Get())
        camera->GetGameObject()->SetActive(active);
}

void CamerasSystem::SetKickOffCamera() {
    // _selectedIndex keeps its value here, as the coroutine needs it to find the way back.
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i) SetCameraActive(i, false);
    if (CameraDirector* director = brain.Get()) director->defaultBlendTime = 0.0f;
    if (Engine::GameObject* kickOff = _kickOffCamera.Get()) kickOff->SetActive(true);
    kickOffCameraFinished = false;
    StartCoroutine(KickOffTransition(this));
}

Engine::Routine CamerasSystem::KickOffTransition(Engine::Ref<CamerasSystem> self) {
    co_await Engine::WaitForSeconds{KICK_OFF_HOLD};
    if (CamerasSystem* system = self.Get()) {
        const int previous = system->_selectedIndex;
        // GoToCamera ignores the index already selected, so without this reset the camera switched
        // off for the kick-off would stay off.
        system->_selectedIndex = -1;
        system->GoToCamera(previous);
    }
    co_await Engine::WaitForSeconds{KICK_OFF_BLEND};
    kickOffCameraFinished = true;
}

void CamerasSystem::GoToCamera(int index) {
    // Mapped before the equality test, so asking for 2 on a tall screen while 4 is selected
    // changes nothing.
    if (!_isWidescreen && index == DEFAULT_CAMERA) index = TALL_SCREEN_CAMERA;
    if (index == _selectedIndex || index < 0 || index >= static_cast<int>(cameras.size())) return;
    if (CameraDirector* director = brain.Get()) director->defaultBlendTime = SWITCH_BLEND_TIME;
    if (_selectedIndex >= 0) SetCameraActive(_selectedIndex, false);
    _selectedIndex = index;
    SetCameraActive(index, true);
}

void CamerasSystem::NextCamera() {
    if (cameras.empty()) return;
    SetCameraActive(_selectedIndex, false);
    // Wraps past the end: with five cameras, 4 goes to 0. The blend time stays as last set.
    _selectedIndex = _selectedIndex + 1 >= static_cast<int>(cameras.size()) ? 0 : _selectedIndex + 1;
    SetCameraActive(_selectedIndex, true);
}

void CamerasSystem::PrevCamera() {
    if (cameras.empty()) return;
    SetCameraActive(_selectedIndex, false);
    // Both 0 and -1 (nothing selected) step to the last camera.
    _selectedIndex = _selectedIndex <= 0 ? static_cast<int>(cameras.size()) - 1 : _selectedIndex - 1;
    SetCameraActive(_selectedIndex, true);
}

void CamerasSystem::InstallSeams() {
    TARN::Game::TARNGame::seams.kickOffCamera = [] {
        // Only a scene that has cameras runs the transition; none is made here.
        for (CamerasSystem* system : Engine::FindObjectsOfType<CamerasSystem>()) {
            system->SetKickOffCamera();
            return;
        }
    };
    TARN::Player::Actions::FormAction::seams.kickOffCameraFinished = [] { return kickOffCameraFinished; };
    TARN::Boostrap::GameServerLauncher::goToCamera = [](int index) {
        for (CamerasSystem* system : Engine::FindObjectsOfType<CamerasSystem>()) {
            system->GoToCamera(index);
            return;
        }
    };
}

}  // namespace TARN::Cameras
