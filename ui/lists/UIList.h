#pragma once
// A list of selectable rows, one per record, that keeps released rows
// inactive in a pool keyed by the record they last showed (by identity), so
// a screen that rebuilds its list often does not make rows again for records
// it has shown before.
//
// AddNewListItem reuses a pooled row of the same record as it is (its view
// is not refreshed). AddRecycledListItem, for long scrolled lists, falls
// back to any pooled row and gives it the new record, so the row always
// shows what it is bound to.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/lists/UIListItem.h"

namespace TARN::UI {

template <typename T, typename CONFIG>
class UIList : public Engine::Behaviour {
public:
    Engine::Ref<T> listItem;                                 // row template
    Engine::Ref<Engine::UI::RectTransform> targetContainer;  // null: the template's parent
    Engine::UI::UIEvent<T*> SelectedItemChanged;

    const std::vector<T*>& items() const { return currentItems; }
    const std::shared_ptr<CONFIG>& SelectedItem() const { return selectedItem; }
    std::size_t PooledCount() const {
        std::size_t n = 0;
        for (const auto& [key, rows] : objectPool) n += rows.size();
        return n;
    }

    T* AddNewListItem(std::shared_ptr<CONFIG> config) {
        T* row = TakePooled(config);
        if (!row) row = MakeRow(std::move(config));
        return Attach(row);
    }
    T* AddRecycledListItem(std::shared_ptr<CONFIG> config) {
        T* row = TakePooled(config);
        if (!row) {
            row = TakeAnyPooled();
            if (row) row->SetConfig(config);  // another record's row: show this one
        }
        if (!row) row = MakeRow(std::move(config));
        return Attach(row);
    }
    std::vector<T*> AddNewListItems(const std::vector<std::shared_ptr<CONFIG>>& configs) {
        std::vector<T*> rows;
        for (const auto& c : configs) rows.push_back(AddNewListItem(c));
        return rows;
    }
    void UpdateListItem(const std::shared_ptr<CONFIG>& config) {
        for (T* row : currentItems)
            if (row->Config() == config) row->SetConfig(config);
    }
    void SetItemOn(const std::shared_ptr<CONFIG>& config, bool on) {
        const auto it = std::find_if(currentItems.begin(), currentItems.end(),
                                     [&](T* r) { return r->Config() == config; });
        if (it == currentItems.end()) return;
        selectedItem = on ? config : nullptr;
        if (auto* toggle = (*it)->Toggle.Get()) toggle->SetIsOn(on);
    }
    // Every row to the pool, inactive; the selection is emptied.
    void ClearToObjectPool() {
        for (T* row : currentItems) {
            row->Selected.RemoveAllListeners();
            row->GetGameObject()->SetActive(false);
            objectPool[row->Config()].emplace_back(row);
        }
        selectedItem = nullptr;
        currentItems.clear();
    }
    // Every row destroyed (the pool is kept); the selection is emptied.
    void Clear() {
        for (T* row : currentItems) {
            row->Selected.RemoveAllListeners();
            if (auto* toggle = row->Toggle.Get()) toggle->SetGroup(nullptr);
            Engine::Destroy(row->GetGameObject());
        }
        selectedItem = nullptr;
        currentItems.clear();
    }

    void OnDestroy() override { Clear(); }

    static void DescribeFields(auto& t) {
        t.Field("listItem", &UIList::listItem).Field("targetContainer", &UIList::targetContainer);
    }

private:
    T* TakePooled(const std::shared_ptr<CONFIG>& config) {
        const auto it = objectPool.find(config);
        if (it == objectPool.end()) return nullptr;
        while (!it->second.empty()) {
            T* row = it->second.front().Get();
            it->second.erase(it->second.begin());
            if (row) return row;
        }
        return nullptr;
    }
    T* TakeAnyPooled() {
        for (auto& [key, rows] : objectPool)
            while (!rows.empty()) {
                T* row = rows.back().Get();
                rows.pop_back();
                if (row) return row;
            }
        return nullptr;
    }
    T* MakeRow(std::shared_ptr<CONFIG> config) {
        T* original = listItem.Get();
        if (!original) return nullptr;
        Engine::Transform* parent =
            targetContainer ? targetContainer->GetTransform() : original->GetTransform()->GetParent();
        Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), parent);
        copy->SetActive(true);
        T* row = copy->template GetComponent<T>();
        row->SetConfig(std::move(config));
        return row;
    }
    T* Attach(T* row) {
        if (!row) return nullptr;
        row->Selected.AddListener(
            [this](UIListItem<CONFIG>* selected) { OnRowSelected(static_cast<T*>(selected)); });
        currentItems.push_back(row);
        row->GetGameObject()->SetActive(true);
        row->GetTransform()->SetAsLastSibling();
        return row;
    }
    void OnRowSelected(T* row) {
        if (row->Config() == selectedItem) return;
        selectedItem = row->Config();
        SelectedItemChanged.Invoke(row);
    }

    std::vector<T*> currentItems;
    std::shared_ptr<CONFIG> selectedItem;
    std::map<std::shared_ptr<CONFIG>, std::vector<Engine::Ref<T>>> objectPool;
};

}  // namespace TARN::UI
