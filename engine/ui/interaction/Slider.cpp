/*
 * Of the methods here, only OnEnable writes the value directly, raising no event; the setters and
 * the pointer go through Set, which clamps, stores, redraws and then notifies. A drag passes
 * through UpdateDrag, which turns a screen point into a fraction of the track, and
 * SetNormalizedValue, which turns that into a value; UpdateVisuals then turns the value back into
 * anchors. The press has to come first, since it sets the grip offset that later drags subtract.
 */
#include "engine/ui/interaction/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace Engine::UI {

// The limits are sorted because std::clamp needs low <= high, so a slider may run from 10 down to
// 0.
float Slider::ClampValue(float value) const {
    float v = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = std::round(v);
    return v;
}

float Slider::GetValue() const {
    return _wholeNumbers ? std::round(_value) : _value;
}

float Slider::GetNormalizedValue() const {
    // Equal limits would make the division below divide by zero.
    if (std::abs(_maxValue - _minValue) < 1e-6f) return 0.0f;
    return std::clamp((GetValue() - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
    if (_minValue == v) return;
    _minValue = v;
    Set(_value, true);
    // Set returns before redrawing when the value still fits, yet its place has moved: with a
    // maximum of 10, raising the minimum from 0 to 2 takes a value of 5 from 0.5 to 0.375.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (_maxValue == v) return;
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (_wholeNumbers == v) return;
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::Set(float value, bool sendCallback) {
    const float v = ClampValue(value);
    if (_value == v) return;
    // Stored before the callback, so a listener reads the new value, and one that sets it again
    // stops at the check above.
    _value = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Designer values may lie outside the limits; the slider never shows
    // (or reports) such a value.
    _value = ClampValue(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // A filled image shows the value by its fill amount over the whole track.
        if (auto* image = fill->GetGameObject()->GetComponent<Image>();
            image && image->GetType() == ImageType::Filled)
            image->SetFillAmount(n);
        else if (Reversed())
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        // At n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed; a Filled
        // image keeps the full 0 to 1.
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    _offset = glm::vec2(0.0f);
    RectTransform* handle = handleRect.Get();
    glm::vec2 local;
    if (handle && handle->GetParentRect() && handle->ContainsScreenPoint(eventData.position) &&
        handle->ScreenPointToLocal(eventData.position, local)) {
        _offset = local;  // the rectangle's origin is its pivot, the handle's centre
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* fill = fillRect.Get();
    RectTransform* track = handle && handle->GetParentRect() ? handle->GetParentRect()
                                                             : (fill ? fill->GetParentRect() : nullptr);
    if (!track) return;
    const int axis = Axis();
    const Rect& rect = track->GetRect();
    if (rect.size()[axis] <= 0.0f) return;
    glm::vec2 local;
    if (!track->ScreenPointToLocal(eventData.position, local)) return;
    // On a track 200 wide whose rectangle starts at -100, a local 50 with no offset gives (50 +
    // 100) / 200 = 0.75, or 0.25 once reversed.
    const float t =
        std::clamp((local[axis] - rect.min()[axis] - _offset[axis]) / rect.size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace Engine::UI
