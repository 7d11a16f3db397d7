#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {
namespace {

std::vector<Ref<RectTransform>>& Queue() {
    static std::vector<Ref<RectTransform>> queue;
    return queue;
}
bool g_rebuilding = false;
// Held by our pass inside the UI system: it expires when that system (and
// the pass with it) goes, which is when the pass must be added again.
std::weak_ptr<void>& PassToken() {
    static std::weak_ptr<void> token;
    return token;
}

// Joins the canvas pass, so marked layouts are rebuilt before drawing.
void EnsureRegistered() {
    if (!PassToken().expired() || !Application::Current()) return;
    auto token = std::make_shared<int>(0);
    PassToken() = token;
    UISystem::Get().AddLayoutPass([token] { LayoutRebuilder::RebuildDirtyLayouts(); });
}

template <typename Interface>
std::vector<Interface*> Active(RectTransform* rect) {
    std::vector<Interface*> out;
    for (Component* c : rect->GetGameObject()->GetComponents<Component>())
        if (auto* i = dynamic_cast<Interface*>(c); i && c->IsActiveAndEnabled()) out.push_back(i);
    return out;
}

bool HasActiveLayoutGroup(RectTransform* rect) {
    return rect && rect->GetGameObject()->ActiveInHierarchy() && !Active<ILayoutGroup>(rect).empty();
}

std::vector<RectTransform*> ChildRects(RectTransform* rect) {
    std::vector<RectTransform*> out;
    for (Transform* child : rect->GetTransform()->GetChildren())
        if (auto* r = child->GetGameObject()->GetComponent<RectTransform>()) out.push_back(r);
    return out;
}

int Depth(RectTransform* rect) {
    int depth = 0;
    for (Transform* t = rect->GetTransform()->GetParent(); t; t = t->GetParent()) ++depth;
    return depth;
}

// One rectangle of a rebuild with its layout components sorted out once,
// since each rebuild walks the tree four times.
struct Node {
    RectTransform* rect = nullptr;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;  // self controllers first
    bool isGroup = false;
    std::vector<std::size_t> children;
};

// Only rectangles with controllers reach their children: a child that sets
// its own size below a plain object is a layout root of its own.
std::size_t Collect(RectTransform* rect, std::vector<Node>& nodes) {
    const std::size_t index = nodes.size();
    nodes.push_back({});
    Node node;
    node.rect = rect;
    std::vector<ILayoutController*> others;
    for (Component* c : rect->GetGameObject()->GetComponents<Component>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) node.elements.push_back(e);
        if (auto* controller = dynamic_cast<ILayoutController*>(c)) {
            if (dynamic_cast<ILayoutSelfController*>(c))
                node.controllers.push_back(controller);
            else
                others.push_back(controller);
            node.isGroup = node.isGroup || dynamic_cast<ILayoutGroup*>(c) != nullptr;
        }
    }
    node.controllers.insert(node.controllers.end(), others.begin(), others.end());
    if (!node.controllers.empty()) {
        for (RectTransform* child : ChildRects(rect))
            if (child->GetGameObject()->ActiveInHierarchy()) node.children.push_back(Collect(child, nodes));
    }
    nodes[index] = std::move(node);
    return index;
}

// Sizes are computed children first: a group's size is the sum of theirs.
// Only groups look at their children.
void CalculateInputs(std::vector<Node>& nodes, std::size_t i, int axis) {
    Node& node = nodes[i];
    if (node.elements.empty()) return;
    if (node.isGroup)
        for (std::size_t child : node.children) CalculateInputs(nodes, child, axis);
    for (ILayoutElement* e : nodes[i].elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Sizes are set parents first: a child is placed inside the size its parent
// was given. On one object the self controllers (fitters) go before the
// groups, so a group arranges its children inside its fitted size.
void ApplyLayout(std::vector<Node>& nodes, std::size_t i, int axis) {
    for (ILayoutController* c : nodes[i].controllers) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    }
    for (std::size_t child : nodes[i].children) ApplyLayout(nodes, child, axis);
}

void Rebuild(RectTransform* root) {
    if (!root->GetGameObject()->ActiveInHierarchy()) return;
    try {
        std::vector<Node> nodes;
        Collect(root, nodes);
        CalculateInputs(nodes, 0, 0);
        ApplyLayout(nodes, 0, 0);
        CalculateInputs(nodes, 0, 1);
        ApplyLayout(nodes, 0, 1);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (g_rebuilding || !IsAlive(rect)) return;
    EnsureRegistered();
    RectTransform* root = rect;
    for (RectTransform* parent = root->GetParentRect(); HasActiveLayoutGroup(parent);
         parent = parent->GetParentRect())
        root = parent;
    // A lone element with nothing to lay out has no layout to rebuild.
    if (root == rect && Active<ILayoutController>(rect).empty()) return;
    auto& queue = Queue();
    if (std::none_of(queue.begin(), queue.end(),
                     [root](const Ref<RectTransform>& r) { return r.Get() == root; }))
        queue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!IsAlive(rect)) return;
    const bool outer = !g_rebuilding;
    g_rebuilding = true;
    Rebuild(rect);
    if (outer) g_rebuilding = false;
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    auto& queue = Queue();
    if (queue.empty() || g_rebuilding) return;
    std::vector<Ref<RectTransform>> roots;
    roots.swap(queue);
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         return Depth(a.Get()) < Depth(b.Get());
                     });
    g_rebuilding = true;
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* r = root.Get()) Rebuild(r);
    g_rebuilding = false;
}

bool LayoutRebuilder::IsRebuilding() {
    return g_rebuilding;
}

std::size_t LayoutRebuilder::PendingCount() {
    return Queue().size();
}

}  // namespace Engine::UI
