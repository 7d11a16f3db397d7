#pragma once
// The class-wide event that mission progress counted on the device is
// announced through: a mission kind and the amount to add. The mission
// controllers listen and keep the counts; the match and the screens only
// raise it (BattlePassManager::UpdateMissionByType).
//
// Listeners run in the order they subscribed; changes to the list made while
// it runs take effect from the next Invoke. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "battlepass/missions/MissionType.h"

namespace TARN::BattlePass {

class MissionProgressEvent {
public:
    using Listener = std::function<void(MissionType type, int amount)>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    // An empty listener is ignored (0).
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    bool HasListener() const { return !_listeners.empty(); }
    void Invoke(MissionType type, int amount) const;
    void Clear() { _listeners.clear(); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace TARN::BattlePass
