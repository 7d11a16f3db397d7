// The refresh operations of GlobalData: each reloads one piece of the shared
// state from the backend. A failed request opens the shared error popup (one
// popup for every failure on top of the stack) with a cancel action and,
// where a repeat makes sense, a retry that repeats the request only: a retry
// never applies a change twice.
//
// Answers can arrive after the service object is gone; every callback holds
// a weak handle and drops the answer then.
#include <utility>

#include "data/backend/api/APIManager.h"
#include "data/backend/api/ITARNGameAPI.h"
#include "data/backend/json/JsonRecord.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"

namespace TARN {

using API::Transport::TARNWebResult;
using API::Transport::TransferResult;

namespace {

// A success without a body carries no record. Storing it would wipe the
// state it was meant to refresh, so it is handled as a failed read.
TARNWebResult<> AsFailure(const TARNWebResult<>& result) {
    TARNWebResult<> failed = result;
    if (!failed.HasError()) {
        failed.responseResult = TransferResult::DataProcessingError;
        if (failed.responseText.empty()) failed.responseText = "The server answered without data.";
    }
    return failed;
}

}  // namespace

API::ITARNGameAPI* GlobalData::GameAPI() {
    API::APIManager* manager = API::APIManager::instance();
    if (!manager || !manager->gameAPI) {
        Engine::Log::Error("GlobalData: no backend client to send the request with");
        return nullptr;
    }
    return manager->gameAPI.get();
}

bool GlobalData::AutomationActive() {
    const auto& active = GlobalDataHooks::Get().automationActive;
    return active && active();
}

void GlobalData::ShowWebError(const TARNWebResult<>& result, Action cancel, Action retry) {
    const auto& show = GlobalDataHooks::Get().showWebError;
    if (!show) {
        Engine::Log::Error("Request failed and no error popup is installed: [" + result.requestMethod + "] " +
                           result.url);
        return;
    }
    show(result, std::move(cancel), std::move(retry));
}

// ----- profile -----

void GlobalData::UpdateProfileData(std::function<void(std::shared_ptr<UserProfileResult>)> callback,
                                   Action cancelAction) {
    if (AutomationActive()) return;
    const std::shared_ptr<SeasonData> season = SelectedSeason ? SelectedSeason : globalSeason;
    if (!season) {
        Engine::Log::Error("UpdateProfileData: no selected or global season yet; refresh the seasons first");
        return;
    }
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;

    Engine::Ref<GlobalData> self(this);
    api->GetUserProfile(season->seasonId, [self, callback, cancelAction](const TARNWebResult<UserProfileResult>& result) {
        GlobalData* me = self.Get();
        if (!me) return;
        if (result.HasError() || !result.data) {
            // The retry runs the whole refresh again, without the cancel action.
            ShowWebError(AsFailure(result.webResult), cancelAction, [self, callback] {
                if (GlobalData* again = self.Get()) again->UpdateProfileData(callback);
            });
            return;
        }
        std::shared_ptr<UserProfileResult> profile = result.data;
        // The line-up must be the roster's own objects, so an edit to a
        // roster character shows through the line-up.
        for (auto& member : profile->team) {
            if (!member) continue;
            if (auto same = profile->FindCharacter(member->id)) member = std::move(same);
            else Engine::Log::Warning("Line-up character " + member->id + " is not in the roster; kept as sent");
        }
        LocalUserProfile = profile;
        if (ValidateProfileData) ValidateLocalProfile();
        if (callback) callback(profile);
        TakeOverStoredLineup();
    });
}

void GlobalData::TakeOverStoredLineup() {
    Engine::PreferenceStore& store = Preferences();
    const std::string key = LineupKey();
    if (!store.HasKey(key) || !LocalUserProfile) return;
    const std::string saved = store.GetString(key);
    store.DeleteKey(key);
    store.Save();

    const auto ids = Json::FromJson<std::vector<std::string>>(saved);
    if (!ids.Ok() || !ids.data) {
        Engine::Log::Warning("Ignoring an unreadable saved line-up: " + saved);
        return;
    }
    CharacterList lineup;
    for (const std::string& id : *ids.data) {
        auto character = LocalUserProfile->FindCharacter(id);
        if (!character) {
            // Taking it would put a hole in the line-up and upload it.
            Engine::Log::Warning("Ignoring the saved line-up: character " + id + " is not in the roster");
            return;
        }
        lineup.push_back(std::move(character));
    }
    LocalUserProfile->team = std::move(lineup);
    UpdateTeamFromLocalLineup();
}

// ----- inventory and skills -----

void GlobalData::UpdateInventoryData(Action callback) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    api->GetAvailableInventory([callback](const TARNWebResult<InventoryResult>& result) {
        // Null after a failure: the configurator then fetches it itself.
        InventoryData = result.data;
        if (callback) callback();
    });
}

void GlobalData::UpdateSkillData(std::function<void(const SkillCatalogue&)> callback, Action cancelAction) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    Engine::Ref<GlobalData> self(this);
    api->ListSkills([self, callback, cancelAction](const TARNWebResult<API::SkillList>& result) {
        if (!self) return;
        if (result.HasError() || !result.data) {
            ShowWebError(AsFailure(result.webResult), cancelAction, [self, callback] {
                if (GlobalData* again = self.Get()) again->UpdateSkillData(callback);
            });
            return;
        }
        Skills = SkillCatalogue(result.data->begin(), result.data->end());
        if (callback) callback(Skills);
    });
}

// ----- career statistics -----

void GlobalData::GetDudAzeziStats(std::function<void(const StatisticsList&)> callback) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    Engine::Ref<GlobalData> self(this);
    api->GetCharactersStats([self, callback](const TARNWebResult<IndividualStatisticsResult>& result) {
        GlobalData* me = self.Get();
        if (!me || result.HasError()) return;
        // An answer without a list must not wipe the local one.
        if (result.data && result.data->individualStatistics) me->_localUserDudAzeziStats = *result.data->individualStatistics;
        if (callback) callback(me->_localUserDudAzeziStats);
    });
}

void GlobalData::UpdateDudAzeziStats(const StatisticsList& characterStats, Action cancelAction) {
    for (const auto& entry : characterStats) {
        if (!entry) continue;
        if (auto local = FindCharacterStats(entry->playerId)) local->Sum(*entry);
        else _localUserDudAzeziStats.push_back(std::make_shared<IndividualStatistic>(*entry));
    }
    SendCharacterStats(std::move(cancelAction));
}

void GlobalData::SendCharacterStats(Action cancelAction) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    Engine::Ref<GlobalData> self(this);
    api->SaveCharactersStats(_localUserDudAzeziStats, [self, cancelAction](const TARNWebResult<TournamentResult>& result) {
        if (!result.HasError()) return;
        // The match is merged already: a retry sends the list as it stands.
        ShowWebError(result.webResult, cancelAction, [self, cancelAction] {
            if (GlobalData* again = self.Get()) again->SendCharacterStats(cancelAction);
        });
    });
}

// ----- uploads -----

void GlobalData::UpdateTeamFromLocalLineup() {
    if (!LocalUserProfile) return;
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    api->UpdateTeam(LocalUserProfile->team, [](const TARNWebResult<TournamentResult>& result) {
        if (result.HasError()) ShowWebError(result.webResult, {}, {});
    });
}

void GlobalData::UpdateSkillsForCharacter(const std::string& id, const DudAzezIkillsBlend& skills) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    api->EquipSkillForCharacter(id, skills, [](const TARNWebResult<DudAzezIkillsBlend>& result) {
        if (result.HasError()) ShowWebError(result.webResult, {}, {});
    });
}

// ----- battle pass and seasons -----

void GlobalData::UpdateBattlePassData(
    std::function<void(const TARNWebResult<BattlePass::UserBattlePassIdResult>*)> callback) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    api->GetUserBattlePassId([callback](const TARNWebResult<BattlePass::UserBattlePassIdResult>& result) {
        if (result.HasError()) {
            ShowWebError(result.webResult, {}, {});
            if (callback) callback(&result);  // the sign-in flow reacts to the failure
            return;
        }
        if (!result.data || result.data->id.empty()) {
            Engine::Log::Info("<color=yellow>Battle Pass is not available</color>");
            if (callback) callback(nullptr);
            return;
        }
        BattlePassId = result.data->id;
        if (const auto& init = GlobalDataHooks::Get().initBattlePass)
            init([](std::shared_ptr<BattlePass::UserBattlePassDataResult> data) { BattlePass = std::move(data); });
        if (callback) callback(&result);
    });
}

void GlobalData::UpdateSeasonsData(std::function<void(const TARNWebResult<SeasonsResult>&)> callback) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) return;
    Engine::Ref<GlobalData> self(this);
    api->GetSeasons([self, callback](const TARNWebResult<SeasonsResult>& result) {
        GlobalData* me = self.Get();
        const auto& showMessage = GlobalDataHooks::Get().showMessage;
        auto message = [&](const std::string& text) {
            if (showMessage) showMessage(text);
            else Engine::Log::Error(text);
        };
        if (me && !result.HasError()) {
            if (!result.data || result.data->seasons.empty()) {
                message("No valid seasons detected");
            } else {
                std::shared_ptr<SeasonData> global;
                for (const auto& season : result.data->seasons) {
                    if (season && !season->startDate && !season->endDate) {
                        global = season;
                        break;
                    }
                }
                if (global) {
                    me->globalSeason = std::move(global);
                    CurrentSeasonsData = result.data;
                } else {
                    // The old list stays, and so does its global season: the
                    // profile refresh cannot run without one.
                    message("Could not find Global Season");
                }
            }
        }
        // The sign-in flow treats an error here as an invalid token.
        if (callback) callback(result);
    });
}

}  // namespace TARN
