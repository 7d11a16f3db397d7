/*
 * Gives buttons and toggles their hover, state, sprite, sound and link behaviour. For the button
 * effects, pointer events reach a ButtonHover, which filters them by interactability and raises
 * its two events; BtnEffect_Base subscribes on enable and forwards them to the overrides that
 * start tweens. Several effects on one button share that ButtonHover, each with its own listener
 * ids. The toggle effects instead follow the toggle's value event, and the simple hover components
 * act on the pointer directly.
 */
#include "ui/effects/ButtonEffects.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "core/util/URLHelper.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/tween/Tweens.h"

namespace TARN::UI {

using Engine::UI::Button;

namespace {
// normal + (hover - normal) * ratio, the ratio clamped to 0..1.
Engine::Color Mix(Engine::Color n, Engine::Color h, float ratio) {
    // Keeps an out-of-range ratio from leaving the two colours; a channel going from 0.2 to 0.6 at
    // ratio 0.25 gives 0.3.
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    return {n.r + (h.r - n.r) * r, n.g + (h.g - n.g) * r, n.b + (h.b - n.b) * r, n.a + (h.a - n.a) * r};
}
}  // namespace

void ButtonHover::OnPointerEnter(Engine::UI::PointerEventData&) {
    auto* button = GetGameObject()->GetComponent<Button>();
    if (button && button->IsInteractable()) onHoverIn.Invoke(button);
}
void ButtonHover::OnPointerExit(Engine::UI::PointerEventData&) {
    auto* button = GetGameObject()->GetComponent<Button>();
    if (button && button->IsInteractable()) onHoverOut.Invoke(button);
}

void BtnEffect_Base::OnEnable() {
    // Detection overwrites a button assigned by the designer, even with null when this object has
    // none; switch it off to use a button elsewhere.
    if (_autoDetectButton) _button = GetGameObject()->GetComponent<Button>();
    if (Button* button = _button.Get()) {
        ButtonHover* hover = button->GetGameObject()->GetComponent<ButtonHover>();
        if (!hover) hover = button->GetGameObject()->AddComponent<ButtonHover>();
        _hover = hover;
        _in = hover->onHoverIn.AddListener([this](Button* b) { OnHover_In(b); });
        _out = hover->onHoverOut.AddListener([this](Button* b) { OnHover_Out(b); });
    }
    // Runs even without a button, so the normal look is applied either way.
    DoOnEnable();
}

void BtnEffect_Base::OnDisable() {
    // Uses the remembered hover rather than asking _button again, which may point elsewhere by
    // now; the ids are valid only for this hover's events.
    if (ButtonHover* hover = _hover.Get()) {
        hover->onHoverIn.RemoveListener(_in);
        hover->onHoverOut.RemoveListener(_out);
    }
}

void BtnEffect_ImageSwapColor::OnEditorValuesChanged() {
    if (auto* image = _imageBG.Get()) image->SetColor(_imageColorNormal);
}

void BtnEffect_ImageSwapColor::Fade(float from, float to) {
    // Two live tweens would both write the colour, so the old one goes first.
    if (_tween) _tween->Kill();
    Engine::UI::Image* image = _imageBG.Get();
    _tween = Engine::Tweens::Value(image, from, to, _fadeTime, [this](float ratio) {
        // The image is fetched again on each step because it may be gone before the tween ends.
        if (auto* img = _imageBG.Get()) img->SetColor(Mix(_imageColorNormal, _imageColorHover, ratio));
    });
}

void BtnEffect_TextSwapColor::OnEditorValuesChanged() {
    if (auto* text = _textMesh.Get()) text->SetColor(_imageColorNormal);
}

void BtnEffect_TextSwapColor::Fade(float from, float to) {
    if (_tween) _tween->Kill();
    _tween = Engine::Tweens::Value(_textMesh.Get(), from, to, _fadeTime, [this](float ratio) {
        if (auto* text = _textMesh.Get()) text->SetColor(Mix(_imageColorNormal, _imageColorHover, ratio));
    });
}

void BtnEffect_Scale::DoOnEnable() {
    Target()->SetLocalScale(glm::vec3(_normalScale));
}

void BtnEffect_Scale::ScaleTo(float scale, float time) {
    if (_tween) _tween->Kill();
    _tween = Engine::Tweens::Scale(Target(), scale, time);
}

void ToggleEffect_GraphicPairToggler::Start() {
    if (auto* toggle = GetGameObject()->GetComponent<Engine::UI::Toggle>()) {
        toggle->onValueChanged.AddListener([this](bool v) { OnValueChanged(v); });
        // Applies the current value at once, without waiting for the first change.
        OnValueChanged(toggle->GetIsOn());
    }
}
void ToggleEffect_GraphicPairToggler::OnValueChanged(bool value) {
    if (auto* g = on.Get()) g->SetEnabled(value);
    if (auto* g = off.Get()) g->SetEnabled(!value);
}

void ToggleEffect_ImageSpriteSwap::Start() {
    if (auto* toggle = GetGameObject()->GetComponent<Engine::UI::Toggle>()) {
        toggle->onValueChanged.AddListener([this](bool v) { OnValueChanged(v); });
        OnValueChanged(toggle->GetIsOn());
    }
}
void ToggleEffect_ImageSpriteSwap::OnValueChanged(bool value) {
    if (auto* img = image.Get()) img->SetSprite(value ? onSprite : offSprite);
}

void SpriteSwapper::Awake() {
    if (!sprites.empty()) SetSpriteIndex(0);
}

void SpriteSwapper::SetSpriteIndex(int index) {
    if (!_image) _image = GetGameObject()->GetComponent<Engine::UI::Image>();
    // With three sprites the valid indices are 0 to 2; with none, SpritesCount() - 1 is -1 and
    // every index is refused.
    if (index < 0 || index > SpritesCount() - 1) return;
    Engine::UI::Image* image = _image.Get();
    if (!image) return;
    image->SetSprite(sprites[index]);
    if (setNativeSize) image->SetNativeSize();
}

void SizeOnHover::OnPointerEnter(Engine::UI::PointerEventData&) {
    GetTransform()->SetLocalScale(glm::vec3(scaleOnHover));
}
void SizeOnHover::OnPointerExit(Engine::UI::PointerEventData&) {
    GetTransform()->SetLocalScale(glm::vec3(scaleNormal));
}

void SoundOnHover::OnPointerEnter(Engine::UI::PointerEventData&) {
    // isNull is asked before Instance so that hovering without a sound manager does nothing.
    if (!clip.empty() && !TARN::Audio::SoundManager::isNull())
        TARN::Audio::SoundManager::Instance()->PlayOnce(clip, 1.0f);
}

bool BtnOpenLink::OnClick() const {
    return URLHelper::OpenURL(link);
}
void BtnOpenLink::OnEnable() {
    _btn = GetGameObject()->GetComponent<Button>();
    if (Button* b = _btn.Get()) _listener = b->onClick.AddListener([this] { OnClick(); });
}
void BtnOpenLink::OnDisable() {
    if (Button* b = _btn.Get()) b->onClick.RemoveListener(_listener);
}

}  // namespace TARN::UI
