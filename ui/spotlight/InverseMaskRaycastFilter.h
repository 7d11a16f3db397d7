#pragma once
// The spotlight overlay's click filter: a pointer hits the overlay only
// outside the cut-out, so inside it reaches the control below. Without an
// active cut-out (or while the filter is off) the overlay takes every
// pointer, so it belongs on an object the spotlight hides when it stops.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "ui/spotlight/InverseMask.h"

namespace TARN::UI {

class InverseMaskRaycastFilter : public Engine::Behaviour, public Engine::UI::ICanvasRaycastFilter {
public:
    Engine::Ref<InverseMask> TargetInverseMask;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, Engine::Camera* eventCamera) override {
        if (!IsActiveAndEnabled()) return true;
        InverseMask* mask = TargetInverseMask.Get();
        if (!mask || !mask->IsActiveAndEnabled()) return true;
        auto* rect = mask->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        // Overlay canvases: window pixels are the canvas's own space.
        return !rect || !rect->ContainsScreenPoint(screenPoint);
    }

    static void DescribeFields(auto& t) {
        t.Field("TargetInverseMask", &InverseMaskRaycastFilter::TargetInverseMask);
    }
};

}  // namespace TARN::UI
