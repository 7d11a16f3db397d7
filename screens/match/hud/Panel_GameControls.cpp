/*
 * Handles the HUD's camera and speed buttons. The listeners live from OnEnable to OnDisable. The
 * camera side keeps its state in the static commonCamera flag, whereas the speed side keeps none
 * and derives each step from the engine's current time scale, so it also follows changes made
 * elsewhere.
 */
#include "screens/match/hud/Panel_GameControls.h"

#include <cmath>
#include <string>

#include "app/sound/SoundManager.h"
#include "engine/kernel/Time.h"
#include "match/cameras/CamerasSystem.h"
#include "match/cameras/TimeControl.h"
#include "match/game/TARNGame.h"

namespace TARN::Screens {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Compares with a tolerance, so a scale that is off by a tiny rounding error still counts as its
// step.
bool Is(double scale, double value) { return std::abs(scale - value) < 1e-4; }

std::string ScaleLabel(float value) {
    // "x{0}": whole scales without a decimal point.
    char buffer[32];
    // %g drops trailing zeros: 2.0 gives x2 and 0.25 gives x0.25.
    std::snprintf(buffer, sizeof buffer, "x%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void Panel_GameControls::OnEnable() {
    Engine::Ref<Panel_GameControls> self(this);
    if (UI::UIButton* button = _btnToggleCamera.Get())
        _cameraClick = button->onClick.AddListener([self](UI::UIButton*) {
            if (Panel_GameControls* me = self.Get()) me->OnClick_ToggleCamera();
        });
    if (UI::UIButton* button = _btnToggleFastForward.Get())
        _fastForwardClick = button->onClick.AddListener([self](UI::UIButton*) {
            if (Panel_GameControls* me = self.Get()) me->OnClick_ToggleFastForward();
        });
    // The flag is static and outlives this panel, so each enable starts again from the first
    // camera.
    commonCamera = true;
}

void Panel_GameControls::OnDisable() {
    if (UI::UIButton* button = _btnToggleCamera.Get()) button->onClick.RemoveListener(_cameraClick);
    if (UI::UIButton* button = _btnToggleFastForward.Get()) button->onClick.RemoveListener(_fastForwardClick);
    // Cleared so that no stale id is left; the next OnEnable fills them anew.
    _cameraClick = _fastForwardClick = 0;
}

void Panel_GameControls::PlayPressSound() {
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->highPriorityClip, 1.0f);
}

void Panel_GameControls::OnClick_ToggleCamera() {
    // Flipped first, because the camera index and all four markers below are chosen from the new
    // value.
    commonCamera = !commonCamera;
    if (Cameras::CamerasSystem* cameras = Cameras::CamerasSystem::Instance())
        cameras->GoToCamera(commonCamera ? _cam1Index : _cam2Index);
    SetShown(_camOneActiveMarker, commonCamera);
    SetShown(_camTwoInactiveMarker, commonCamera);
    SetShown(_camOneInactiveMarker, !commonCamera);
    SetShown(_camTwoActiveMarker, !commonCamera);
    PlayPressSound();
}

void Panel_GameControls::OnClick_ToggleFastForward() {
    const Game::TARNGame* game = Game::TARNGame::Instance();
    // Returns before the sound as well, so a click after the end is silent.
    if (game && game->isMatchFinished) return;
    // From 1 the clicks give 2, 3 and 1 again. A scale of 1.5 matches no branch and stays, though
    // the press sound still plays.
    const double scale = Engine::Time::timeScale();
    if (Is(scale, 0.25) || Is(scale, 3.0))
        SetTime(std::nullopt);
    else if (Is(scale, 1.0))
        SetTime(2.0f);
    else if (Is(scale, 2.0))
        SetTime(3.0f);
    PlayPressSound();
}

void Panel_GameControls::SetTime(std::optional<float> value) {
    // The match's time control is preferred when there is one; otherwise the engine's scale is set
    // directly, so the buttons work without it.
    Cameras::TimeControl* time = Cameras::TimeControl::Instance();
    if (value) {
        if (time)
            time->SetFastForward(*value);
        else
            Engine::Time::SetTimeScale(*value);
    } else {
        if (time)
            time->SetNormal();
        else
            Engine::Time::SetTimeScale(1.0);
    }
    // No value means normal speed, which is labelled x1.
    if (UI::Components::TARNDynamicText* text = _timeScaleText.Get()) text->SetDynamicText(ScaleLabel(value.value_or(1.0f)));
}

}  // namespace TARN::Screens
