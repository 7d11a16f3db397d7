#pragma once
// The live backend's URLs: `_serverPath` (the chosen environment's base
// URL, "" until set) followed by the operation's path.
//
// Ids are inserted as one percent-encoded path segment each: an id is text
// from the server or the user, and one holding "/", "?" or "#" must not
// reach another resource. Ids made of letters, digits and "-_.~" (all the
// backend hands out) go in unchanged. An empty id inserts nothing.
//
// The model-configuration address depends on the chosen environment, which
// the game state owns; it is read through TargetEnvironmentSource.
#include <functional>
#include <memory>
#include <string>

#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/ITARNGameAPIPaths.h"

namespace TARN::API {

class TARNGameAPIPaths final : public ITARNGameAPIPaths {
public:
    explicit TARNGameAPIPaths(std::string serverPath = {},
                              std::shared_ptr<const BackendSettings> settings = BackendSettings::Current());

    // Where the key of the chosen environment comes from ("DEV", "STAGING",
    // "PROD", ...). Set once by the game state; until then, and when it gives
    // "", the model configuration is taken from the "DEV" address with a warning.
    using EnvironmentKeySource = std::function<std::string()>;
    static void SetTargetEnvironmentSource(EnvironmentKeySource source);

    // One path segment, percent-encoded (RFC 3986 unreserved characters stay).
    static std::string EncodeSegment(const std::string& id);

    const std::string& ServerPath() const { return _serverPath; }

    void SetServerPath(const std::string& serverPath) override;
    std::string GetConfigPath() const override;
    std::string GetModelConfigPath() const override;
    std::string GuestLoginPath() const override;
    std::string GetClaimDailyCoinsPath() const override;
    std::string GetDailyCoinsStatusPath() const override;
    std::string GetCharacterInventoryPath(const std::string& characterId) const override;
    std::string GetAvailableInventoryPath() const override;
    std::string GetUpdateInventoryItemToCharacterPath() const override;
    std::string GetCharacterRecentMatchesPath(const std::string& characterId) const override;
    std::string GetUserCharactersStatsPath() const override;
    std::string GetCharacterNicknamePath(const std::string& characterId) const override;
    std::string GetUpdateCharacterClothing(const std::string& characterId) const override;
    std::string GetListAssetBundlesPath(const std::string& tag, const std::string& platform) const override;
    std::string GetNewsPath() const override;
    std::string GetUserProfilePath(const std::string& seasonId) const override;
    std::string GetUpdateUserProfilePath(const std::string& seasonId) const override;
    std::string GetUserBattlePassIdPath() const override;
    std::string GetUserBattlePassDataPath(const std::string& battlePassId) const override;
    std::string GetUpdateMissionProgressPath(const std::string& battlePassId) const override;
    std::string GetRefreshMissionPath(const std::string& battlePassId) const override;
    std::string GetUpdateBattlePassRewardPath(const std::string& battlePassId) const override;
    std::string GetClaimMissionPath(const std::string& battlePassId) const override;
    std::string GetSkillsPath() const override;
    std::string GetUnlockCharacterSkill() const override;
    std::string GetSkillsEquipPath(const std::string& characterId) const override;
    std::string GetLeaderboardPath(const std::string& seasonId) const override;
    std::string GetListTournamentMatchesPath(const std::string& seasonId) const override;
    std::string GetRequestTournamentMatch(const std::string& seasonId) const override;
    std::string GetUpdateTournamentMatchEvent(const std::string& seasonId,
                                              const std::string& matchId) const override;
    std::string GetUserCharactersPath() const override;
    std::string GetGlobalMatchHistoryPath() const override;
    std::string GetSeasonalMatchHistoryPath() const override;
    std::string GetPurchaseCharacterPath() const override;
    std::string GetPurchaseCharacterPackPath() const override;
    std::string GetPurchaseCommonMysteryBoxPath() const override;
    std::string GetPurchaseMythicMysteryBoxPath() const override;
    std::string GetUnlockArenaPath() const override;
    std::string GetUserSearchPath() const override;
    std::string GetTeamUpdatePath() const override;
    std::string GetSeasonsPath() const override;
    std::string GetUnclaimedSeasonsPath() const override;
    std::string GetClaimSeasonPath(const std::string& seasonId) const override;
    std::string FinishTutorialPath() const override;

private:
    std::string Base(const char* path) const { return _serverPath + path; }

    std::string _serverPath;
    std::shared_ptr<const BackendSettings> _settings;
};

}  // namespace TARN::API
