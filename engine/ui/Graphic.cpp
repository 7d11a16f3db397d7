/*
 * Caches a graphic's mesh, tests pointers against its rectangle and filters, and runs its colour
 * fades. Setters only mark things dirty; GetMesh rebuilds when it is next asked. Fades change the
 * tint, which is kept outside the mesh, and the running ones sit in a shared list that moves only
 * when AdvanceFades is called. Layout changes go to a single shared handler and are dropped while
 * none is set.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIShaders.h"

namespace Engine::UI {
namespace {
LayoutDirtyHandler& Handler() {
    static LayoutDirtyHandler handler;
    return handler;
}

std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> fading;
    return fading;
}

// Does not clamp t; AdvanceFade does that before calling.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void SetLayoutDirtyHandler(LayoutDirtyHandler handler) {
    Handler() = std::move(handler);
}

void MarkLayoutDirty(RectTransform* rect) {
    if (rect && Handler()) Handler()(rect);
}

// Built once, on first use, and shared by every graphic without a material of its own, so a change
// to it shows on all of them. The shaders are registered first because the material refers to its
// shader by name.
std::shared_ptr<Material> Graphic::GetDefaultMaterial() {
    static std::shared_ptr<Material> material = [] {
        RegisterUIShaders();
        return std::make_shared<Material>(std::string(kDefaultUIShader));
    }();
    return material;
}

void Graphic::SetColor(Color c) {
    if (c == _color) return;
    _color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Null goes back to the default material.
    _material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return _material ? _material : GetDefaultMaterial();
}

// A shader name gives this graphic a new Material of its own, even when it names the default
// shader; only null returns to the shared one. Any other JSON type throws before anything is
// changed.
void Graphic::ReadMaterialField(const Json& j) {
    if (j.is_null()) {
        _material.reset();
    } else if (j.is_string()) {
        RegisterUIShaders();
        _material = std::make_shared<Material>(j.get<std::string>());
    } else {
        throw FieldError("material: expected a shader name or null");
    }
    SetMaterialDirty();
}

Json Graphic::WriteMaterialField() const {
    // Only the shader's name is written; other settings of the material are not.
    return _material ? Json(_material->GetShaderName()) : Json(nullptr);
}

void Graphic::SetLayoutDirty() {
    MarkLayoutDirty(GetRectTransform());
}

void Graphic::OnEnable() {
    SetAllDirty();
}

Rect Graphic::GetLocalRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = GetLocalRect();
    mesh.AddRectQuad(r.min(), r.max(), {0, 0}, {1, 1}, _color);
}

const VertexHelper& Graphic::GetMesh() {
    // Local vertices hang from the pivot: any change of the rectangle (size
    // or pivot) means new vertices.
    const Rect rect = GetLocalRect();
    if (_verticesDirty || rect != _builtRect) {
        // Cleared before the mesh is filled, so an OnPopulateMesh that marks the vertices dirty
        // again gets another rebuild on the next call.
        _verticesDirty = false;
        _builtRect = rect;
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        for (IMeshModifier* modifier : GetComponents<IMeshModifier>()) modifier->ModifyMesh(_mesh);
    }
    return _mesh;
}

Canvas* Graphic::GetCanvas() const {
    return FindCanvas(GetGameObject());
}

float Graphic::GetInheritedAlpha() const {
    return CanvasGroup::Combined(GetGameObject()).alpha;
}

bool Graphic::Raycast(glm::vec2 screenPoint, Camera* eventCamera) {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    // Filters on the object and every ancestor up to the root canvas; the
    // groups above one that ignores its parents no longer count.
    bool groupsDone = false;
    for (const Transform* t = GetTransform(); t; t = t->GetParent()) {
        const GameObject* go = t->GetGameObject();
        for (Component* c : go->GetAllComponents()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Skips only this group and goes on climbing, because other filters higher up can
                // still refuse the point.
                if (groupsDone) continue;
                if (!group->GetBlocksRaycasts()) return false;
                if (group->GetIgnoreParentGroups()) groupsDone = true;
                continue;
            }
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c)) {
                // A graphic that opted out of masking is not cut by masks.
                if (!maskable && filter->IsMaskFilter()) continue;
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            }
        }
        // Tested after the object's components, so filters on the root canvas's own object still
        // count. Nested canvases do not end the climb.
        if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            break;
    }
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = _tint.a;
    // Setting the tint at once also keeps a zero duration away from the division in AdvanceFade.
    if (duration <= 0.0f || !IsActiveAndEnabled()) {
        _tint = target;
        _fade.active = false;
        return;
    }
    const bool wasFading = _fade.active;
    // Starts from the tint as it is now, so a fade that replaces a running one does not jump: cut
    // off at alpha 0.5, the new one begins at 0.5.
    _fade = Fade{_tint, target, duration, 0.0f, ignoreTimeScale, true};
    if (!wasFading) Fading().push_back(Ref<Graphic>(this));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The colour target is the current tint, so an alpha fade started during a colour fade
    // replaces it and leaves the colour where it had got to.
    Color target = _tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFades(float scaledDelta, float unscaledDelta) {
    auto& fading = Fading();
    // Loops over a copy because the list is emptied and refilled on the way; null entries and
    // finished fades are not put back.
    const auto snapshot = fading;
    fading.clear();
    for (const Ref<Graphic>& g : snapshot) {
        if (!g || !g->_fade.active) continue;
        g->AdvanceFade(scaledDelta, unscaledDelta);
        if (g->_fade.active) fading.push_back(g);
    }
}

void Graphic::AdvanceFade(float scaledDelta, float unscaledDelta) {
    if (!_fade.active) return;
    _fade.elapsed += _fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    // With a duration of 0.5 and 0.25 elapsed, t is 0.5 and the tint is halfway. The clamp stops a
    // long frame from overshooting the target.
    const float t = std::clamp(_fade.elapsed / _fade.duration, 0.0f, 1.0f);
    _tint = Lerp(_fade.from, _fade.to, t);
    if (t >= 1.0f) _fade.active = false;
}

}  // namespace Engine::UI
