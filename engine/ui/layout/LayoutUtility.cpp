#include "engine/ui/layout/LayoutUtility.h"

#include <limits>

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::LayoutUtility {
namespace {

template <typename Property>
float GetLayoutProperty(RectTransform* rect, Property property) {
    if (!rect) return 0.0f;
    float value = 0.0f;
    int bestPriority = std::numeric_limits<int>::min();
    for (Component* c : rect->GetGameObject()->GetComponents<Component>()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element || !c->IsActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float v = property(*element);
        if (v < 0.0f) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minWidth(); })
                     : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minHeight(); });
}

float GetPreferredSize(RectTransform* rect, int axis) {
    const float preferred = axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredWidth(); })
                                      : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleWidth(); })
                     : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleHeight(); });
}

bool IsIgnored(RectTransform* rect) {
    if (!rect) return true;
    for (Component* c : rect->GetGameObject()->GetComponents<Component>()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        if (ignorer && c->IsActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine::UI::LayoutUtility
