#pragma once
// The tutorial's spotlight over the menus (one instance): darkens the screen
// except for a cut-out of one control's shape, shrinks the cut-out onto it,
// then lets pointers through only inside it. A helper text slides in and a
// hover text and an arrow fade in once the shrink is done.
//
// While the cut-out shrinks (one frame + the delay + the shrink) the whole
// screen is blocked. StopHighlight hides every part and ends the running
// routines, so a highlight stopped early never comes back when its delay
// runs out.
#include <string>

#include <glm/vec2.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "localization/components/TARNText.h"
#include "ui/spotlight/InverseMask.h"
#include "ui/spotlight/InverseMaskRaycastFilter.h"

namespace TARN::UI {

class UIHighlighter : public Engine::Behaviour {
public:
    static UIHighlighter* Instance() { return s_instance.Get(); }

    Engine::Ref<Engine::UI::Image> _raycastBlockingImage;
    Engine::Ref<InverseMask> _imageMask;     // on an image
    Engine::Ref<InverseMask> _rawImageMask;  // on a raw image
    Engine::Ref<InverseMaskRaycastFilter> _raycastFilter;
    Engine::Ref<Engine::GameObject> _background;
    Engine::Ref<Components::TARNUIText> _hoverText;
    Engine::Ref<Components::TARNText> _helperText;
    Engine::Ref<Engine::UI::RectTransform> _helperTextContainer;
    Engine::Ref<Engine::UI::RectTransform> _arrowImage;
    float _helperTextContainerStartHeight = 150.0f;
    float _helperTextContainerTargetHeight = -85.0f;
    float _maskAnimationDuration = 0.4f;
    float _textAnimationDuration = 0.25f;
    Engine::AnimationCurve _maskAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _textAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::UI::Mask> _mask;

    void HighlightUI(Engine::UI::RectTransform* rectTransform,
                     std::shared_ptr<Engine::UI::Sprite> maskReference, float maskAnimationDelay);
    void AnimateMask(float maskAnimationDelay);
    void ShowHelperText(const std::string& helperTextKey);
    void ShowHoverText(const std::string& hoverTextKey, glm::vec2 textPosition,
                       Engine::UI::Text::HorizontalAlignment alignment);
    void ShowArrow(glm::vec2 arrowPosition, float angle);
    void StopHighlight();

    InverseMask* ActiveMask() const { return _activeMask.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_raycastBlockingImage", &UIHighlighter::_raycastBlockingImage)
            .Field("_imageMask", &UIHighlighter::_imageMask)
            .Field("_rawImageMask", &UIHighlighter::_rawImageMask)
            .Field("_raycastFilter", &UIHighlighter::_raycastFilter)
            .Field("_background", &UIHighlighter::_background)
            .Field("_hoverText", &UIHighlighter::_hoverText)
            .Field("_helperText", &UIHighlighter::_helperText)
            .Field("_helperTextContainer", &UIHighlighter::_helperTextContainer)
            .Field("_arrowImage", &UIHighlighter::_arrowImage)
            .Field("_helperTextContainerStartHeight", &UIHighlighter::_helperTextContainerStartHeight)
            .Field("_helperTextContainerTargetHeight", &UIHighlighter::_helperTextContainerTargetHeight)
            .Field("_maskAnimationDuration", &UIHighlighter::_maskAnimationDuration)
            .Field("_textAnimationDuration", &UIHighlighter::_textAnimationDuration)
            .Field("_maskAnimationCurve", &UIHighlighter::_maskAnimationCurve)
            .Field("_textAnimationCurve", &UIHighlighter::_textAnimationCurve)
            .Field("_mask", &UIHighlighter::_mask);
    }

private:
    Engine::Routine MaskRoutine(float delay, float duration);
    Engine::Routine SlideHelper(float x);
    Engine::Routine FadeIn(Engine::Ref<Engine::UI::Graphic> graphic);
    float TextDelay() const { return _currentMaskAnimationDelay + _maskAnimationDuration; }
    float TextCurve(float t) const;

    static inline Engine::Ref<UIHighlighter> s_instance;
    Engine::Ref<InverseMask> _activeMask;
    float _currentMaskAnimationDelay = 0.0f;
};

}  // namespace TARN::UI
