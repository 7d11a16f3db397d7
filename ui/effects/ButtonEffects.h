#pragma once
// Looks that designers drop onto buttons and toggles: hover colour fades and
// scale, toggle state looks, a sprite switcher, an instant hover size and a
// button that opens a web page.
//
// Hover effects listen to the ButtonHover on the button's object, which
// reports pointer enter and exit only while the button is interactable, so a
// disabled button shows no hover look.
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/Toggle.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

class ButtonHover : public Engine::Behaviour,
                    public Engine::UI::IPointerEnterHandler,
                    public Engine::UI::IPointerExitHandler {
public:
    Engine::UI::UIEvent<Engine::UI::Button*> onHoverIn, onHoverOut;
    void OnPointerEnter(Engine::UI::PointerEventData&) override;
    void OnPointerExit(Engine::UI::PointerEventData&) override;
};

class BtnEffect_Base : public Engine::Behaviour {
public:
    bool _autoDetectButton = true;
    Engine::Ref<Engine::UI::Button> _button;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        t.Field("_autoDetectButton", &BtnEffect_Base::_autoDetectButton)
            .Field("_button", &BtnEffect_Base::_button);
    }

protected:
    virtual void DoOnEnable() {}
    virtual void OnHover_In(Engine::UI::Button*) {}
    virtual void OnHover_Out(Engine::UI::Button*) {}

private:
    Engine::Ref<ButtonHover> _hover;
    Engine::UI::ListenerId _in = 0, _out = 0;
};

// Fades the image from normal to hover colour; each fade starts from its
// far end, so an interrupted fade jumps first.
class BtnEffect_ImageSwapColor : public BtnEffect_Base {
public:
    Engine::Color _imageColorNormal = Engine::Color::white(), _imageColorHover = Engine::Color::white();
    float _fadeTime = 0.1f;
    Engine::Ref<Engine::UI::Image> _imageBG;

    void OnEditorValuesChanged();

    static void DescribeFields(auto& t) {
        BtnEffect_Base::DescribeFields(t);
        t.Field("_imageColorNormal", &BtnEffect_ImageSwapColor::_imageColorNormal)
            .Field("_imageColorHover", &BtnEffect_ImageSwapColor::_imageColorHover)
            .Field("_fadeTime", &BtnEffect_ImageSwapColor::_fadeTime)
            .Field("_imageBG", &BtnEffect_ImageSwapColor::_imageBG);
    }

protected:
    void DoOnEnable() override { OnEditorValuesChanged(); }
    void OnHover_In(Engine::UI::Button*) override { Fade(0.0f, 1.0f); }
    void OnHover_Out(Engine::UI::Button*) override { Fade(1.0f, 0.0f); }

private:
    void Fade(float from, float to);
    std::shared_ptr<Engine::Tween> _tween;
};

// The same fade on a text's colour.
class BtnEffect_TextSwapColor : public BtnEffect_Base {
public:
    Engine::Color _imageColorNormal = Engine::Color::white(), _imageColorHover = Engine::Color::white();
    float _fadeTime = 0.1f;
    Engine::Ref<Engine::UI::Text> _textMesh;

    void OnEditorValuesChanged();

    static void DescribeFields(auto& t) {
        BtnEffect_Base::DescribeFields(t);
        t.Field("_imageColorNormal", &BtnEffect_TextSwapColor::_imageColorNormal)
            .Field("_imageColorHover", &BtnEffect_TextSwapColor::_imageColorHover)
            .Field("_fadeTime", &BtnEffect_TextSwapColor::_fadeTime)
            .Field("_textMesh", &BtnEffect_TextSwapColor::_textMesh);
    }

protected:
    void DoOnEnable() override { OnEditorValuesChanged(); }
    void OnHover_In(Engine::UI::Button*) override { Fade(0.0f, 1.0f); }
    void OnHover_Out(Engine::UI::Button*) override { Fade(1.0f, 0.0f); }

private:
    void Fade(float from, float to);
    std::shared_ptr<Engine::Tween> _tween;
};

class BtnEffect_Scale : public BtnEffect_Base {
public:
    Engine::Ref<Engine::Transform> _target;
    float _normalScale = 1.0f, _hoverScale = 1.1f, _hoverTime = 0.1f, _outTime = 0.1f;

    static void DescribeFields(auto& t) {
        BtnEffect_Base::DescribeFields(t);
        t.Field("_normalScale", &BtnEffect_Scale::_normalScale)
            .Field("_hoverScale", &BtnEffect_Scale::_hoverScale)
            .Field("_hoverTime", &BtnEffect_Scale::_hoverTime)
            .Field("_outTime", &BtnEffect_Scale::_outTime);
    }

protected:
    void DoOnEnable() override;
    void OnHover_In(Engine::UI::Button*) override { ScaleTo(_hoverScale, _hoverTime); }
    void OnHover_Out(Engine::UI::Button*) override { ScaleTo(_normalScale, _outTime); }

private:
    Engine::Transform* Target() const { return _target ? _target.Get() : GetTransform(); }
    void ScaleTo(float scale, float time);
    std::shared_ptr<Engine::Tween> _tween;
};

// A toggle's two graphics, one for on and one for off; right from the first
// frame.
class ToggleEffect_GraphicPairToggler : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Graphic> on, off;
    void OnValueChanged(bool value);
    void Start() override;
    static void DescribeFields(auto& t) {
        t.Field("on", &ToggleEffect_GraphicPairToggler::on)
            .Field("off", &ToggleEffect_GraphicPairToggler::off);
    }
};

class ToggleEffect_ImageSpriteSwap : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> image;
    std::shared_ptr<Engine::UI::Sprite> onSprite, offSprite;
    void OnValueChanged(bool value);
    void Start() override;
    static void DescribeFields(auto& t) {
        t.Field("image", &ToggleEffect_ImageSpriteSwap::image)
            .Field("onSprite", &ToggleEffect_ImageSpriteSwap::onSprite)
            .Field("offSprite", &ToggleEffect_ImageSpriteSwap::offSprite);
    }
};

class SpriteSwapper : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<Engine::UI::Sprite>> sprites;
    bool setNativeSize = false;
    Engine::Ref<Engine::UI::Image> _image;

    int SpritesCount() const { return static_cast<int>(sprites.size()); }
    // An index outside the sprites changes nothing.
    void SetSpriteIndex(int index);
    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Field("sprites", &SpriteSwapper::sprites)
            .Field("setNativeSize", &SpriteSwapper::setNativeSize)
            .Field("_image", &SpriteSwapper::_image);
    }
};

// Instant size on hover, no tween and no interactable test.
class SizeOnHover : public Engine::Behaviour,
                    public Engine::UI::IPointerEnterHandler,
                    public Engine::UI::IPointerExitHandler {
public:
    float scaleNormal = 1.0f, scaleOnHover = 1.15f;
    void OnPointerEnter(Engine::UI::PointerEventData&) override;
    void OnPointerExit(Engine::UI::PointerEventData&) override;
    static void DescribeFields(auto& t) {
        t.Field("scaleNormal", &SizeOnHover::scaleNormal).Field("scaleOnHover", &SizeOnHover::scaleOnHover);
    }
};

// Plays its clip when the pointer enters (through the sound service, which
// stays silent while effects are off).
class SoundOnHover : public Engine::Behaviour, public Engine::UI::IPointerEnterHandler {
public:
    std::string clip;
    void OnPointerEnter(Engine::UI::PointerEventData&) override;
    static void DescribeFields(auto& t) { t.Field("clip", &SoundOnHover::clip); }
};

// Opens `link` in the desktop's browser (http and https only) on a click.
class BtnOpenLink : public Engine::Behaviour {
public:
    std::string link;
    bool OnClick() const;
    void OnEnable() override;
    void OnDisable() override;
    static void DescribeFields(auto& t) { t.Field("link", &BtnOpenLink::link); }

private:
    Engine::Ref<Engine::UI::Button> _btn;
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI
