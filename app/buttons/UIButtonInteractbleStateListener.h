/*
 * Splits the work between a base that tracks the button and subclasses that turn its flag into a
 * look. The base calls one hook with the flag, and each subclass applies it to the rows or objects
 * its template lists. Nothing is put back on disable: the last look applied stays until the next
 * enable.
 */
#pragma once
// Components that follow the interactable flag of the UIButton on their
// object. Each enable takes the button, subscribes and applies the current
// flag at once, so the look is right from the first frame and a change made
// while disabled shows at the next enable.
#include <memory>
#include <vector>

#include "app/buttons/UIButton.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/ui/Image.h"

namespace TARN::UI {

class UIButtonInteractbleStateListener : public Engine::Behaviour {
public:
    UIButton* Button() const { return _button.Get(); }
    // The single way in for changes from the button; it can also be called directly to apply a
    // look without changing the button's flag.
    void OnInteractableChanged(bool value) { InternalOnInteractableChanged(value); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Gets the full state, not a change, and may get the same value twice in a row, so an
    // implementation must bear repeats.
    virtual void InternalOnInteractableChanged(bool value) = 0;

private:
    // Looked up again on each enable, which is why it is not a template field. Null when the
    // object has no UIButton.
    Engine::Ref<UIButton> _button;
    // Id of the subscription on _button, 0 while there is none.
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI

namespace TARN::Scripts::UI::Core {

// One image with its colour for each state. A row that sets no colours gives white when
// interactable and half grey when not, both opaque.
struct ImageToggleColourData {
    Engine::Ref<Engine::UI::Image> Image;
    Engine::Color InteractableColour{1, 1, 1, 1};
    Engine::Color DisabledColour{0.5f, 0.5f, 0.5f, 1};
    static void DescribeFields(auto& t) {
        t.Field("Image", &ImageToggleColourData::Image)
            .Field("InteractableColour", &ImageToggleColourData::InteractableColour)
            .Field("DisabledColour", &ImageToggleColourData::DisabledColour);
    }
};

// One image with its sprite for each state. Both sprites start null, and a null one is handed to
// the image as it is.
struct ImageSwapSpriteData {
    Engine::Ref<Engine::UI::Image> Image;
    std::shared_ptr<Engine::UI::Sprite> InteractableSprite;
    std::shared_ptr<Engine::UI::Sprite> DisabledSprite;
    static void DescribeFields(auto& t) {
        // The sprites go through the read and write helpers of Image, so a row stores them in the
        // same form as those helpers use.
        t.Field("Image", &ImageSwapSpriteData::Image)
            .Custom(
                "InteractableSprite",
                [](ImageSwapSpriteData& d, const Engine::Json& j, Engine::ReadContext&) {
                    d.InteractableSprite = Engine::UI::Image::ReadSprite(j);
                },
                [](const ImageSwapSpriteData& d, Engine::WriteContext&) {
                    return Engine::UI::Image::WriteSprite(d.InteractableSprite);
                })
            .Custom(
                "DisabledSprite",
                [](ImageSwapSpriteData& d, const Engine::Json& j, Engine::ReadContext&) {
                    d.DisabledSprite = Engine::UI::Image::ReadSprite(j);
                },
                [](const ImageSwapSpriteData& d, Engine::WriteContext&) {
                    return Engine::UI::Image::WriteSprite(d.DisabledSprite);
                });
    }
};

// Overwrites the whole colour of each image, alpha included, so a tint set elsewhere lasts only
// until the next change or enable. Rows without an image are skipped.
class SwapColourOnUIButtonInteractable final : public TARN::UI::UIButtonInteractbleStateListener {
public:
    std::vector<ImageToggleColourData> _imagesToSwap;
    static void DescribeFields(auto& t) {
        t.Field("_imagesToSwap", &SwapColourOnUIButtonInteractable::_imagesToSwap);
    }

protected:
    void InternalOnInteractableChanged(bool value) override;
};

class SwapSpriteOnUIButtonInteractable final : public TARN::UI::UIButtonInteractbleStateListener {
public:
    std::vector<ImageSwapSpriteData> _imagesToSwap;
    static void DescribeFields(auto& t) {
        t.Field("_imagesToSwap", &SwapSpriteOnUIButtonInteractable::_imagesToSwap);
    }

protected:
    void InternalOnInteractableChanged(bool value) override;
};

// Shows one set of objects while the button is interactable and the other while it is not. Empty
// references are skipped.
class ToggleObjectsOnUIButtonInteractable final : public TARN::UI::UIButtonInteractbleStateListener {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _toToggleWhenInteractable;
    std::vector<Engine::Ref<Engine::GameObject>> _toToggleWhenNotInteractable;
    static void DescribeFields(auto& t) {
        t.Field("_toToggleWhenInteractable", &ToggleObjectsOnUIButtonInteractable::_toToggleWhenInteractable)
            .Field("_toToggleWhenNotInteractable",
                   &ToggleObjectsOnUIButtonInteractable::_toToggleWhenNotInteractable);
    }

protected:
    void InternalOnInteractableChanged(bool value) override;
};

}  // namespace TARN::Scripts::UI::Core
