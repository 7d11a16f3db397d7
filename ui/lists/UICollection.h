#pragma once
// A plain container that makes one entry per bound object from a template
// (inventory grids, player and skill-model choices). Entries fill their view
// in OnBoundObjectSet.
#include <any>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace TARN::UI {

class UICollectionEntryObject : public Engine::Behaviour {
public:
    std::any boundObject;
    void SetBoundObject(std::any objectToSet) {
        boundObject = std::move(objectToSet);
        OnBoundObjectSet();
    }

protected:
    virtual void OnBoundObjectSet() = 0;
};

class UICollection : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> _containerElements;
    Engine::Ref<UICollectionEntryObject> _entryTemplate;
    int _debugElementsQty = 3;  // editor preview only

    // The container's child count, refreshed every frame.
    int ChildrenQty() const { return _childrenQty; }

    UICollectionEntryObject* AddItem(std::any boundObject);
    UICollectionEntryObject* AddItemWithEntryTemplate(std::any boundObject,
                                                      UICollectionEntryObject* entryTemplate);
    template <typename T>
    void AddItemsList(const std::vector<T>& list) {
        for (const T& item : list) AddItem(std::any(item));
    }
    // Destroys the child at `index`; nothing for an index outside the children.
    void RemoveItemAt(int index);
    // Every entry leaves the container now and is destroyed at the end of
    // the frame, so entries added after it in the same frame are alone.
    void Clear();

    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("_containerElements", &UICollection::_containerElements)
            .Field("_entryTemplate", &UICollection::_entryTemplate)
            .Field("_debugElementsQty", &UICollection::_debugElementsQty);
    }

private:
    void Detach(Engine::Transform* child);
    int _childrenQty = 0;
};

}  // namespace TARN::UI
