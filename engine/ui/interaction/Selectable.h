#pragma once
// Base of the pressable controls (buttons, toggles, sliders, dropdowns,
// input fields): an interactable flag, and a look per state shown on a
// target graphic, either as a colour tint faded over `fadeDuration` or as a
// sprite swap on the target image.
//
// States, first match wins: Disabled (not interactable, or a CanvasGroup
// above says so), Pressed (left button held on it), Selected (it holds the
// selection), Highlighted (the pointer is over it), Normal.
#include <memory>

#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/interaction/EventHandlers.h"

namespace Engine::UI {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;  // scales every state colour
    float fadeDuration = 0.1f;     // seconds of unscaled time
    static void DescribeFields(auto& t) {
        t.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

// Sprites shown in place of the target image's own; none keeps its own.
// In templates each is a sprite reference ("UI/Sprites/Common/ButtonDown").
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    static void DescribeFields(auto& t) {
        SpriteField(t, "highlightedSprite", &SpriteState::highlightedSprite);
        SpriteField(t, "pressedSprite", &SpriteState::pressedSprite);
        SpriteField(t, "selectedSprite", &SpriteState::selectedSprite);
        SpriteField(t, "disabledSprite", &SpriteState::disabledSprite);
    }

private:
    static void SpriteField(auto& t, const char* name, std::shared_ptr<Sprite> SpriteState::*member) {
        t.Custom(
            name, [member](SpriteState& s, const Json& j, ReadContext&) { s.*member = ReadSprite(j); },
            [member](const SpriteState& s, WriteContext&) { return WriteSprite(s.*member); });
    }
    static std::shared_ptr<Sprite> ReadSprite(const Json& j);
    static Json WriteSprite(const std::shared_ptr<Sprite>& sprite);
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;
    // The target graphic as an image (sprite swaps need one).
    Image* GetImage() const;

    SelectionState GetCurrentSelectionState() const;
    bool IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && _pointerDown; }
    bool IsHighlighted() const { return IsActiveAndEnabled() && IsInteractable() && _pointerInside; }

    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

    static void DescribeFields(auto& t) {
        t.Field("interactable", &Selectable::_interactable)
            .Field("transition", &Selectable::transition)
            .Field("colors", &Selectable::colors)
            .Field("spriteState", &Selectable::spriteState)
            .Field("targetGraphic", &Selectable::targetGraphic);
    }

protected:
    // Shows the look of the current state (at once, or with the fade).
    void EvaluateAndTransition(bool instant = false);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
    bool _lastInteractable = true;  // what the look was last shown for
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::Selectable::Transition> {
    static const std::vector<std::pair<UI::Selectable::Transition, std::string_view>>& Get() {
        using T = UI::Selectable::Transition;
        static const std::vector<std::pair<T, std::string_view>> names{
            {T::None, "None"}, {T::ColorTint, "ColorTint"}, {T::SpriteSwap, "SpriteSwap"}};
        return names;
    }
};
}  // namespace Engine
