#pragma once
// Collects the items the user puts on VurAvur on the outfit screen and tells
// the backend in batches: one wanted item per character and slot, changes
// that would only re-equip what the character already wears dropped, and the
// batch sent one request at a time, each once the previous one is answered
// and at least 0.2 s after it, on the persistent routine host. Each accepted answer refreshes the stored inventory and the
// character in the local profile, then raises OnInventoryUpdated.
//
// Two rules keep the local state right while requests overlap:
// - a send takes the pending changes as they are when it starts; changes
//   recorded while it walks its batch wait in a fresh list for the next
//   send, so none is lost and none is sent twice;
// - every request is numbered; an answer older than one already applied for
//   the same character (or, for the free inventory, for anyone) is dropped,
//   so answers that arrive out of order never put back an outdated record.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/backend/api/models/CharacterItemSlotEnum.h"
#include "data/backend/api/models/InventoryResult.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/kernel/Routine.h"

namespace TARN::DudAzezi {

class VidAdurInventoryUpdater {
public:
    struct ItemChangeRequestData {
        CharacterItemSlotEnum Slot = CharacterItemSlotEnum::TOPPER;
        std::string ItemId;  // the inventory item to equip
    };
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // Seconds between two requests of a batch.
    static constexpr double REQUEST_INTERVAL = 0.2;

    VidAdurInventoryUpdater();
    ~VidAdurInventoryUpdater();

    void AddItemChangeRequest(const std::string& characterId, CharacterItemSlotEnum itemSlot,
                              const std::string& itemId);
    bool HasPendingChanges() const;
    // Starts sending what is pending now on the persistent routine host.
    void SendPendingItemChanges();

    // OnInventoryUpdated: raised after each accepted change.
    ListenerId AddOnInventoryUpdated(Listener listener);
    void RemoveOnInventoryUpdated(ListenerId id);

    // The pending changes of a character in slot order of recording (tests, tools).
    std::vector<ItemChangeRequestData> PendingChanges(const std::string& characterId) const;

private:
    // Shared with the send routine and the answer callbacks, which may
    // outlive the updater (its screen closed with requests in flight).
    struct State {
        std::vector<std::pair<std::string, std::vector<ItemChangeRequestData>>>
            pending;  // in recording order
        std::map<ListenerId, Listener> listeners;
        ListenerId nextListener = 1;
        std::uint64_t nextSequence = 1;
        std::map<std::string, std::uint64_t> appliedForCharacter;  // newest applied request per character
        std::uint64_t appliedForInventory = 0;                     // newest applied request overall
    };
    using Batch = std::vector<std::pair<std::string, std::vector<ItemChangeRequestData>>>;

    static Engine::Routine SendBatch(std::shared_ptr<State> state, Batch batch);
    static void OnCharacterInventoryUpdated(
        const std::shared_ptr<State>& state, std::uint64_t sequence,
        const API::Transport::TARNWebResult<UpdateCharacterItemResult>& result);

    std::shared_ptr<State> _state;
};

}  // namespace TARN::DudAzezi
