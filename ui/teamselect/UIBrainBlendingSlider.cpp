/*
 * Keeps the needle, the two percentage texts and the character's blend in step. Initialize goes
 * from the stored blend to the needle, while a drag goes from the needle back to the blend. The
 * needle's own angle is the drag's starting point, so no separate position is stored.
 */
#include "ui/teamselect/UIBrainBlendingSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace TARN::UI {

std::string UIBrainBlendingSlider::PercentText(float share) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(share) * 100.0))) + "%";
}

void UIBrainBlendingSlider::Initialize(std::shared_ptr<CharacterData> vidAdurConfig) {
    _vidAdurConfig = std::move(vidAdurConfig);
    // A missing character or skill set counts as blend 0: the texts read 0% and 100%.
    const float b = _vidAdurConfig && _vidAdurConfig->skills ? _vidAdurConfig->skills->blend : 0.0f;
    if (auto* t = _textBrain1Ratio.Get()) t->SetText(PercentText(b));
    if (auto* t = _textBrain2Ratio.Get()) t->SetText(PercentText(1.0f - b));
    // With angles 0 to 180, blend 0.25 puts the needle at 45 degrees.
    SetNeedleAngle(_minMaxAngles.min + std::clamp(b, 0.0f, 1.0f) * (_minMaxAngles.max - _minMaxAngles.min));
}

void UIBrainBlendingSlider::OnDrag(Engine::UI::PointerEventData& eventData) {
    // Dragging right lowers the angle: 20 pixels at speed 0.5 turn 90 into 80 degrees, so the
    // blend becomes 80 / 180, shown as 44% and 56%.
    const float angle =
        std::clamp(NeedleAngle() - eventData.delta.x * _dragSpeed, _minMaxAngles.min, _minMaxAngles.max);
    SetNeedleAngle(angle);
    const float range = _minMaxAngles.max - _minMaxAngles.min;
    // Equal end angles would divide by zero, so the blend is then 0.
    const float b = range != 0.0f ? (angle - _minMaxAngles.min) / range : 0.0f;
    ShowShares(b);
    if (_vidAdurConfig && _vidAdurConfig->skills) _vidAdurConfig->skills->blend = b;
}

void UIBrainBlendingSlider::ShowShares(float b) {
    if (auto* t = _textBrain1Ratio.Get()) {
        t->SetText(PercentText(b));
        // Text scale runs from 0.5 to 1: blend 0.25 gives 0.625 here and 0.875 for the other
        // share.
        t->GetTransform()->SetLocalScale(glm::vec3(0.5f + 0.5f * std::clamp(b, 0.0f, 1.0f)));
    }
    if (auto* t = _textBrain2Ratio.Get()) {
        t->SetText(PercentText(1.0f - b));
        t->GetTransform()->SetLocalScale(glm::vec3(0.5f + 0.5f * std::clamp(1.0f - b, 0.0f, 1.0f)));
    }
}

void UIBrainBlendingSlider::SetNeedleAngle(float degrees) {
    Engine::Transform* arrow = _transformArrow.Get();
    if (!arrow) return;
    glm::vec3 euler = arrow->GetLocalEulerAngles();
    euler.z = degrees;
    arrow->SetLocalEulerAngles(euler);
}

float UIBrainBlendingSlider::NeedleAngle() const {
    const Engine::Transform* arrow = _transformArrow.Get();
    if (!arrow) return _minMaxAngles.min;
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below.
    const float z = std::fmod(arrow->GetLocalEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

}  // namespace TARN::UI
