/*
 * Connects the match's announcements to pooled feed entries. Awake prepares the portrait capturer
 * and the pool, then subscribes to the announcer; each announcement takes a free entry, fills it
 * and records it as shown. An entry that starts to leave calls back into Forget, so the shown list
 * shrinks during Dispose itself, and the trimming and clearing code depends on that.
 */
#include "ui/feed/NotificationController.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"

namespace TARN::UI::ActionLog {

using Announcer = TARN::UI::NotificationController;

void NotificationController::Awake() {
    if (auto* capturer = GetGameObject()->GetComponent<Util::PlayerPreviewCapturer>())
        _playerPreviewCapturer = capturer->Init();
    if (auto* pool = GetGameObject()->GetComponent<NotificationItemPool>()) _itemsPool = pool->Init();
    // The listeners hold a Ref and test it on each call, so an announcement does nothing once the
    // controller is gone.
    Announcer::AddCleanListener([self = Engine::Ref<NotificationController>(this)] {
        if (self) self->CleanAllNotificationsHandler();
    });
    Announcer::AddDisplayListener([self = Engine::Ref<NotificationController>(this)](
                                      const std::string& message, const Announcer::PlayerInfo& player, bool isGoal) {
        if (self) self->DisplayActionHandler(message, player, isGoal);
    });
}

void NotificationController::OnDestroy() {
    // With the feed gone the match's announcements reach nobody.
    Announcer::ClearListeners();
}

std::vector<NotificationItem*> NotificationController::CurrentItems() const {
    std::vector<NotificationItem*> items;
    for (const auto& item : _currentActionLogItems)
        if (item) items.push_back(item.Get());
    return items;
}

void NotificationController::Forget(NotificationItem* item) {
    // Dead references are dropped in the same pass.
    std::erase_if(_currentActionLogItems, [item](const Engine::Ref<NotificationItem>& r) { return r.Get() == item || !r; });
}

void NotificationController::DisplayActionHandler(const std::string& message, const Announcer::PlayerInfo& player,
                                                  bool vertexAnimation) {
    NotificationItemPool* pool = _itemsPool.Get();
    // The index is the pool's full size, not the number shown, because free and leaving entries
    // are children of the pool object too.
    const int position = reverseArrangement || !pool ? 0 : pool->Size();
    NotificationItem* item = nullptr;
    // With no free entry the notification is dropped, but the trimming below still runs.
    if (pool && pool->Pop(item)) {
        item->SetIndex(position);
        std::shared_ptr<Engine::Texture> portrait;
        if (auto* capturer = _playerPreviewCapturer.Get()) capturer->GetPlayerCapture(player.first, portrait);
        item->SetNotification(message, portrait);
        item->OnDisposed([this, item] { Forget(item); });
        // Must follow SetNotification, which stops the wave and activates the entry; Play starts
        // nothing on an inactive object.
        item->SetVertexAnimation(vertexAnimation);
        item->SetIsOwner(player.second);
        _currentActionLogItems.emplace_back(item);
    }
    // With maxItems at 4, a fifth entry makes the size 5; disposing the front one runs Forget and
    // brings it back to 4. A negative maxItems counts as 0.
    while (_currentActionLogItems.size() > static_cast<std::size_t>(std::max(maxItems, 0))) {
        const std::size_t before = _currentActionLogItems.size();
        if (NotificationItem* oldest = _currentActionLogItems.front().Get())
            oldest->Dispose(true);
        // A dead reference, or an entry whose Dispose returned early, may leave the size
        // unchanged; removing it here keeps the loop from running for ever.
        if (_currentActionLogItems.size() == before) _currentActionLogItems.erase(_currentActionLogItems.begin());
    }
}

void NotificationController::CleanAllNotificationsHandler() {
    // Iterates over a copy, since every Dispose can erase from the shown list through Forget.
    const std::vector<NotificationItem*> shown = CurrentItems();
    for (NotificationItem* item : shown) item->Dispose(true);
}

}  // namespace TARN::UI::ActionLog
