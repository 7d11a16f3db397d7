/*
 * Flattens each layer's object tree into items, then writes those items out as index ranges with a
 * draw state. Vertices go straight into the draw list during the walk, already transformed and
 * tinted, while their indices wait in _source, because the order is settled once the whole layer
 * has been visited. Barrier items cut the sequence into runs, and items change places within a run
 * but not across its ends. The scratch vectors serve one layer after another, so layers are built
 * strictly in turn.
 */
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

// Passed down the walk by value, so what one subtree changes does not reach its siblings.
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
        // Items hold offsets into _source, so the two must be emptied together.
        _items.clear();
        _source.clear();
        WalkState state;
        // A nested layer starts with what its ancestors give it.
        if (!canvas->IsRootCanvas()) state = Inherited(canvas->GetTransform()->GetParent());
        Visit(canvas->GetTransform(), state, canvas);
        Flush(layer.targetSize, layer.firstCommand);
        layer.commandCount = static_cast<std::uint32_t>(_out.commands.size() - layer.firstCommand);
        _out.layers.push_back(layer);
    }

private:
    // Alpha and clipping from the objects above a nested layer.
    WalkState Inherited(const Transform* from) {
        WalkState s;
        if (!from) return s;
        // The walk up starts above the canvas because Visit applies the canvas object's own groups
        // and clip; counting them here too would apply its alpha twice. stencilDepth stays 0, so
        // the layer counts masks from its own root.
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
        // UI objects keep their toolkit components at hand; plain objects
        // under a canvas are looked through.
        RectTransform* rect = go->GetComponent<RectTransform>();
        RectTransform::Siblings plain;
        // plain is declared outside the expression so that parts can refer to it until the visit
        // ends.
        const RectTransform::Siblings& parts = rect ? rect->GetSiblings() : (plain = PlainSiblings(*go));
        if (Canvas* canvas = parts.canvas.Get();
            canvas && canvas != layerRoot && canvas->IsEnabled() && canvas->overrideSorting)
            return;  // its own layer
        // Called to refresh the rectangle, not for its result; parents come before their children
        // here.
        if (rect) rect->GetRect();

        for (const Ref<CanvasGroup>& ref : parts.groups) {
            CanvasGroup* g = ref.Get();
            if (!g || !g->IsEnabled()) continue;
            // Under a parent alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its
            // parents.
            state.alpha = g->GetIgnoreParentGroups() ? g->GetAlpha() : state.alpha * g->GetAlpha();
        }

        Graphic* graphic = parts.graphic.Get();
        if (graphic && !graphic->IsEnabled()) graphic = nullptr;
        Mask* mask = parts.mask.Get();
        // Without an enabled graphic there is no shape to write into the stencil, so the mask is
        // dropped and the children draw uncut.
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
            if (parts.materialModifiers) modifiers = go->GetComponents<IMaterialModifier>();
            // Modifiers run after the mask's settings and can override them. They see the depth
            // outside this object's own mask, since the level rises further down.
            for (IMaterialModifier* m : modifiers) m->ModifyDrawState(s, state.stencilDepth);
            pushState = s;
            Emit(*graphic, s, state, maskFirst, maskCount, !modifiers.empty());
        }
        // Rises even when Emit added nothing, so the children of a mask without a shape test for a
        // level it did not write.
        if (mask) ++state.stencilDepth;
        // Narrowed after the object's own graphic was emitted, so a RectMask2D cuts its children
        // but not the graphic beside it.
        if (RectMask2D* clip = parts.clip.Get(); clip && clip->IsEnabled()) {
            const Rect r = clip->GetPixelRect();
            state.clipRect = state.clip ? Rect::Intersect(state.clipRect, r) : r;
            state.clip = true;
        }

        for (Transform* child : t->GetChildren()) Visit(child, state, layerRoot);

        // A modifier's pop, or else the mask's.
        UIDrawState modifiedPop = pushState;
        bool modifierPop = false;
        // The call stands left of || so that every modifier is asked, even after one has said yes.
        // If this object is a mask, the depth passed is now one higher than in ModifyDrawState.
        for (IMaterialModifier* m : modifiers) modifierPop = m->GetPopState(modifiedPop, state.stencilDepth) || modifierPop;
        if (modifierPop && maskCount > 0) {
            _items.push_back({modifiedPop, maskFirst, maskCount, {}, true});
        } else if (mask && maskCount > 0) {
            UIDrawCommand pop;
            pop.state = pushState;
            pop.state.stencil = StencilOp::Pop;
            // The depth was raised above, so this is the level the push left behind: inside one
            // mask the push tests 1 and leaves 2, the children test 2, and the pop takes 2 back to
            // 1. It reuses the push's index range, so no vertices are added.
            pop.state.stencilRef = state.stencilDepth;
            pop.state.colorWrite = false;
            _items.push_back({pop.state, maskFirst, maskCount, {}, true});
        }
    }

    // Gathers by component lookup what a RectTransform would have at hand, so Visit can treat both
    // kinds of object alike.
    static RectTransform::Siblings PlainSiblings(GameObject& go) {
        RectTransform::Siblings s;
        s.graphic = go.GetComponent<Graphic>();
        s.mask = go.GetComponent<Mask>();
        s.clip = go.GetComponent<RectMask2D>();
        s.canvas = go.GetComponent<Canvas>();
        for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) s.groups.emplace_back(g);
        s.materialModifiers = go.GetComponent<IMaterialModifier>() != nullptr;
        return s;
    }

    UIDrawState BaseState(Graphic& graphic, const WalkState& state) {
        UIDrawState s;
        std::shared_ptr<Material> material = graphic.GetMaterial();
        std::shared_ptr<Texture> texture = graphic.GetMainTexture();
        s.material = material.get();
        s.texture = texture.get();
        // The draw state holds raw pointers, so the list must own a reference. Comparing with the
        // last entry skips runs of repeats; a material that returns later is simply stored again.
        if (_out.materials.empty() || _out.materials.back() != material) _out.materials.push_back(material);
        if (texture && (_out.textures.empty() || _out.textures.back() != texture)) _out.textures.push_back(texture);
        // A graphic that is not maskable escapes both the stencil test and the clip rectangle of
        // its ancestors.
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

    // On each early return first and count keep the caller's zeros, which is how Visit knows that
    // there is nothing to pop.
    void Emit(Graphic& graphic, const UIDrawState& s, const WalkState& state, std::uint32_t& first,
              std::uint32_t& count, bool alone = false) {
        const VertexHelper& mesh = graphic.GetMesh();
        if (mesh.Indices().empty()) return;
        const Color tint = graphic.GetTint();
        const float alpha = state.alpha * tint.a;
        // A fully transparent graphic is skipped unless it writes the stencil: an invisible mask
        // must still leave its shape there.
        if (alpha <= 0.0f && (s.stencil == StencilOp::Off || s.stencil == StencilOp::Test)) return;

        const glm::mat4& m = graphic.GetTransform()->GetLocalToWorldMatrix();
        const auto base = static_cast<std::uint32_t>(_out.vertices.size());
        // Inverted extremes, so the first vertex sets both corners.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const UIVertex& v : mesh.Vertices()) {
            UIVertex w = v;
            w.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
            w.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * alpha};
            lo = glm::min(lo, glm::vec2(w.position));
            hi = glm::max(hi, glm::vec2(w.position));
            _out.vertices.push_back(w);
        }
        // The bounds are known only after transforming, so a culled graphic's vertices are taken
        // back. Its indices are not in _source yet, so nothing refers to them.
        if (s.clip && !s.clipRect.Overlaps(Rect::MinMax(lo, hi))) {
            _out.vertices.resize(base);
            ++_out.culled;
            return;
        }
        first = static_cast<std::uint32_t>(_source.size());
        // Mesh indices count from the graphic's own first vertex; with base 40, index 3 becomes
        // 43.
        for (std::uint32_t i : mesh.Indices()) _source.push_back(base + i);
        count = static_cast<std::uint32_t>(mesh.Indices().size());
        ++_out.graphics;
        const bool barrier = alone || (s.stencil != StencilOp::Off && s.stencil != StencilOp::Test);
        _items.push_back({s, first, count, Rect::MinMax(lo, hi), barrier});
    }

    // One graphic's draw (or a pop) before ordering: indices into _source.
    struct Item {
        UIDrawState state;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Rect bounds;           // target pixels
        bool barrier = false;  // stencil writes and modified draws keep their place
    };

    // Writes the layer's items as commands: runs between barriers are
    // reordered to batch (below), barriers stay where they are.
    void Flush(glm::ivec2 targetSize, std::uint32_t layerFirstCommand) {
        // Keeps the first item from joining the previous layer's last command.
        _mergeable = false;
        std::size_t i = 0;
        while (i < _items.size()) {
            if (_items[i].barrier) {
                Append(_items[i], false, layerFirstCommand);
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < _items.size() && !_items[j].barrier) ++j;
            OrderRun(i, j, targetSize);
            for (std::uint32_t k : _order) Append(_items[k], true, layerFirstCommand);
            i = j;
        }
    }

    // Merging only has to lengthen the last command, because indices are appended in draw order
    // and its range ends where this item's begins: 6 indices plus 6 make one command of 12. A
    // barrier neither joins the command before it nor lets the next item join its own.
    void Append(const Item& item, bool mergeable, std::uint32_t layerFirstCommand) {
        const auto first = static_cast<std::uint32_t>(_out.indices.size());
        _out.indices.insert(_out.indices.end(), _source.begin() + item.first, _source.begin() + item.first + item.count);
        if (mergeable && _mergeable && _out.commands.size() > layerFirstCommand && _out.commands.back().state == item.state) {
            _out.commands.back().indexCount += item.count;
        } else {
            _out.commands.push_back({item.state, first, item.count});
        }
        _mergeable = mergeable;
    }

    // Orders items [from, to) so that graphics of one material and texture
    // come together where nothing of another kind lies between them: each
    // graphic's depth is the highest depth among the earlier graphics it
    // overlaps, plus one when that one is of another kind; graphics are then
    // drawn by depth, and by kind within a depth. Overlapping graphics keep
    // their order, so the picture is the hierarchy's. A grid of cells finds
    // the earlier graphics a graphic may overlap.
    void OrderRun(std::size_t from, std::size_t to, glm::ivec2 targetSize) {
        const std::size_t n = to - from;
        _order.resize(n);
        for (std::size_t k = 0; k < n; ++k) _order[k] = static_cast<std::uint32_t>(from + k);
        // With fewer than three items, no two of a kind can be separated by another.
        if (n < 3) return;
        _kinds.clear();
        _kindOf.assign(n, 0);
        _depth.assign(n, 0);
        for (std::size_t k = 0; k < n; ++k) {
            const UIDrawState& st = _items[from + k].state;
            std::size_t kind = 0;
            while (kind < _kinds.size() && !(_kinds[kind] == st)) ++kind;
            if (kind == _kinds.size()) _kinds.push_back(st);
            _kindOf[k] = static_cast<std::uint32_t>(kind);
        }
        if (_kinds.size() == 1) return;  // one kind: hierarchy order is one batch already

        // One cell more than the whole cells that fit, to cover the remainder: 1920 by 1080 pixels
        // gives 31 by 17 cells.
        const int gx = std::max(1, targetSize.x / kCell + 1), gy = std::max(1, targetSize.y / kCell + 1);
        _cells.resize(static_cast<std::size_t>(gx * gy));
        for (auto& cell : _cells) cell.clear();
        for (std::size_t k = 0; k < n; ++k) {
            const Rect& b = _items[from + k].bounds;
            // Clamping puts bounds beyond the target into the edge cells, so graphics that overlap
            // off-screen still share a cell and keep their order.
            const int x0 = std::clamp(static_cast<int>(b.x) / kCell, 0, gx - 1);
            const int x1 = std::clamp(static_cast<int>(b.xMax()) / kCell, 0, gx - 1);
            const int y0 = std::clamp(static_cast<int>(b.y) / kCell, 0, gy - 1);
            const int y1 = std::clamp(static_cast<int>(b.yMax()) / kCell, 0, gy - 1);
            int depth = 0;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    auto& cell = _cells[static_cast<std::size_t>(y * gx + x)];
                    for (std::uint32_t e : cell) {
                        // Sharing a cell only makes a candidate; the bounds decide. Meeting the
                        // same graphic in several cells does no harm, as depth takes the maximum.
                        if (!_items[from + e].bounds.Overlaps(b)) continue;
                        // An icon at depth 0 puts a text over it at 1, and another icon over that
                        // text at 2; an icon directly over the first icon stays at 0.
                        depth = std::max(depth, _depth[e] + (_kindOf[e] == _kindOf[k] ? 0 : 1));
                    }
                    // Added after the cell was searched, so a graphic compares itself with earlier
                    // ones and not with itself.
                    cell.push_back(static_cast<std::uint32_t>(k));
                }
            }
            _depth[k] = depth;
        }
        // Stability matters: overlapping graphics of equal depth are of one kind, and only their
        // original order keeps the later one on top. Without overlaps, icon, text, icon, text all
        // have depth 0 and sort to icon, icon, text, text: two commands instead of four.
        std::stable_sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const std::size_t ka = a - from, kb = b - from;
            if (_depth[ka] != _depth[kb]) return _depth[ka] < _depth[kb];
            return _kindOf[ka] < _kindOf[kb];
        });
    }

    static constexpr int kCell = 64;  // pixels

    UIDrawList& _out;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _source;  // the items' indices, in hierarchy order
    bool _mergeable = false;             // the last command may take the next item
    // OrderRun's scratch.
    std::vector<std::uint32_t> _order, _kindOf;
    std::vector<int> _depth;
    std::vector<UIDrawState> _kinds;
    std::vector<std::vector<std::uint32_t>> _cells;
};

}  // namespace

// One builder serves all layers, so its scratch memory is reused; layers are written in the order
// given.
void UIBatchBuilder::Build(const std::vector<Canvas*>& layers, UIDrawList& out) {
    out.Clear();
    Builder builder(out);
    for (Canvas* canvas : layers) builder.Layer(canvas);
}

}  // namespace Engine::UI
