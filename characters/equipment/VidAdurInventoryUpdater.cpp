/*
 * Moves outfit changes from a pending list to the backend and brings the answers back into
 * GlobalData. AddItemChangeRequest edits the list, SendPendingItemChanges hands it over to the
 * SendBatch routine, and each answer ends in OnCharacterInventoryUpdated, which writes the local
 * records and calls the listeners. The routine and the answer callbacks are static and hold the
 * shared State rather than the updater, so they can finish after the updater is destroyed.
 */
#include "characters/equipment/VidAdurInventoryUpdater.h"

#include <algorithm>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"

namespace TARN::DudAzezi {

VidAdurInventoryUpdater::VidAdurInventoryUpdater() : _state(std::make_shared<State>()) {}
VidAdurInventoryUpdater::~VidAdurInventoryUpdater() = default;

// Records the wish first and checks it against the worn items afterwards, so choosing a worn item
// also cancels an earlier wish for that slot. Example: the character wears A and the user picks B,
// then A. B is stored, A overwrites it, A is found in the inventory and the slot's entry is
// erased, so nothing is sent.
void VidAdurInventoryUpdater::AddItemChangeRequest(const std::string& characterId,
                                                   CharacterItemSlotEnum itemSlot,
                                                   const std::string& itemId) {
    auto& pending = _state->pending;
    auto entry =
        std::find_if(pending.begin(), pending.end(), [&](const auto& e) { return e.first == characterId; });
    // The iterator returned by insert replaces the old one, which the growing vector may have
    // invalidated.
    if (entry == pending.end()) entry = pending.insert(pending.end(), {characterId, {}});
    auto& changes = entry->second;
    auto change =
        std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.Slot == itemSlot; });
    if (change != changes.end())
        change->ItemId = itemId;
    else
        changes.push_back({itemSlot, itemId});

    // Putting back what the character already wears is no change at all.
    std::shared_ptr<CharacterData> character =
        GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->FindCharacter(characterId) : nullptr;
    // The test compares item ids only, whatever slot the item is in. Without a local profile or a
    // matching character nothing counts as worn and the change stays pending.
    const bool alreadyWorn =
        character && std::any_of(character->inventory.begin(), character->inventory.end(),
                                 [&](const auto& item) { return item && item->id == itemId; });
    if (!alreadyWorn) return;
    std::erase_if(changes, [&](const auto& c) { return c.Slot == itemSlot; });
    // HasPendingChanges looks only at the outer list, so a character without changes must not stay
    // in it.
    if (changes.empty()) pending.erase(entry);
}

bool VidAdurInventoryUpdater::HasPendingChanges() const {
    return !_state->pending.empty();
}

// Returns a copy, empty for an unknown character. Changes already handed to a batch are no longer
// included.
std::vector<VidAdurInventoryUpdater::ItemChangeRequestData> VidAdurInventoryUpdater::PendingChanges(
    const std::string& characterId) const {
    for (const auto& [id, changes] : _state->pending)
        if (id == characterId) return changes;
    return {};
}

void VidAdurInventoryUpdater::SendPendingItemChanges() {
    Batch batch = std::move(_state->pending);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared explicitly
    // before new changes are recorded.
    _state->pending.clear();
    TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(SendBatch(_state, std::move(batch)));
}

// Both parameters are taken by value so that they live in the coroutine's frame across its waits.
Engine::Routine VidAdurInventoryUpdater::SendBatch(std::shared_ptr<State> state, Batch batch) {
    bool first = true;
    for (const auto& [characterId, changes] : batch) {
        if (changes.empty()) continue;
        for (const ItemChangeRequestData& change : changes) {
            // The pause starts once the previous answer is in. If a request goes out at 0 s and is
            // answered at 0.5 s, the next one leaves at about 0.7 s.
            if (!first) co_await Engine::WaitForSeconds{REQUEST_INTERVAL};
            first = false;
            auto* api = API::APIManager::instance();
            if (!api || !api->gameAPI) {
                Engine::Log::Error("No backend client; item change for " + characterId + " not sent");
                continue;
            }
            // Numbers are drawn in sending order from the shared state, so they keep rising across
            // batches that run at the same time.
            const std::uint64_t sequence = state->nextSequence++;
            // The next request waits for this one's answer as well as for
            // the interval, so a slow backend still receives the changes in
            // the order they were made.
            auto answered = std::make_shared<bool>(false);
            api->gameAPI->UpdateInventoryItemToCharacter(
                characterId, change.ItemId,
                [state, sequence, answered](const API::Transport::TARNWebResult<UpdateCharacterItemResult>& result) {
                    *answered = true;
                    // The flag is set before the result is examined, so a failed answer also lets
                    // the batch go on.
                    OnCharacterInventoryUpdated(state, sequence, result);
                });
            // A named awaitable: g++ 12 mishandles a capturing lambda
            // temporary inside a co_await expression.
            Engine::WaitUntil untilAnswered{[answered] { return *answered; }};
            co_await untilAnswered;
        }
        Engine::Log::Info("Sending " + std::to_string(changes.size()) + " item changes");
    }
}

void VidAdurInventoryUpdater::OnCharacterInventoryUpdated(
    const std::shared_ptr<State>& state, std::uint64_t sequence,
    const API::Transport::TARNWebResult<UpdateCharacterItemResult>& result) {
    // A failed answer leaves the inventory, the character and the applied numbers untouched, and
    // no listener is called.
    if (result.HasError() || !result.data) {
        if (auto& show = GlobalDataHooks::Get().showWebError) show(result.webResult, {}, {});
        return;
    }
    const UpdateCharacterItemResult& answer = *result.data;
    // Numbers start at 1 and this mark at 0, so the first answer is accepted. If answer 5 arrives
    // before answer 4, the mark is 5 and the inventory in answer 4 is ignored.
    if (sequence > state->appliedForInventory) {
        if (!GlobalData::InventoryData) GlobalData::InventoryData = std::make_shared<InventoryResult>();
        GlobalData::InventoryData->inventory = answer.inventory;
        state->appliedForInventory = sequence;
    }
    const std::string answerId = answer.character ? answer.character->id : std::string();
    std::vector<std::shared_ptr<CharacterData>>* characters =
        GlobalData::LocalUserProfile ? &GlobalData::LocalUserProfile->characters : nullptr;
    // The default-constructed iterator only fills the branch without a profile; the check below
    // tests the pointer first and never compares it. An answer without a character matches nothing
    // and ends in the error path.
    const auto it =
        characters ? std::find_if(characters->begin(), characters->end(),
                                  [&](const auto& c) { return c && answer.character && c->id == answerId; })
                   : std::vector<std::shared_ptr<CharacterData>>::iterator();
    if (!characters || it == characters->end()) {
        Engine::Log::Error(
            "Couldn't find a matching character data from GlobalData after updating character inventory");
        return;
    }
    // The first answer for a character creates its mark as 0. Marks are kept per character, so a
    // late answer for one is still applied after a newer answer for another.
    std::uint64_t& applied = state->appliedForCharacter[answerId];
    if (sequence < applied) {
        Engine::Log::Info("Dropped an outdated item change answer for " + answerId);
        return;
    }
    applied = sequence;
    *it = answer.character;
    // Listeners may remove themselves while being called.
    const auto listeners = state->listeners;
    // The loop runs over the copy, so a listener removed by another one during this round is still
    // called once more.
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

VidAdurInventoryUpdater::ListenerId VidAdurInventoryUpdater::AddOnInventoryUpdated(Listener listener) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a later
    // listener.
    const ListenerId id = _state->nextListener++;
    _state->listeners.emplace(id, std::move(listener));
    return id;
}

void VidAdurInventoryUpdater::RemoveOnInventoryUpdated(ListenerId id) {
    _state->listeners.erase(id);
}

}  // namespace TARN::DudAzezi
