/*
 * Writes fixed scaling values into the canvas scaler on the same object when it awakes, replacing
 * what was set there; without a scaler it does nothing.
 */
#include "app/screens/MainCanvas.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"

TARN_REGISTER_TYPE(TARN::UI::MainCanvas, "MainCanvas")

namespace TARN::UI {

Engine::UI::Canvas* MainCanvas::Canvas() const {
    return GetGameObject()->GetComponent<Engine::UI::Canvas>();
}

void MainCanvas::Validate() {
    auto* scaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
    if (!scaler) return;
    scaler->uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = ReferenceResolution;
    scaler->screenMatchMode = Engine::UI::ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches width alone: a screen 1204 pixels wide scales by 0.5, whatever its height.
    scaler->matchWidthOrHeight = 0.0f;
}

void MainCanvas::Awake() {
    Validate();
}

}  // namespace TARN::UI
