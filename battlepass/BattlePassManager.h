#pragma once
// The battle-pass service: brings the user's battle pass from the backend and
// keeps its mission lists. Init first uploads the progress counted on the
// device for the missions of the last load, then reloads the whole pass.
//
// A single-instance service kept across scene loads. The shared game state
// starts it through GlobalDataHooks (InstallGlobalDataHooks at start-up).
#include <functional>
#include <memory>
#include <vector>

#include "battlepass/missions/MissionProgressEvent.h"
#include "battlepass/missions/MissionType.h"
#include "core/singletons/MonoSingleton.h"
#include "data/backend/api/models/battlepass/MissionObject.h"
#include "data/backend/api/models/battlepass/UserBattlePassDataResult.h"

namespace TARN::BattlePass {

class BattlePassManager final : public QEL::Core::MonoSingleton<BattlePassManager> {
public:
    using DataCallback = std::function<void(std::shared_ptr<UserBattlePassDataResult>)>;

    // Nothing at all for a guest (the callback never runs). Otherwise uploads
    // the missions' progress (no request for none), then loads the pass of
    // GlobalData::BattlePassId and calls back with it, or with null when
    // there is no pass id or the load failed (after the error popup).
    void Init(DataCallback callback);

    // The daily, weekly and one-off missions of the last load, in that order.
    std::vector<std::shared_ptr<Mission>> AllMissions() const;
    // One progress record per mission of AllMissions.
    std::vector<std::shared_ptr<MissionObject>> CreateMissionObjectsList() const;
    const std::shared_ptr<UserBattlePassDataResult>& Data() const { return _data; }

    // Counts one unit of mission progress on the device: raises
    // OnUpdateMissionByType with the type and 1; nothing without listeners.
    // Class-wide, so the match can count without reaching the service.
    static void UpdateMissionByType(MissionType type);
    // The same with `amount` units (skill points earned in a match).
    static void UpdateMissionByType(MissionType type, int amount);
    static inline MissionProgressEvent OnUpdateMissionByType;

    // Lets GlobalData start Init on the live service.
    static void InstallGlobalDataHooks();

    void Awake() override;

private:
    void LoadBattlePassData(DataCallback callback);

    std::shared_ptr<UserBattlePassDataResult> _data;  // the pass as last loaded
};

}  // namespace TARN::BattlePass
