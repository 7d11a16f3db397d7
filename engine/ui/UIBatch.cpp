#include "engine/ui/UIBatch.h"

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {

void UIDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    layers.clear();
    materials.clear();
    textures.clear();
    graphics = 0;
    culled = 0;
}

namespace {

struct WalkState {
    float alpha = 1.0f;
    int stencilDepth = 0;  // masks enclosing the object
    bool clip = false;
    Rect clipRect;
};

class Builder {
public:
    explicit Builder(UIDrawList& out) : _out(out) {}

    void Layer(Canvas* canvas) {
        UILayerBatch layer;
        layer.canvas = canvas;
        layer.camera = canvas->GetEventCamera();
        layer.target = layer.camera ? layer.camera->targetTexture.get() : nullptr;
        layer.targetSize = canvas->GetTargetSize();
        layer.firstCommand = static_cast<std::uint32_t>(_out.commands.size());
        _layerStart = _out.commands.size();
        WalkState state;
        // A nested layer starts with what its ancestors give it.
        if (!canvas->IsRootCanvas()) state = Inherited(canvas->GetTransform()->GetParent());
        Visit(canvas->GetTransform(), state, canvas);
        layer.commandCount = static_cast<std::uint32_t>(_out.commands.size() - _layerStart);
        _out.layers.push_back(layer);
    }

private:
    // Alpha and clipping from the objects above a nested layer.
    WalkState Inherited(const Transform* from) {
        WalkState s;
        if (!from) return s;
        s.alpha = CanvasGroup::Combined(from->GetGameObject()).alpha;
        for (const Transform* t = from; t; t = t->GetParent()) {
            const GameObject* go = t->GetGameObject();
            if (auto* m = go->GetComponent<RectMask2D>(); m && m->IsActiveAndEnabled()) {
                const Rect r = m->GetPixelRect();
                s.clipRect = s.clip ? Rect::Intersect(s.clipRect, r) : r;
                s.clip = true;
            }
        }
        return s;
    }

    void Visit(Transform* t, WalkState state, Canvas* layerRoot) {
        GameObject* go = t->GetGameObject();
        if (!go->ActiveSelf()) return;
        if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas != layerRoot && canvas->IsEnabled() &&
                                                         canvas->overrideSorting)
            return;  // its own layer
        RectTransform* rect = go->GetComponent<RectTransform>();
        if (rect) rect->GetRect();

        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            state.alpha = g->GetIgnoreParentGroups() ? g->GetAlpha() : state.alpha * g->GetAlpha();
        }

        Graphic* graphic = go->GetComponent<Graphic>();
        if (graphic && !graphic->IsEnabled()) graphic = nullptr;
        Mask* mask = go->GetComponent<Mask>();
        if (mask && (!mask->IsEnabled() || !graphic)) mask = nullptr;

        std::uint32_t maskFirst = 0, maskCount = 0;
        UIDrawState pushState;
        std::vector<IMaterialModifier*> modifiers;
        if (graphic) {
            UIDrawState s = BaseState(*graphic, state);
            if (mask) {
                s.stencil = StencilOp::Push;
                s.stencilRef = state.stencilDepth;
                s.colorWrite = mask->showMaskGraphic;
            }
            modifiers = go->GetComponents<IMaterialModifier>();
            for (IMaterialModifier* m : modifiers) m->ModifyDrawState(s, state.stencilDepth);
            pushState = s;
            Emit(*graphic, s, state, maskFirst, maskCount, !modifiers.empty());
        }
        if (mask) ++state.stencilDepth;
        if (auto* clip = go->GetComponent<RectMask2D>(); clip && clip->IsEnabled()) {
            const Rect r = clip->GetPixelRect();
            state.clipRect = state.clip ? Rect::Intersect(state.clipRect, r) : r;
            state.clip = true;
        }

        for (Transform* child : t->GetChildren()) Visit(child, state, layerRoot);

        // A modifier's pop, or else the mask's.
        UIDrawState modifiedPop = pushState;
        bool modifierPop = false;
        for (IMaterialModifier* m : modifiers) modifierPop = m->GetPopState(modifiedPop, state.stencilDepth) || modifierPop;
        if (modifierPop && maskCount > 0) {
            _out.commands.push_back({modifiedPop, maskFirst, maskCount});
        } else if (mask && maskCount > 0) {
            UIDrawCommand pop;
            pop.state = pushState;
            pop.state.stencil = StencilOp::Pop;
            pop.state.stencilRef = state.stencilDepth;
            pop.state.colorWrite = false;
            pop.firstIndex = maskFirst;
            pop.indexCount = maskCount;
            _out.commands.push_back(pop);  // never merged: its indices are the mask's own
        }
    }

    UIDrawState BaseState(Graphic& graphic, const WalkState& state) {
        UIDrawState s;
        std::shared_ptr<Material> material = graphic.GetMaterial();
        std::shared_ptr<Texture> texture = graphic.GetMainTexture();
        s.material = material.get();
        s.texture = texture.get();
        if (_out.materials.empty() || _out.materials.back() != material) _out.materials.push_back(material);
        if (texture && (_out.textures.empty() || _out.textures.back() != texture)) _out.textures.push_back(texture);
        if (graphic.maskable) {
            if (state.stencilDepth > 0) {
                s.stencil = StencilOp::Test;
                s.stencilRef = state.stencilDepth;
            }
            s.clip = state.clip;
            s.clipRect = state.clipRect;
        }
        return s;
    }

    void Emit(Graphic& graphic, const UIDrawState& s, const WalkState& state, std::uint32_t& first,
              std::uint32_t& count, bool alone = false) {
        const VertexHelper& mesh = graphic.GetMesh();
        if (mesh.Indices().empty()) return;
        const Color tint = graphic.GetTint();
        const float alpha = state.alpha * tint.a;
        if (alpha <= 0.0f && (s.stencil == StencilOp::Off || s.stencil == StencilOp::Test)) return;

        const glm::mat4& m = graphic.GetTransform()->GetLocalToWorldMatrix();
        const auto base = static_cast<std::uint32_t>(_out.vertices.size());
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const UIVertex& v : mesh.Vertices()) {
            UIVertex w = v;
            w.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
            w.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * alpha};
            lo = glm::min(lo, glm::vec2(w.position));
            hi = glm::max(hi, glm::vec2(w.position));
            _out.vertices.push_back(w);
        }
        if (s.clip && !s.clipRect.Overlaps(Rect::MinMax(lo, hi))) {
            _out.vertices.resize(base);
            ++_out.culled;
            return;
        }
        first = static_cast<std::uint32_t>(_out.indices.size());
        for (std::uint32_t i : mesh.Indices()) _out.indices.push_back(base + i);
        count = static_cast<std::uint32_t>(mesh.Indices().size());
        ++_out.graphics;

        if (!alone && _out.commands.size() > _layerStart) {
            UIDrawCommand& last = _out.commands.back();
            if (last.state == s && last.state.stencil != StencilOp::Push && last.state.stencil != StencilOp::Pop &&
                last.firstIndex + last.indexCount == first) {
                last.indexCount += count;
                return;
            }
        }
        _out.commands.push_back({s, first, count});
    }

    UIDrawList& _out;
    std::size_t _layerStart = 0;
};

}  // namespace

void UIBatchBuilder::Build(const std::vector<Canvas*>& layers, UIDrawList& out) {
    out.Clear();
    Builder builder(out);
    for (Canvas* canvas : layers) builder.Layer(canvas);
}

}  // namespace Engine::UI
