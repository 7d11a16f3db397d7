#pragma once
// Tweens and clip properties of the UI toolkit's types, built on the generic
// getter/setter tweens; each tween's target is the element it changes.
// Header-only, so the tween library itself needs nothing of the toolkit:
// include this where the UI is linked anyway.
#include <glm/vec2.hpp>

#include "engine/tween/Tweens.h"
#include "engine/tween/clips/UIAnimationBindings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"

namespace Engine::Tweens {

inline std::shared_ptr<PropertyTween<glm::vec2>> AnchorPos(UI::RectTransform* rect, glm::vec2 to,
                                                           double duration) {
    return To<glm::vec2>(
        rect, [rect] { return rect->GetAnchoredPosition(); },
        [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); }, to, duration);
}

inline std::shared_ptr<PropertyTween<float>> Fade(UI::CanvasGroup* group, float to, double duration) {
    return To<float>(
        group, [group] { return group->GetAlpha(); }, [group](const float& a) { group->SetAlpha(a); }, to,
        duration);
}

// The graphic's own colour alpha.
inline std::shared_ptr<PropertyTween<float>> Fade(UI::Graphic* graphic, float to, double duration) {
    return To<float>(
        graphic, [graphic] { return graphic->GetColor().a; },
        [graphic](const float& a) {
            Color c = graphic->GetColor();
            c.a = a;
            graphic->SetColor(c);
        },
        to, duration);
}

inline std::shared_ptr<PropertyTween<Engine::Color>> ColorTo(UI::Graphic* graphic, Engine::Color to,
                                                             double duration) {
    return To<Engine::Color>(
        graphic, [graphic] { return graphic->GetColor(); },
        [graphic](const Engine::Color& c) { graphic->SetColor(c); }, to, duration);
}

inline std::shared_ptr<PropertyTween<float>> HorizontalNormalizedPos(UI::ScrollRect* scroll, float to,
                                                                     double duration) {
    return To<float>(
        scroll, [scroll] { return scroll->GetHorizontalNormalizedPosition(); },
        [scroll](const float& v) { scroll->SetHorizontalNormalizedPosition(v); }, to, duration);
}

inline std::shared_ptr<PropertyTween<float>> VerticalNormalizedPos(UI::ScrollRect* scroll, float to,
                                                                   double duration) {
    return To<float>(
        scroll, [scroll] { return scroll->GetVerticalNormalizedPosition(); },
        [scroll](const float& v) { scroll->SetVerticalNormalizedPosition(v); }, to, duration);
}

}  // namespace Engine::Tweens

namespace Engine {

// Clip properties that must go through the toolkit's setters (so the
// element is redrawn): a canvas group's alpha, a rect's anchored position
// and the colour channels of the graphics. Idempotent.
inline void RegisterUIAnimationProperties() {
    UIAnimationBindings::RegisterProperty("CanvasGroup", "alpha", [](Component& c, float v) {
        if (auto* g = dynamic_cast<UI::CanvasGroup*>(&c)) g->SetAlpha(v);
    });
    for (const char* axis : {"x", "y"}) {
        const int index = axis[0] == 'x' ? 0 : 1;
        UIAnimationBindings::RegisterProperty("RectTransform", std::string("anchoredPosition.") + axis,
                                              [index](Component& c, float v) {
                                                  if (auto* r = dynamic_cast<UI::RectTransform*>(&c)) {
                                                      glm::vec2 p = r->GetAnchoredPosition();
                                                      p[index] = v;
                                                      r->SetAnchoredPosition(p);
                                                  }
                                              });
    }
    for (const char* type : {"Image", "RawImage", "Text"}) {
        for (const char* channel : {"r", "g", "b", "a"}) {
            const char which = channel[0];
            UIAnimationBindings::RegisterProperty(
                type, std::string("color.") + channel, [which](Component& c, float v) {
                    auto* g = dynamic_cast<UI::Graphic*>(&c);
                    if (!g) return;
                    Color color = g->GetColor();
                    (which == 'r' ? color.r : which == 'g' ? color.g : which == 'b' ? color.b : color.a) = v;
                    g->SetColor(color);
                });
        }
    }
}

}  // namespace Engine
