#pragma once
// The HUD's camera switch and fast-forward button. The switch flips between
// two designer-chosen match cameras and shows which one is in use; the
// fast-forward steps the time scale 1 -> 2 -> 3 -> 1 (a quarter speed also
// goes back to 1; any other scale set elsewhere is left alone), and does
// nothing once the match has finished.
#include <optional>

#include "app/buttons/UIButton.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::Screens {

class Panel_GameControls : public Engine::Behaviour {
public:
    static inline bool commonCamera = true;  // the first of the two cameras is in use
    static inline bool viewGizmos = false;   // the pawns draw their debug shapes

    void OnClick_ToggleCamera();
    void OnClick_ToggleFastForward();
    void OnClick_ToggleGizmos() { viewGizmos = !viewGizmos; }
    // Fast-forward at `value`, or normal speed without one; the label follows.
    void SetTime(std::optional<float> value);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        t.Field("_btnToggleCamera", &Panel_GameControls::_btnToggleCamera)
            .Field("_btnToggleFastForward", &Panel_GameControls::_btnToggleFastForward)
            .Field("_camOneActiveMarker", &Panel_GameControls::_camOneActiveMarker)
            .Field("_camOneInactiveMarker", &Panel_GameControls::_camOneInactiveMarker)
            .Field("_camTwoActiveMarker", &Panel_GameControls::_camTwoActiveMarker)
            .Field("_camTwoInactiveMarker", &Panel_GameControls::_camTwoInactiveMarker)
            .Field("_timeScaleText", &Panel_GameControls::_timeScaleText)
            .Field("_cam1Index", &Panel_GameControls::_cam1Index)
            .Field("_cam2Index", &Panel_GameControls::_cam2Index);
    }

    // Designer-set.
    Engine::Ref<UI::UIButton> _btnToggleCamera, _btnToggleFastForward;
    Engine::Ref<Engine::GameObject> _camOneActiveMarker, _camOneInactiveMarker;
    Engine::Ref<Engine::GameObject> _camTwoActiveMarker, _camTwoInactiveMarker;
    Engine::Ref<UI::Components::TARNDynamicText> _timeScaleText;
    int _cam1Index = 2;  // camera indices of the match's camera system
    int _cam2Index = 0;

private:
    static void PlayPressSound();

    Engine::UI::ListenerId _cameraClick = 0, _fastForwardClick = 0;
};

}  // namespace TARN::Screens
