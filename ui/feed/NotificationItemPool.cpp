/*
 * Clones the entry template under this object once and lends the copies out. Pop takes from the
 * front, and the callback given to each entry puts it back at the end, so the entry free the
 * longest is used next.
 */
#include "ui/feed/NotificationItemPool.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"

namespace TARN::UI::ActionLog {

NotificationItemPool* NotificationItemPool::Init() {
    const NotificationItem* original = itemTemplate.Get();
    // Without a template the pool stays empty and every Pop returns false.
    if (!original) return this;
    for (int i = 0; i < size; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), GetTransform());
        auto* item = copy->GetComponent<NotificationItem>();
        if (!item) continue;
        item->Init([this](NotificationItem* back) { _notificationItems.emplace_back(back); });
        _notificationItems.emplace_back(item);
    }
    return this;
}

bool NotificationItemPool::Pop(NotificationItem*& item) {
    item = nullptr;
    // References to entries that no longer exist are discarded on the way to a live one.
    while (!_notificationItems.empty() && !item) {
        item = _notificationItems.front().Get();
        _notificationItems.pop_front();
    }
    return item != nullptr;
}

}  // namespace TARN::UI::ActionLog
