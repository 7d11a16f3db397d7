#pragma once
// Sits on the popup stack's dimmer image: a press on it asks the stack to
// close the top popup (without the close clip).
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/EventHandlers.h"

namespace TARN::UI {

class PopupDimmer final : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    static void DescribeFields(auto&) {}
};

}  // namespace TARN::UI
