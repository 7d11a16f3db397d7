/*
 * Drives the tutorial spotlight from timed coroutines. HighlightUI picks one of two cut-outs, fits
 * it to the control, points the raycast filter at it and starts MaskRoutine, which shrinks the
 * cut-out into place. The helper text, hover text and arrow run their own routines, which wait for
 * TextDelay. That wait uses the delay stored by HighlightUI, so HighlightUI has to come before the
 * calls that show them. StopHighlight ends the routines and hides the parts, and Awake uses it to
 * start from the hidden state.
 */
#include "ui/spotlight/UIHighlighter.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace TARN::UI {

using Engine::UI::RectTransform;

namespace {
// Switches the component's whole object. Null is skipped, so a part the designer left unset needs
// no check by the caller.
void Show(Engine::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
}  // namespace

void UIHighlighter::Awake() {
    s_instance = this;
    if (!_mask) _mask = GetGameObject()->GetComponent<Engine::UI::Mask>();
    // The mask's own graphic stays undrawn; it serves as the stencil shape the cut-outs work
    // against.
    if (auto* mask = _mask.Get()) mask->showMaskGraphic = false;
    StopHighlight();
}

void UIHighlighter::OnDestroy() {
    // Cleared only while it still points here, so destroying an older highlighter doesn't
    // unregister a newer one.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void UIHighlighter::HighlightUI(RectTransform* rectTransform,
                                std::shared_ptr<Engine::UI::Sprite> maskReference, float maskAnimationDelay) {
    if (!rectTransform) return;
    Engine::GameObject* target = rectTransform->GetGameObject();
    // An explicit sprite wins over the control's own look. Otherwise a control with an Image lends
    // its sprite, and anything else goes to the raw-image cut-out, which copies the texture if
    // there is a RawImage.
    if (maskReference) {
        _activeMask = _imageMask;
        if (auto* mask = _activeMask.Get())
            mask->SetGraphicTargetAndSprite(rectTransform, std::move(maskReference));
    } else if (target->GetComponent<Engine::UI::Image>()) {
        _activeMask = _imageMask;
        if (auto* mask = _activeMask.Get()) mask->SetGraphicTarget(rectTransform, true);
    } else {
        _activeMask = _rawImageMask;
        if (auto* mask = _activeMask.Get()) mask->SetGraphicTarget(rectTransform, true);
    }
    // The filter must test the cut-out in use, because the two cut-outs are separate objects with
    // their own rectangles.
    if (auto* filter = _raycastFilter.Get()) filter->TargetInverseMask = _activeMask;
    _currentMaskAnimationDelay = maskAnimationDelay;
    // Started after the fit, because the routine takes the cut-out's current scale as the one to
    // shrink to.
    StartCoroutine(MaskRoutine(maskAnimationDelay, _maskAnimationDuration));
}

void UIHighlighter::AnimateMask(float maskAnimationDelay) {
    if (_activeMask) StartCoroutine(MaskRoutine(maskAnimationDelay, _maskAnimationDuration));
}

Engine::Routine UIHighlighter::MaskRoutine(float delay, float duration) {
    // A local Ref keeps the routine on the cut-out it started with, even if _activeMask changes
    // during a wait. It is tested again after the waits because the object may be destroyed
    // meanwhile.
    Engine::Ref<InverseMask> mask = _activeMask;
    if (!mask) co_return;
    if (auto* blocker = _raycastBlockingImage.Get()) blocker->raycastTarget = true;
    // A disabled filter accepts every point, so the overlay catches pointers inside the cut-out as
    // well until the shrink ends.
    if (auto* filter = _raycastFilter.Get()) filter->SetEnabled(false);
    // Read before the animation overwrites the scale.
    const glm::vec3 targetScale = mask->GetTransform()->GetLocalScale();
    const bool fitBefore = mask->FitOnLateUpdate;

    co_await Engine::WaitForEndOfFrame{};
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    if (!mask) co_return;

    if (auto* background = _background.Get()) background->SetActive(true);
    mask->GetGameObject()->SetActive(true);
    // Refitting in LateUpdate would reset the scale each frame and cancel the shrink, so it is off
    // until the end.
    mask->FitOnLateUpdate = false;
    const glm::vec3 start(100.0f);
    // A duration of zero or less skips the loop, so there is no division by zero and the cut-out
    // goes straight to its final scale.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += static_cast<float>(Engine::Time::deltaTime())) {
        const float t = std::clamp(_maskAnimationCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        // Moves from 100 to the fitted scale: with a target of 1 and t = 0.5 the scale is 100 - 99
        // * 0.5 = 50.5.
        mask->GetTransform()->SetLocalScale(start + (targetScale - start) * t);
        co_await Engine::WaitForNextFrame{};
        if (!mask) co_return;
    }
    // The last frame rarely lands exactly on the duration, so the exact scale is set here.
    mask->GetTransform()->SetLocalScale(targetScale);
    mask->FitOnLateUpdate = fitBefore;
    if (auto* filter = _raycastFilter.Get()) filter->SetEnabled(true);
    if (auto* blocker = _raycastBlockingImage.Get()) blocker->raycastTarget = false;
}

// Clamped so that a curve that overshoots can't push the panel past its target height or an alpha
// outside 0 to 1.
float UIHighlighter::TextCurve(float t) const {
    return std::clamp(_textAnimationCurve.Evaluate(t), 0.0f, 1.0f);
}

void UIHighlighter::ShowHelperText(const std::string& helperTextKey) {
    if (helperTextKey.empty()) return;
    RectTransform* panel = _helperTextContainer.Get();
    if (!panel) return;
    panel->GetGameObject()->SetActive(true);
    if (auto* text = _helperText.Get()) text->SetLocaleItemKey(helperTextKey);
    const float x = panel->GetAnchoredPosition().x;
    // Parks the panel at its start height for the wait; SlideHelper changes only the height and
    // keeps this x.
    panel->SetAnchoredPosition({x, _helperTextContainerStartHeight});
    StartCoroutine(SlideHelper(x));
}

Engine::Routine UIHighlighter::SlideHelper(float x) {
    // With a mask delay of 0.5 and the default shrink of 0.4 the slide begins after 0.9 seconds.
    co_await Engine::WaitForSeconds{TextDelay()};
    for (float elapsed = 0.0f; elapsed < _textAnimationDuration;
         elapsed += static_cast<float>(Engine::Time::deltaTime())) {
        RectTransform* panel = _helperTextContainer.Get();
        if (!panel) co_return;
        const float t = TextCurve(elapsed / _textAnimationDuration);
        // With the default heights, t = 0.5 gives 150 + (-85 - 150) * 0.5 = 32.5.
        panel->SetAnchoredPosition(
            {x, _helperTextContainerStartHeight +
                    (_helperTextContainerTargetHeight - _helperTextContainerStartHeight) * t});
        co_await Engine::WaitForNextFrame{};
    }
    if (RectTransform* panel = _helperTextContainer.Get())
        panel->SetAnchoredPosition({x, _helperTextContainerTargetHeight});
}

Engine::Routine UIHighlighter::FadeIn(Engine::Ref<Engine::UI::Graphic> graphic) {
    // Capturing by reference works across the waits because graphic is a by-value parameter and
    // lives in the coroutine's frame. A destroyed or null graphic is skipped.
    auto setAlpha = [&](float a) {
        if (Engine::UI::Graphic* g = graphic.Get()) {
            Engine::Color c = g->GetColor();
            c.a = a;
            g->SetColor(c);
        }
    };
    // The object is already active, so zero alpha is what keeps it unseen until the fade begins.
    setAlpha(0.0f);
    co_await Engine::WaitForSeconds{TextDelay()};
    for (float elapsed = 0.0f; elapsed < _textAnimationDuration;
         elapsed += static_cast<float>(Engine::Time::deltaTime())) {
        if (!graphic) co_return;
        setAlpha(TextCurve(elapsed / _textAnimationDuration));
        co_await Engine::WaitForNextFrame{};
    }
    setAlpha(1.0f);
}

void UIHighlighter::ShowHoverText(const std::string& hoverTextKey, glm::vec2 textPosition,
                                  Engine::UI::Text::HorizontalAlignment alignment) {
    if (hoverTextKey.empty()) return;
    Components::TARNUIText* hover = _hoverText.Get();
    if (!hover) return;
    hover->GetGameObject()->SetActive(true);
    hover->SetLocaleItemKey(hoverTextKey);
    Engine::UI::Text* renderer = hover->GetTextRenderer();
    renderer->SetHorizontalAlignment(alignment);
    if (auto* rect = hover->GetGameObject()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(textPosition);
    StartCoroutine(FadeIn(Engine::Ref<Engine::UI::Graphic>(renderer)));
}

void UIHighlighter::ShowArrow(glm::vec2 arrowPosition, float angle) {
    RectTransform* arrow = _arrowImage.Get();
    if (!arrow) return;
    arrow->GetGameObject()->SetActive(true);
    // Turns the arrow about z, that is within the plane of the screen.
    arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    arrow->SetAnchoredPosition(arrowPosition);
    StartCoroutine(FadeIn(
        Engine::Ref<Engine::UI::Graphic>(arrow->GetGameObject()->GetComponent<Engine::UI::Graphic>())));
}

void UIHighlighter::StopHighlight() {
    // Routines still waiting for their delay would show the overlay again
    // and switch the blocker after the step has ended: end them first.
    StopAllCoroutines();
    Show(_imageMask.Get(), false);
    Show(_rawImageMask.Get(), false);
    if (auto* background = _background.Get()) background->SetActive(false);
    Show(_helperTextContainer.Get(), false);
    Show(_hoverText.Get(), false);
    Show(_arrowImage.Get(), false);
    if (auto* blocker = _raycastBlockingImage.Get()) blocker->raycastTarget = false;
}

}  // namespace TARN::UI
