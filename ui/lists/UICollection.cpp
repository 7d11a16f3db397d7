/*
 * Fills a container with copies of an entry template, each bound to one object, and removes them
 * again. Adding clones the template, activates the copy and passes it the object, which triggers
 * its own view code. The child count is read from the container after each change instead of being
 * tallied, so it includes children this class did not make.
 */
#include "ui/lists/UICollection.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"

namespace TARN::UI {

UICollectionEntryObject* UICollection::AddItem(std::any boundObject) {
    return AddItemWithEntryTemplate(std::move(boundObject), _entryTemplate.Get());
}

UICollectionEntryObject* UICollection::AddItemWithEntryTemplate(std::any boundObject,
                                                                UICollectionEntryObject* entryTemplate) {
    Engine::UI::RectTransform* container = _containerElements.Get();
    // Null tells the caller that nothing was made, for lack of a container or a template.
    if (!container || !entryTemplate) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(entryTemplate->GetGameObject(), container->GetTransform());
    // Activated before binding, so OnBoundObjectSet runs on an active copy even when the template
    // is kept inactive.
    copy->SetActive(true);
    auto* entry = copy->GetComponent<UICollectionEntryObject>();
    if (entry) entry->SetBoundObject(std::move(boundObject));
    _childrenQty = static_cast<int>(container->GetTransform()->GetChildCount());
    return entry;
}

void UICollection::Detach(Engine::Transform* child) {
    child->GetGameObject()->SetActive(false);
    // Unparenting takes effect at once, whereas destruction waits; the counts read after Detach
    // rely on this.
    child->SetParent(nullptr, false);
    Engine::Destroy(child->GetGameObject());
}

void UICollection::RemoveItemAt(int index) {
    Engine::UI::RectTransform* container = _containerElements.Get();
    // A negative index must be turned away before the cast to an unsigned type. The index is the
    // position among all the container's children.
    if (!container || index < 0) return;
    Engine::Transform* child = container->GetTransform()->GetChild(static_cast<std::size_t>(index));
    if (!child) return;
    Detach(child);
    _childrenQty = static_cast<int>(container->GetTransform()->GetChildCount());
}

// Loops until no child is left, so it ends only because Detach takes each one out immediately.
void UICollection::Clear() {
    Engine::UI::RectTransform* container = _containerElements.Get();
    if (!container) return;
    Engine::Transform* t = container->GetTransform();
    while (t->GetChildCount() > 0) Detach(t->GetChild(t->GetChildCount() - 1));
    _childrenQty = 0;
}

// Catches children added to or removed from the container by other code.
void UICollection::Update() {
    if (Engine::UI::RectTransform* container = _containerElements.Get())
        _childrenQty = static_cast<int>(container->GetTransform()->GetChildCount());
}

}  // namespace TARN::UI
