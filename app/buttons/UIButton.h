#pragma once
// Every pressable control of the menus: sits beside the toolkit's Button on
// one object, takes the pointer events itself and turns them into five plain
// events that carry the button. Screens, popups and list rows subscribe to
// these, never to the toolkit button's own click.
//
// While not interactable the pointer handlers do nothing at all (no event,
// no change of isPressed or isHovered), so a press accepted before the
// button was disabled stays pressed until a later accepted release.
#include "engine/kernel/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/UIEvent.h"

namespace TARN::UI {

class UIButton : public Engine::UI::UIBehaviour,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IPointerClickHandler,
                 public Engine::UI::IPointerEnterHandler,
                 public Engine::UI::IPointerExitHandler {
public:
    using UIButtonEvent = Engine::UI::UIEvent<UIButton*>;

    // Raised by every assignment of the interactable flag, also an unchanged one.
    Engine::UI::UIEvent<bool> OnInteractableChanged;

    UIButtonEvent onPointerDown;
    UIButtonEvent onPointerUp;
    UIButtonEvent onClick;
    UIButtonEvent onHoverIn;
    UIButtonEvent onHoverOut;

    bool interactable() const { return _interactable; }
    // Stores the flag, passes it to the toolkit button (its disabled look),
    // then raises OnInteractableChanged.
    void setInteractable(bool value);

    Engine::UI::Button* toolkitButton() const { return _button.Get(); }
    Engine::UI::Image* image() const { return _image.Get(); }
    bool isPressed() const { return _isPressed; }
    bool isHovered() const { return _isHovered; }

    // Takes (or adds) the toolkit button and takes the image of this object.
    virtual void Initialize();
    // Drops every subscriber of the five events.
    void DestroyPointerDelegates();

    virtual void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_button", &UIButton::_button)
            .Field("_interactable", &UIButton::_interactable)
            .Field("image", &UIButton::_image)
            .Field("_textLabel", &UIButton::_textLabel);
    }

protected:
    Engine::Ref<Engine::Component> _textLabel;  // caption of the localised button

private:
    Engine::Ref<Engine::UI::Button> _button;
    bool _interactable = true;
    Engine::Ref<Engine::UI::Image> _image;
    bool _isPressed = false;
    bool _isHovered = false;
};

}  // namespace TARN::UI
