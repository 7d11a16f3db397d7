#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Application.h"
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
// The UI system our pass runs in; cleared when its application quits, since
// the next application makes a new one.
UISystem* g_passHost = nullptr;

// Joins the canvas pass (layouts are rebuilt before drawing) and hears the
// graphics whose preferred size changed.
void EnsureRegistered() {
    if (g_passHost && g_passHost == UISystem::Current()) return;
    if (!Application::Current()) return;
    g_passHost = &UISystem::Get();
    g_passHost->AddLayoutPass([] { LayoutRebuilder::RebuildDirtyLayouts(); });
    Application::AddQuittingListener([] { g_passHost = nullptr; });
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

// Sizes are computed children first: a group's size is the sum of theirs.
// Only groups look at their children; a child that sets its own size is a
// layout root of its own.
void CalculateInputs(RectTransform* rect, int axis) {
    if (!rect || !rect->GetGameObject()->ActiveInHierarchy()) return;
    const std::vector<ILayoutElement*> elements = Active<ILayoutElement>(rect);
    if (elements.empty()) return;
    if (HasActiveLayoutGroup(rect))
        for (RectTransform* child : ChildRects(rect)) CalculateInputs(child, axis);
    for (ILayoutElement* e : elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Sizes are set parents first: a child is placed inside the size its parent
// was given. On one object the self controllers (fitters) go before the
// groups, so a group arranges its children inside its fitted size.
void ApplyLayout(RectTransform* rect, int axis) {
    if (!rect || !rect->GetGameObject()->ActiveInHierarchy()) return;
    const std::vector<ILayoutController*> controllers = Active<ILayoutController>(rect);
    if (controllers.empty()) return;
    auto apply = [axis](ILayoutController* c) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (RectTransform* child : ChildRects(rect)) ApplyLayout(child, axis);
}

void Rebuild(RectTransform* root) {
    try {
        CalculateInputs(root, 0);
        ApplyLayout(root, 0);
        CalculateInputs(root, 1);
        ApplyLayout(root, 1);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Graphics report preferred-size changes from the moment this file is linked in.
const bool g_handlerInstalled = [] {
    SetLayoutDirtyHandler([](RectTransform* rect) { LayoutRebuilder::MarkLayoutForRebuild(rect); });
    return true;
}();

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (g_rebuilding || !IsAlive(rect)) return;
    EnsureRegistered();
    RectTransform* root = rect;
    for (RectTransform* parent = root->GetParentRect(); HasActiveLayoutGroup(parent); parent = parent->GetParentRect())
        root = parent;
    // A lone element with nothing to lay out has no layout to rebuild.
    if (root == rect && Active<ILayoutController>(rect).empty()) return;
    auto& queue = Queue();
    if (std::none_of(queue.begin(), queue.end(), [root](const Ref<RectTransform>& r) { return r.Get() == root; }))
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
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(a.Get()) < Depth(b.Get()); });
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
