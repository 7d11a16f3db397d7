/*
 * Flattens the loaded pass into mission lists and refreshes it through two chained requests: the
 * answer to the progress upload starts the load, and the load's answer replaces _data. Either
 * answer may come after the service has been destroyed, so both go through an Engine::Ref and do
 * nothing once it is empty. Counting progress by type is separate from this: it only raises the
 * event and touches neither _data nor the backend.
 */
#include "battlepass/BattlePassManager.h"

#include <utility>

#include "app/popups/PopUpsController.h"
#include "data/backend/api/APIManager.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "popups/Popup_GenericWebError.h"

namespace TARN::BattlePass {

namespace {

// Null when there is no manager or it holds no API yet, so callers check before each use. The
// pointer is borrowed, not owned.
API::ITARNGameAPI* GameAPI() {
    API::APIManager* manager = API::APIManager::instance();
    return manager ? manager->gameAPI.get() : nullptr;
}

// A missing list adds nothing and null entries are dropped, so callers can use the result without
// checking its elements.
void AppendMissions(const std::shared_ptr<Missions>& list, std::vector<std::shared_ptr<Mission>>& out) {
    if (!list) return;
    for (const auto& mission : list->missions)
        if (mission) out.push_back(mission);
}

}  // namespace

void BattlePassManager::UpdateMissionByType(MissionType type) { UpdateMissionByType(type, 1); }

void BattlePassManager::UpdateMissionByType(MissionType type, int amount) {
    // The check saves Invoke from copying an empty listener list.
    if (OnUpdateMissionByType.HasListener()) OnUpdateMissionByType.Invoke(type, amount);
}

void BattlePassManager::Awake() { Engine::DontDestroyOnLoad(GetGameObject()); }

void BattlePassManager::InstallGlobalDataHooks() {
    // The service is looked up when the hook runs, not when it is installed, so installing before
    // the service exists is fine. With no live service the callback is dropped.
    GlobalDataHooks::Get().initBattlePass = [](DataCallback callback) {
        if (BattlePassManager* manager = Instance()) manager->Init(std::move(callback));
    };
}

// The missions are shared with _data, not copied, so a score changed through this list is what the
// next CreateMissionObjectsList reads.
std::vector<std::shared_ptr<Mission>> BattlePassManager::AllMissions() const {
    std::vector<std::shared_ptr<Mission>> all;
    if (!_data) return all;
    AppendMissions(_data->dailyMissions, all);
    AppendMissions(_data->weeklyMissions, all);
    AppendMissions(_data->oneOffMissions, all);
    return all;
}

std::vector<std::shared_ptr<MissionObject>> BattlePassManager::CreateMissionObjectsList() const {
    std::vector<std::shared_ptr<MissionObject>> list;
    if (!_data) return list;
    // Skips the same null lists and entries as AppendMissions, which keeps the two results in
    // step. A change to one belongs in the other.
    auto add = [&](const std::shared_ptr<Missions>& missions, const char* type) {
        if (!missions) return;
        for (const auto& mission : missions->missions) {
            if (!mission) continue;
            auto entry = std::make_shared<MissionObject>();
            entry->missionId = mission->id;
            entry->missionType = type;
            entry->currentScore = mission->currentScore;
            list.push_back(std::move(entry));
        }
    };
    add(_data->dailyMissions, "dailyMissions");
    add(_data->weeklyMissions, "weeklyMissions");
    add(_data->oneOffMissions, "oneOffMissions");
    return list;
}

// Without an API the callback does not run either.
void BattlePassManager::Init(DataCallback callback) {
    if (GlobalData::UserIsGuest) return;
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    const auto progress = CreateMissionObjectsList();
    // On the first call nothing has been loaded, so the progress is empty and the load starts at
    // once. A missing pass id also goes this way, and LoadBattlePassData answers it with null.
    if (progress.empty() || GlobalData::BattlePassId.empty()) {
        LoadBattlePassData(std::move(callback));
        return;
    }
    Engine::Ref<BattlePassManager> self(this);
    // The pass is reloaded whatever the upload's answer.
    api->UpdateMissionProgress(GlobalData::BattlePassId, progress,
                               [self, callback](const API::Transport::TARNWebResult<MissionObject>&) {
                                   if (BattlePassManager* me = self.Get()) me->LoadBattlePassData(callback);
                               });
}

void BattlePassManager::LoadBattlePassData(DataCallback callback) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api || GlobalData::BattlePassId.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    Engine::Ref<BattlePassManager> self(this);
    api->GetUserBattlePassData(GlobalData::BattlePassId,
                               [self, callback](const API::Transport::TARNWebResult<UserBattlePassDataResult>& result) {
                                   BattlePassManager* me = self.Get();
                                   // A destroyed service drops the answer, and the callback with
                                   // it.
                                   if (!me) return;
                                   // On an error the previous pass stays in _data, although the
                                   // callback gets null.
                                   if (result.HasError()) {
                                       if (UI::PopUpsController* popups = UI::PopUpsController::Get())
                                           popups->Show<Popups::Popup_GenericWebError>()->Setup(result.webResult, {}, {});
                                   } else if (result.data) {
                                       // Stored before the callback runs, so the callback already
                                       // sees the new pass through Data().
                                       me->_data = result.data;
                                   }
                                   if (callback) callback(result.HasError() ? nullptr : result.data);
                               });
}

}  // namespace TARN::BattlePass
