#pragma once
// The layout sizes of a rectangle, gathered from the ILayoutElement
// components on its object: on each property the element with the highest
// priority that has an opinion (a value of 0 or more) wins, ties take the
// largest value, and with no opinion at all the size is 0. The preferred
// size is never below the minimum.
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

class RectTransform;

namespace LayoutUtility {
struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;  // never below min
    float flexible = 0.0f;
};
// All three along one axis (0 horizontal, 1 vertical) in one pass over the
// object's components: what layout groups ask of every child.
Sizes GetSizes(RectTransform* rect, int axis);
// axis: 0 horizontal, 1 vertical.
float GetMinSize(RectTransform* rect, int axis);
float GetPreferredSize(RectTransform* rect, int axis);
float GetFlexibleSize(RectTransform* rect, int axis);
// True when an active, enabled ILayoutIgnorer on the object says so.
bool IsIgnored(RectTransform* rect);
}  // namespace LayoutUtility

}  // namespace Engine::UI
