#pragma once
// The URLs of the backend operations. Every backend URL is the base path of
// the chosen environment followed directly by a fixed path; ids go in where
// the names say, percent-encoded so that no id can change the request's
// target. The environment list and the model configuration have addresses
// of their own (BackendSettings).
#include <string>

namespace TARN::API {

class ITARNGameAPIPaths {
public:
    virtual ~ITARNGameAPIPaths() = default;

    virtual void SetServerPath(const std::string& serverPath) = 0;
    virtual std::string GetConfigPath() const = 0;
    virtual std::string GetModelConfigPath() const = 0;
    virtual std::string GuestLoginPath() const = 0;
    virtual std::string GetClaimDailyCoinsPath() const = 0;
    virtual std::string GetDailyCoinsStatusPath() const = 0;
    virtual std::string GetCharacterInventoryPath(const std::string& characterId) const = 0;
    virtual std::string GetAvailableInventoryPath() const = 0;
    virtual std::string GetUpdateInventoryItemToCharacterPath() const = 0;
    virtual std::string GetCharacterRecentMatchesPath(const std::string& characterId) const = 0;
    virtual std::string GetUserCharactersStatsPath() const = 0;
    virtual std::string GetCharacterNicknamePath(const std::string& characterId) const = 0;
    virtual std::string GetUpdateCharacterClothing(const std::string& characterId) const = 0;
    virtual std::string GetListAssetBundlesPath(const std::string& tag,
                                                const std::string& platform) const = 0;
    virtual std::string GetNewsPath() const = 0;
    virtual std::string GetUserProfilePath(const std::string& seasonId) const = 0;
    virtual std::string GetUpdateUserProfilePath(const std::string& seasonId) const = 0;
    virtual std::string GetUserBattlePassIdPath() const = 0;
    virtual std::string GetUserBattlePassDataPath(const std::string& battlePassId) const = 0;
    virtual std::string GetUpdateMissionProgressPath(const std::string& battlePassId) const = 0;
    virtual std::string GetRefreshMissionPath(const std::string& battlePassId) const = 0;
    virtual std::string GetUpdateBattlePassRewardPath(const std::string& battlePassId) const = 0;
    virtual std::string GetClaimMissionPath(const std::string& battlePassId) const = 0;
    virtual std::string GetSkillsPath() const = 0;
    virtual std::string GetUnlockCharacterSkill() const = 0;
    virtual std::string GetSkillsEquipPath(const std::string& characterId) const = 0;
    virtual std::string GetLeaderboardPath(const std::string& seasonId) const = 0;
    virtual std::string GetListTournamentMatchesPath(const std::string& seasonId) const = 0;
    virtual std::string GetRequestTournamentMatch(const std::string& seasonId) const = 0;
    virtual std::string GetUpdateTournamentMatchEvent(const std::string& seasonId,
                                                      const std::string& matchId) const = 0;
    virtual std::string GetUserCharactersPath() const = 0;
    virtual std::string GetGlobalMatchHistoryPath() const = 0;
    virtual std::string GetSeasonalMatchHistoryPath() const = 0;
    virtual std::string GetPurchaseCharacterPath() const = 0;
    virtual std::string GetPurchaseCharacterPackPath() const = 0;
    virtual std::string GetPurchaseCommonMysteryBoxPath() const = 0;
    virtual std::string GetPurchaseMythicMysteryBoxPath() const = 0;
    virtual std::string GetUnlockArenaPath() const = 0;
    virtual std::string GetUserSearchPath() const = 0;
    virtual std::string GetTeamUpdatePath() const = 0;
    virtual std::string GetSeasonsPath() const = 0;
    virtual std::string GetUnclaimedSeasonsPath() const = 0;
    virtual std::string GetClaimSeasonPath(const std::string& seasonId) const = 0;
    virtual std::string FinishTutorialPath() const = 0;
};

}  // namespace TARN::API
