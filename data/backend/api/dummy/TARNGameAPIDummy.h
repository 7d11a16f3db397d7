#pragma once
// The offline backend: an ITARNGameAPI that needs no server. It answers
// from canned JSON texts (DummyResponses), from records it builds on the
// spot, or from the local profile in GlobalData, and delivers each answer
// DummyAPIHelper::VIRTUAL_CALL_DELAY seconds after the call, the way a
// request would arrive. Every answer goes through the JSON reader, so the
// caller always gets fresh records, never objects the backend keeps.
//
// Operations it has no offline answer for throw NotImplementedError at the
// moment of the call; nothing is delivered later. Those are the character
// nicknames, the battle pass beyond its id (answered as "none") and the
// friend challenge.
//
// The player's league lives in OfflineLeague on a SQLite store in the
// writable data folder: the profile (coins, rating, record, line-up,
// unlocked arenas), the matches handed out with their START, END and ABORT
// events and rewards, the match history and the career statistics, so they
// survive a restart; the canned profile is only the starting state (with
// OfflineBackendSettings::profileStartsWithTutorial it carries the tutorial
// attribute until FinishTutorial). GetCharacterInventory and
// EquipSkillForCharacter change the local profile's character in place,
// before their answer is delivered; for an id the profile lacks (or before
// any profile exists) they deliver a "404" failure instead, as the match
// events do for a match the store lacks.
//
// Main thread only. Register() makes it the client APIManager creates for
// the "offline" backend setting.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/backend/api/ITARNGameAPI.h"

namespace TARN::API {

// An operation the offline backend does not answer.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented by the offline backend") {}
};

class TARNGameAPIDummy : public ITARNGameAPI {
public:
    // Hands APIManager the factory of this client (call once at start-up;
    // registration is explicit because a static initialiser in a static
    // library may never run).
    static void Register();

    // No token, no base path: nothing to do.
    void SetAuthToken(const std::string& token) override;
    void SignOut() override;
    void SetServerPath(const std::string& serverPath) override;

    void GetConfig(APICallback<APIConfigResult> callback) override;
    // An empty table: every model plays with the default multipliers.
    void GetModelConfig(APICallback<ModelConfigResult> callback) override;
    // Always succeeds with a token that opens nothing: offline, every
    // device is its own guest.
    void LoginGuest(const std::string& deviceID, const std::string& secret,
                    APICallback<GuestLoginResult> callback) override;

    // Replaces the character's items with six fresh common toppers.
    void GetCharacterInventory(const std::string& characterId, APICallback<CharacterData> callback) override;
    void GetAvailableInventory(APICallback<InventoryResult> callback) override;
    // A canned character given the id asked about.
    void UpdateInventoryItemToCharacter(const std::string& characterId, const std::string& inventoryItemId,
                                        APICallback<UpdateCharacterItemResult> callback) override;
    // The history and career statistics come from the store; the nicknames throw.
    void GetCharacterRecentMatches(const std::string& characterId,
                                   APICallback<MatchHistoryResult> callback) override;
    void GetCharactersStats(APICallback<IndividualStatisticsResult> callback) override;
    void SaveCharactersStats(const std::vector<std::shared_ptr<IndividualStatistic>>& teamStats,
                             APICallback<TournamentResult> callback) override;
    void GetCharacterNickname(const std::string& id, APICallback<CharacterNicknameResult> callback) override;
    void UpdateCharacterNickname(const CharacterNicknameResult& nameData,
                                 APICallback<CharacterNicknameResult> callback) override;

    void ClaimDailyCoins(APICallback<DailyCoinsResult> callback) override;
    void GetLastRewardClaimed(APICallback<DailyCoinsStatusResult> callback) override;
    void ListAssetBundles(const std::string& tag, const std::string& platform,
                          APICallback<DownloadableContentList> callback) override;
    void GetNews(NewsLanguage language, APICallback<NewsResult> callback) override;
    // The stored profile whatever the season; with the tutorial setting on
    // it carries the tutorial attribute until FinishTutorial.
    void GetUserProfile(const std::string& seasonId, APICallback<UserProfileResult> callback) override;
    // Keeps the line-up in the stored profile.
    void UpdateTeam(const CharacterList& team, APICallback<TournamentResult> callback) override;

    // The battle pass: no pass (an empty id); the other five throw.
    void GetUserBattlePassId(APICallback<BattlePass::UserBattlePassIdResult> callback) override;
    void GetUserBattlePassData(const std::string& battlePassId,
                               APICallback<BattlePass::UserBattlePassDataResult> callback) override;
    void GeRefreshMission(const std::string& battlePassId, const std::string& missionId,
                          APICallback<BattlePass::Mission> callback) override;
    void UpdateMissionProgress(const std::string& battlePassId,
                               const std::vector<std::shared_ptr<BattlePass::MissionObject>>& missionObject,
                               APICallback<BattlePass::MissionObject> callback) override;
    void ClaimBattlePassReward(const std::string& battlePassId, const std::string& rewardId,
                               APICallback<BattlePass::BattlePassRewardResult> callback) override;
    void ClaimMission(const std::string& battlePassId, const BattlePass::MissionObject& mission,
                      APICallback<BattlePass::MissionRewardsResult> callback) override;

    // Finished matches from the store, newest first, ten a page.
    void GetSeasonalMatchHistory(APICallback<MatchHistoryResult> callback,
                                 std::shared_ptr<const PaginationKey> lastKey = nullptr) override;
    void GetGlobalMatchHistory(APICallback<MatchHistoryResult> callback,
                               std::shared_ptr<const PaginationKey> lastKey = nullptr) override;

    void ListSkills(APICallback<SkillList> callback) override;
    void UnlockSkillForCharacter(const UnlockSkillInput& unlockSkill, APIPlainCallback callback) override;
    // Equips `skillsBlend` on the local profile's character and echoes it.
    void EquipSkillForCharacter(const std::string& characterId, const DudAzezIkillsBlend& skillsBlend,
                                APICallback<DudAzezIkillsBlend> callback) override;

    // A pending match in `seasonId` against a canned rival, kept in the store.
    void RequestTournamentMatch(const std::string& seasonId, APICallback<TournamentResult> callback) override;
    // The friend challenge throws; the match events move the stored match on.
    void RequestTournamentMatch(const std::string& seasonId, const std::string& userId,
                                APICallback<TournamentResult> callback) override;
    // Ten made-up entries, different on every call.
    void GetLeaderboard(const std::string& seasonId, APICallback<LeaderboardResult> callback) override;
    void StartTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              const CharacterList& team, APICallback<TournamentResult> callback) override;
    void EndTournamentEvent(const std::string& seasonId, const std::string& matchId, std::int32_t goals,
                            std::int32_t opponentGoals, const TARNStatisticsResult& statistics,
                            APICallback<TournamentResult> callback) override;
    // The same event without statistics.
    void EndTournamentEvent(const std::string& seasonId, const std::string& matchId, std::int32_t goals,
                            std::int32_t opponentGoals, APICallback<TournamentResult> callback);
    void AbortTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              APICallback<TournamentResult> callback) override;

    void PurchaseCharacter(APICallback<SingleCharacterPackResult> callback) override;
    void PurchaseCharacterPack(APICallback<SquadCharacterPackResult> callback) override;
    void PurchaseCommonMysteryBox(APICallback<PurchaseMysteryBoxData> callback) override;
    void PurchaseMythicMysteryBox(APICallback<PurchaseMysteryBoxData> callback) override;
    // The arena asked for, unlocked in the stored profile.
    void UnlockArena(const std::string& arenaId, APICallback<ArenaStatusResult> callback) override;

    void UserSearch(const std::string& query, std::int32_t maxResults,
                    APICallback<UserSearchResult> callback) override;
    // Answers with the local profile as its body (none before a profile exists).
    void ClaimSeasonRewards(const std::string& seasonId, APIPlainCallback callback) override;
    void GetUnclaimedSeasons(APICallback<UnclaimedSeasonsResult> callback) override;
    void GetSeasons(APICallback<SeasonsResult> callback) override;
    // Clears GlobalData's tutorial flag at once; answers a plain success.
    void FinishTutorial(const std::string& userId, APIPlainCallback callback) override;

    void Dispose() override;

private:
    bool _tutorialFinished = false;
};

}  // namespace TARN::API
