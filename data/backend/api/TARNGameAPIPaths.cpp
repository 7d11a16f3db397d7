#include "data/backend/api/TARNGameAPIPaths.h"

#include <utility>

#include "core/util/URLHelper.h"
#include "engine/base/Log.h"

namespace TARN::API {
namespace {
TARNGameAPIPaths::EnvironmentKeySource& EnvironmentSource() {
    static TARNGameAPIPaths::EnvironmentKeySource source;
    return source;
}
}  // namespace

TARNGameAPIPaths::TARNGameAPIPaths(std::string serverPath, std::shared_ptr<const BackendSettings> settings)
    : _serverPath(std::move(serverPath)),
      _settings(settings ? std::move(settings) : BackendSettings::Current()) {}

void TARNGameAPIPaths::SetTargetEnvironmentSource(EnvironmentKeySource source) {
    EnvironmentSource() = std::move(source);
}

std::string TARNGameAPIPaths::EncodeSegment(const std::string& id) {
    return URLHelper::Escape(id);
}

void TARNGameAPIPaths::SetServerPath(const std::string& serverPath) {
    _serverPath = serverPath;
}

std::string TARNGameAPIPaths::GetConfigPath() const {
    return _settings->environmentListUrl;
}

std::string TARNGameAPIPaths::GetModelConfigPath() const {
    const std::string key = EnvironmentSource() ? EnvironmentSource()() : std::string();
    if (key.empty())
        Engine::Log::Warning("No backend environment chosen yet; using the DEV model configuration");
    return _settings->ModelConfigUrl(key);
}

std::string TARNGameAPIPaths::GuestLoginPath() const {
    return Base("/authentication/guest-login");
}
std::string TARNGameAPIPaths::GetClaimDailyCoinsPath() const {
    return Base("/coins/daily-claim");
}
std::string TARNGameAPIPaths::GetDailyCoinsStatusPath() const {
    return Base("/coins/lastClaim");
}

std::string TARNGameAPIPaths::GetCharacterInventoryPath(const std::string& characterId) const {
    return Base("/characters/") + EncodeSegment(characterId);
}
std::string TARNGameAPIPaths::GetAvailableInventoryPath() const {
    return Base("/characters/inventory");
}
std::string TARNGameAPIPaths::GetUpdateInventoryItemToCharacterPath() const {
    return Base("/characters/inventory");
}
std::string TARNGameAPIPaths::GetCharacterRecentMatchesPath(const std::string& characterId) const {
    return Base("/history/character/") + EncodeSegment(characterId);
}
std::string TARNGameAPIPaths::GetUserCharactersStatsPath() const {
    return Base("/characters/statistics");
}
std::string TARNGameAPIPaths::GetCharacterNicknamePath(const std::string& characterId) const {
    return Base("/users/character/") + EncodeSegment(characterId) + "/nickname";
}
std::string TARNGameAPIPaths::GetUpdateCharacterClothing(const std::string& characterId) const {
    return Base("/characters/") + EncodeSegment(characterId);
}
std::string TARNGameAPIPaths::GetListAssetBundlesPath(const std::string& tag,
                                                      const std::string& platform) const {
    return Base("/config/asset-bundles/") + EncodeSegment(tag) + "/" + EncodeSegment(platform);
}
std::string TARNGameAPIPaths::GetNewsPath() const {
    return Base("/news");
}
std::string TARNGameAPIPaths::GetUserProfilePath(const std::string& seasonId) const {
    return Base("/profile/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::GetUpdateUserProfilePath(const std::string& seasonId) const {
    return Base("/profile/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::GetUserBattlePassIdPath() const {
    return Base("/battlepass");
}
std::string TARNGameAPIPaths::GetUserBattlePassDataPath(const std::string& battlePassId) const {
    return Base("/battlepass/") + EncodeSegment(battlePassId) + "/user";
}
std::string TARNGameAPIPaths::GetUpdateMissionProgressPath(const std::string& battlePassId) const {
    return Base("/battlepass/") + EncodeSegment(battlePassId) + "/mission";
}
std::string TARNGameAPIPaths::GetRefreshMissionPath(const std::string& battlePassId) const {
    return Base("/battlepass/") + EncodeSegment(battlePassId) + "/mission/refresh";
}
std::string TARNGameAPIPaths::GetUpdateBattlePassRewardPath(const std::string& battlePassId) const {
    return Base("/battlepass/") + EncodeSegment(battlePassId) + "/claim/battlepass";
}
std::string TARNGameAPIPaths::GetClaimMissionPath(const std::string& battlePassId) const {
    return Base("/battlepass/") + EncodeSegment(battlePassId) + "/claim/mission";
}
std::string TARNGameAPIPaths::GetSkillsPath() const {
    return Base("/skills");
}
std::string TARNGameAPIPaths::GetUnlockCharacterSkill() const {
    return Base("/skills/unlock");
}
std::string TARNGameAPIPaths::GetSkillsEquipPath(const std::string& characterId) const {
    return Base("/skills/") + EncodeSegment(characterId);
}
std::string TARNGameAPIPaths::GetLeaderboardPath(const std::string& seasonId) const {
    return Base("/tournaments/leaderboards/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::GetListTournamentMatchesPath(const std::string& seasonId) const {
    return Base("/tournaments/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::GetRequestTournamentMatch(const std::string& seasonId) const {
    return Base("/tournaments/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::GetUpdateTournamentMatchEvent(const std::string& seasonId,
                                                            const std::string& matchId) const {
    return Base("/tournaments/") + EncodeSegment(seasonId) + "/" + EncodeSegment(matchId);
}
std::string TARNGameAPIPaths::GetUserCharactersPath() const {
    return Base("/profile");
}
std::string TARNGameAPIPaths::GetGlobalMatchHistoryPath() const {
    return Base("/history/global");
}
std::string TARNGameAPIPaths::GetSeasonalMatchHistoryPath() const {
    return Base("/history/seasonal");
}
std::string TARNGameAPIPaths::GetPurchaseCharacterPath() const {
    return Base("/store/character");
}
std::string TARNGameAPIPaths::GetPurchaseCharacterPackPath() const {
    return Base("/store/character-pack");
}
std::string TARNGameAPIPaths::GetPurchaseCommonMysteryBoxPath() const {
    return Base("/store/common-box");
}
std::string TARNGameAPIPaths::GetPurchaseMythicMysteryBoxPath() const {
    return Base("/store/mythic-box");
}
std::string TARNGameAPIPaths::GetUnlockArenaPath() const {
    return Base("/store/arena");
}
std::string TARNGameAPIPaths::GetUserSearchPath() const {
    return Base("/users/search");
}
std::string TARNGameAPIPaths::GetTeamUpdatePath() const {
    return Base("/team");
}
std::string TARNGameAPIPaths::GetSeasonsPath() const {
    return Base("/seasons");
}
std::string TARNGameAPIPaths::GetUnclaimedSeasonsPath() const {
    return Base("/seasons/claim");
}
std::string TARNGameAPIPaths::GetClaimSeasonPath(const std::string& seasonId) const {
    return Base("/seasons/claim/") + EncodeSegment(seasonId);
}
std::string TARNGameAPIPaths::FinishTutorialPath() const {
    return Base("/ftue/completed");
}

}  // namespace TARN::API
