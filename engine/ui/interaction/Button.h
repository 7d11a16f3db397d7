#pragma once
// A pressable control: a left click on it (down and up on the button, no
// drag in between) raises onClick while it is interactable.
#include "engine/ui/interaction/Selectable.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    static void DescribeFields(auto& t) { Selectable::DescribeFields(t); }
};

}  // namespace Engine::UI
