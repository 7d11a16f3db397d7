/*
 * Boils the layout components on one object down to single numbers, along two routes that follow
 * the same rule. GetLayoutProperty scans for one property through a reader passed in, while
 * GetSizes scans once and feeds three Picks. Both look the components up again on each call and
 * store nothing, so a change shows in the next query. A change to how winners are chosen has to be
 * made in both GetLayoutProperty and Pick, or the two routes would disagree.
 */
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
        // A negative value leaves bestPriority alone, so a silent component does not block lower
        // ones: -1 at priority 5 and 30 at priority 1 give 30.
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

// One property's winner so far (highest priority with an opinion, ties
// taking the larger value).
struct Pick {
    float value = 0.0f;
    int priority = std::numeric_limits<int>::min();
    // Offers of 20 at priority 0, then 10 and 15 at priority 1, then -1 at priority 2 leave 15.
    void Offer(float v, int p) {
        if (v < 0.0f || p < priority) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
};

}  // namespace

Sizes GetSizes(RectTransform* rect, int axis) {
    if (!rect) return {};
    // Three separate picks, so one component can decide the minimum while another decides the
    // preferred size.
    Pick min, preferred, flexible;
    for (Component* c : rect->GetGameObject()->GetComponents<Component>()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->IsActiveAndEnabled()) continue;
        const int p = e->layoutPriority();
        min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
        preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
        flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minWidth(); })
                     : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.minHeight(); });
}

float GetPreferredSize(RectTransform* rect, int axis) {
    const float preferred =
        axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredWidth(); })
                  : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 50 with a preferred size of 30 answers 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleWidth(); })
                     : GetLayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleHeight(); });
}

bool IsIgnored(RectTransform* rect) {
    // A missing rectangle counts as ignored, whereas the size queries answer 0 for it.
    if (!rect) return true;
    for (Component* c : rect->GetGameObject()->GetComponents<Component>()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        if (ignorer && c->IsActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine::UI::LayoutUtility
