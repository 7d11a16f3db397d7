/*
 * Lays a graphic exactly over a target rectangle and makes it invert stencil bits. The two
 * SetGraphicTarget methods choose the shape and remember the target, and FitTo does the geometry.
 * OnEnable repeats the fit, as does LateUpdate while FitOnLateUpdate is set. ModifyDrawState and
 * GetPopState supply the stencil states, and both leave the drawing alone while the component is
 * inactive, which is why enabling and disabling mark the material dirty.
 */
#include "ui/spotlight/InverseMask.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace TARN::UI {

using Engine::UI::RectTransform;

Engine::UI::Graphic* InverseMask::GetGraphic() {
    if (!_graphic) _graphic = GetGameObject()->GetComponent<Engine::UI::Graphic>();
    return _graphic.Get();
}

void InverseMask::FitTo(RectTransform* target) {
    auto* self = GetGameObject()->GetComponent<RectTransform>();
    if (!self || !target) return;
    Engine::Transform* mine = self->GetTransform();
    Engine::Transform* theirs = target->GetTransform();
    self->SetPivot(target->GetPivot());
    // Both anchors sit at the parent's centre, so the size delta below is the full size and the
    // anchored position counts from that centre.
    self->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    self->SetSizeDelta(target->GetRect().size());
    const glm::vec3 parentScale = mine->GetParent() ? mine->GetParent()->GetLossyScale() : glm::vec3(1.0f);
    const glm::vec3 scale = theirs->GetLossyScale();
    // Dividing by the parent's world scale leaves the target's world scale after the hierarchy is
    // applied: a target at 2 under a parent at 4 gives a local 0.5.
    mine->SetLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z});
    // The rectangle drives the position: place the pivot at the target's
    // pivot, counted from the parent's centre in the parent's space.
    RectTransform* parent = self->GetParentRect();
    const glm::vec3 world = theirs->GetPosition();
    if (parent) {
        const glm::vec4 local = parent->GetTransform()->GetWorldToLocalMatrix() * glm::vec4(world, 1.0f);
        // The local point counts from the parent's pivot, the anchored position from its centre.
        // With a centre at x = 100, a point at x = 150 becomes 50.
        self->SetAnchoredPosition(glm::vec2(local) - parent->GetRect().center());
        // Undoing the parent's rotation first makes the resulting world rotation equal the
        // target's.
        mine->SetLocalRotation(glm::inverse(parent->GetTransform()->GetRotation()) * theirs->GetRotation());
    } else {
        self->SetAnchoredPosition(glm::vec2(world));
        mine->SetLocalRotation(theirs->GetRotation());
    }
    self->ForceUpdate();
}

void InverseMask::SetGraphicTarget(RectTransform* target, bool shouldCopyGraphic) {
    _graphicTarget = target;
    Engine::UI::Graphic* graphic = GetGraphic();
    Engine::GameObject* source = target ? target->GetGameObject() : nullptr;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(graphic)) {
        auto* theirs = source ? source->GetComponent<Engine::UI::Image>() : nullptr;
        // A target without an Image, or a call that doesn't ask for a copy, clears the sprite, so
        // the shape of an earlier target never lingers.
        image->SetSprite(shouldCopyGraphic && theirs ? theirs->GetSprite() : nullptr);
    } else if (auto* raw = dynamic_cast<Engine::UI::RawImage*>(graphic)) {
        auto* theirs = source ? source->GetComponent<Engine::UI::RawImage>() : nullptr;
        raw->SetTexture(shouldCopyGraphic && theirs ? theirs->GetTexture() : nullptr);
    }
    // A null target is ignored here, so the graphic keeps its last place and size.
    FitTo(target);
}

void InverseMask::SetGraphicTargetAndSprite(RectTransform* target,
                                            std::shared_ptr<Engine::UI::Sprite> sprite) {
    _graphicTarget = target;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(GetGraphic())) image->SetSprite(std::move(sprite));
    FitTo(target);
}

void InverseMask::SetDirty() {
    if (Engine::UI::Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
}

void InverseMask::ModifyDrawState(Engine::UI::UIDrawState& state, int stencilDepth) {
    if (!IsActiveAndEnabled()) return;
    state.stencil = Engine::UI::StencilOp::Invert;
    state.stencilRef = stencilDepth;
    // Colour is written only on request; normally the shape leaves its mark in the stencil alone.
    state.colorWrite = _showInverseMaskGraphic;
}

bool InverseMask::GetPopState(Engine::UI::UIDrawState& pop, int stencilDepth) {
    if (!IsActiveAndEnabled() || !_onlyForChildren) return false;
    // Inverting the inverted bits again gives the enclosing level back.
    pop.stencil = Engine::UI::StencilOp::Invert;
    // The pass must match the bits as the first inversion left them. At depth 1, 0x01 became 0xFE,
    // which is 0xFF ^ 1, and inverting that gives 0x01 again.
    pop.stencilRef = 0xFF ^ stencilDepth;
    pop.colorWrite = false;
    return true;
}

void InverseMask::OnEnable() {
    if (_graphicTarget) FitTo(_graphicTarget.Get());
    SetDirty();
}

void InverseMask::LateUpdate() {
    if (FitOnLateUpdate && _graphicTarget) FitTo(_graphicTarget.Get());
    Engine::UI::Graphic* graphic = GetGraphic();
    if (!graphic) return;
    // Soft edges: a faint alpha makes the shape's anti-aliased rim count.
    float target = 1.0f;
    const float alpha = graphic->GetColor().a * graphic->GetInheritedAlpha();
    // The zero check on alpha also protects the division. With smoothing 0.5 and alpha 0.5 the
    // tint is (0.01 - 0.004) / 0.5 = 0.012, so tint times alpha comes to 0.006. Smoothing above 1
    // counts as 1.
    if (_edgeSmoothing > 0.0f && graphic->maskable && alpha > 0.0f)
        target = (0.01f - 0.008f * std::min(_edgeSmoothing, 1.0f)) / alpha;
    Engine::Color tint = graphic->GetTint();
    // The tolerance leaves the graphic untouched while the tint already matches.
    if (std::abs(tint.a - target) > 1e-5f) {
        tint.a = std::clamp(target, 0.0f, 1.0f);
        graphic->SetTint(tint);
    }
}

}  // namespace TARN::UI
