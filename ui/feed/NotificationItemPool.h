#pragma once
// The feed's entries, all made once from the entry template (children of
// this object) and reused: nothing is made or destroyed per notification.
#include <deque>

#include "engine/kernel/Behaviour.h"
#include "ui/feed/NotificationItem.h"

namespace TARN::UI::ActionLog {

class NotificationItemPool : public Engine::Behaviour {
public:
    int size = 8;
    Engine::Ref<NotificationItem> itemTemplate;

    NotificationItemPool* Init();
    // False, and no entry, when every entry is in use.
    bool Pop(NotificationItem*& item);
    int Size() const { return size; }
    std::size_t FreeCount() const { return _notificationItems.size(); }

    static void DescribeFields(auto& t) {
        t.Field("size", &NotificationItemPool::size).Field("itemTemplate", &NotificationItemPool::itemTemplate);
    }

private:
    std::deque<Engine::Ref<NotificationItem>> _notificationItems;
};

}  // namespace TARN::UI::ActionLog
