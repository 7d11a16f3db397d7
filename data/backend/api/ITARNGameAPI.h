/*
 * Declares the abstract boundary between game code and whichever client APIManager holds.
 * Arguments go in as ids or records, and answers come back only through callbacks, since the
 * operations themselves return void. A caller that needs one answer to form the next request
 * therefore has to send the second from the first one's callback. Ids tie the groups together:
 * character, battle pass, season and match ids are passed again on each call that needs them.
 */
#pragma once
// The backend operations, as every part of the game calls them (through
// APIManager::instance()->gameAPI). Each request operation starts its
// request at once and later calls its callback, on the main thread, with the
// outcome: a TARNWebResult<T> of the answer's record, or a plain
// TARNWebResult<> where the backend answers nothing worth reading. Failures
// arrive the same way, with HasError() true; callers decide what to show.
//
// Two implementations: TARNGameAPI talks to the live backend over HTTP;
// the offline client answers from canned data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/APIConfigResult.h"
#include "data/backend/api/models/BasicUserInfo.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/CharacterNicknameResult.h"
#include "data/backend/api/models/DailyCoinsResult.h"
#include "data/backend/api/models/DownloadableContentResult.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "data/backend/api/models/GuestLoginResult.h"
#include "data/backend/api/models/IndividualStatistic.h"
#include "data/backend/api/models/InventoryResult.h"
#include "data/backend/api/models/LeaderboardResult.h"
#include "data/backend/api/models/MatchHistoryResult.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/backend/api/models/NewsLanguage.h"
#include "data/backend/api/models/NewsResult.h"
#include "data/backend/api/models/SeasonsResult.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/Statistics.h"
#include "data/backend/api/models/StorePurchaseResults.h"
#include "data/backend/api/models/TournamentListItemResult.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UnlockSkillInput.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/api/models/battlepass/BattlePassRewardResult.h"
#include "data/backend/api/models/battlepass/Mission.h"
#include "data/backend/api/models/battlepass/MissionObject.h"
#include "data/backend/api/models/battlepass/UserBattlePassDataResult.h"
#include "data/backend/api/models/battlepass/UserBattlePassIdResult.h"
#include "data/backend/api/transport/ITARNWebTransport.h"

namespace TARN::API {

// The plain form is used by UnlockSkillForCharacter, ClaimSeasonRewards and FinishTutorial; their
// callers learn only whether the request succeeded.
template <typename T>
using APICallback = Transport::TypedWebCallback<T>;
using APIPlainCallback = Transport::WebCallback;

using CharacterList = std::vector<std::shared_ptr<CharacterData>>;  // entries may be null
using DownloadableContentList = std::vector<std::shared_ptr<DownloadableContentResult>>;
using SkillList = std::vector<std::shared_ptr<SkillResult>>;

// The operations are pure virtual, so adding one here leaves each client abstract until it
// overrides it. Strings, lists and records arrive by const reference and are guaranteed only for
// the length of the call, while the answer comes later: a client must copy whatever it still needs
// by then.
class ITARNGameAPI {
public:
    // Lets a client be destroyed correctly through a pointer to this base.
    virtual ~ITARNGameAPI() = default;

    // Token and base path; no request.
    // An empty token throws std::invalid_argument (the transport's error).
    virtual void SetAuthToken(const std::string& token) = 0;
    // Has no callback, so the caller gets no outcome to wait for.
    virtual void SignOut() = 0;
    // Changes the base path of the client in use. APIManager::CreateOnline cannot do that once an
    // instance exists, because it returns that instance and ignores its path argument.
    virtual void SetServerPath(const std::string& serverPath) = 0;

    // Environment list and model configuration.
    virtual void GetConfig(APICallback<APIConfigResult> callback) = 0;
    // Takes no environment key, so a caller cannot choose the environment here.
    virtual void GetModelConfig(APICallback<ModelConfigResult> callback) = 0;

    // Sign-in.
    virtual void LoginGuest(const std::string& deviceID, const std::string& secret,
                            APICallback<GuestLoginResult> callback) = 0;

    // Characters, items and statistics.
    virtual void GetCharacterInventory(const std::string& characterId,
                                       APICallback<CharacterData> callback) = 0;
    // Not tied to a character, unlike GetCharacterInventory, and so answers with an
    // InventoryResult instead of a CharacterData.
    virtual void GetAvailableInventory(APICallback<InventoryResult> callback) = 0;
    // Both ids are plain strings and the compiler will not notice a swap: the character comes
    // first, then the item.
    virtual void UpdateInventoryItemToCharacter(const std::string& characterId,
                                                const std::string& inventoryItemId,
                                                APICallback<UpdateCharacterItemResult> callback) = 0;
    // Shares its result type with the two match history calls below but takes no cursor, so no
    // further page can be requested through it.
    virtual void GetCharacterRecentMatches(const std::string& characterId,
                                           APICallback<MatchHistoryResult> callback) = 0;
    virtual void GetCharactersStats(APICallback<IndividualStatisticsResult> callback) = 0;
    // Answers with a TournamentResult, not with the statistics; GetCharactersStats is the call
    // that reads those.
    virtual void SaveCharactersStats(const std::vector<std::shared_ptr<IndividualStatistic>>& teamStats,
                                     APICallback<TournamentResult> callback) = 0;
    virtual void GetCharacterNickname(const std::string& id,
                                      APICallback<CharacterNicknameResult> callback) = 0;
    // The same record type carries the request and the answer.
    virtual void UpdateCharacterNickname(const CharacterNicknameResult& nameData,
                                         APICallback<CharacterNicknameResult> callback) = 0;

    // Coins, content, news, profile and team.
    virtual void ClaimDailyCoins(APICallback<DailyCoinsResult> callback) = 0;
    // The reading counterpart of ClaimDailyCoins, with a result type of its own, so the two
    // callbacks are not interchangeable.
    virtual void GetLastRewardClaimed(APICallback<DailyCoinsStatusResult> callback) = 0;
    virtual void ListAssetBundles(const std::string& tag, const std::string& platform,
                                  APICallback<DownloadableContentList> callback) = 0;
    virtual void GetNews(NewsLanguage language, APICallback<NewsResult> callback) = 0;
    // An empty season id asks for base + "/profile/".
    virtual void GetUserProfile(const std::string& seasonId, APICallback<UserProfileResult> callback) = 0;
    // Entries of the list may be null, so a client has to allow for them when it reads the team.
    virtual void UpdateTeam(const CharacterList& team, APICallback<TournamentResult> callback) = 0;

    // Battle pass.
    virtual void GetUserBattlePassId(APICallback<BattlePass::UserBattlePassIdResult> callback) = 0;
    // GetUserBattlePassId is the one call in this group that takes no battle pass id; the others,
    // from here on, need it from the caller.
    virtual void GetUserBattlePassData(const std::string& battlePassId,
                                       APICallback<BattlePass::UserBattlePassDataResult> callback) = 0;
    // Delivers a single Mission, not the whole battle pass data.
    virtual void GeRefreshMission(const std::string& battlePassId, const std::string& missionId,
                                  APICallback<BattlePass::Mission> callback) = 0;
    // Takes a list of missions but answers with one MissionObject, so the callback cannot count on
    // an entry for each mission sent.
    virtual void UpdateMissionProgress(
        const std::string& battlePassId,
        const std::vector<std::shared_ptr<BattlePass::MissionObject>>& missionObject,
        APICallback<BattlePass::MissionObject> callback) = 0;
    virtual void ClaimBattlePassReward(const std::string& battlePassId, const std::string& rewardId,
                                       APICallback<BattlePass::BattlePassRewardResult> callback) = 0;
    // Takes the whole mission object, where ClaimBattlePassReward takes only an id.
    virtual void ClaimMission(const std::string& battlePassId, const BattlePass::MissionObject& mission,
                              APICallback<BattlePass::MissionRewardsResult> callback) = 0;

    // Match history; `lastKey` (the previous page's cursor) asks for the next page.
    virtual void GetSeasonalMatchHistory(APICallback<MatchHistoryResult> callback,
                                         std::shared_ptr<const PaginationKey> lastKey = nullptr) = 0;
    // The callback comes first because only trailing parameters can have defaults. A default
    // argument follows the static type of the call: through this interface lastKey is null
    // whatever an override declares. Leave it out for the first page, then pass the key from each
    // answer to get the next. The shared pointer lets a client hold the key beyond the call.
    virtual void GetGlobalMatchHistory(APICallback<MatchHistoryResult> callback,
                                       std::shared_ptr<const PaginationKey> lastKey = nullptr) = 0;

    // Skills.
    virtual void ListSkills(APICallback<SkillList> callback) = 0;
    virtual void UnlockSkillForCharacter(const UnlockSkillInput& unlockSkill, APIPlainCallback callback) = 0;
    // The blend passed in and the one delivered have the same type; the callback receives the
    // answer's record, not the caller's object.
    virtual void EquipSkillForCharacter(const std::string& characterId, const DudAzezIkillsBlend& skillsBlend,
                                        APICallback<DudAzezIkillsBlend> callback) = 0;

    // Tournaments: matchmaking, the friend challenge, leaderboards and match events.
    virtual void RequestTournamentMatch(const std::string& seasonId,
                                        APICallback<TournamentResult> callback) = 0;
    // The argument count selects the overload. A client that overrides only one of the two hides
    // the other for calls made through the client's own type, though not for calls through this
    // interface.
    virtual void RequestTournamentMatch(const std::string& seasonId, const std::string& userId,
                                        APICallback<TournamentResult> callback) = 0;
    virtual void GetLeaderboard(const std::string& seasonId, APICallback<LeaderboardResult> callback) = 0;
    // Start, End and Abort each take the season id and then the match id, so the caller has to
    // keep both until the match is over.
    virtual void StartTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                      const CharacterList& team, APICallback<TournamentResult> callback) = 0;
    // The player's own goals come before the opponent's, and both are 32-bit integers, so a swap
    // compiles: a 3-1 win is goals 3, opponentGoals 1.
    virtual void EndTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                    std::int32_t goals, std::int32_t opponentGoals,
                                    const TARNStatisticsResult& statistics,
                                    APICallback<TournamentResult> callback) = 0;
    // Carries neither score nor statistics, unlike EndTournamentEvent.
    virtual void AbortTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                      APICallback<TournamentResult> callback) = 0;

    // Store.
    virtual void PurchaseCharacter(APICallback<SingleCharacterPackResult> callback) = 0;
    // Like the other purchases here it takes no item argument, so what was obtained is known only
    // from the answer.
    virtual void PurchaseCharacterPack(APICallback<SquadCharacterPackResult> callback) = 0;
    virtual void PurchaseCommonMysteryBox(APICallback<PurchaseMysteryBoxData> callback) = 0;
    // Both box purchases deliver PurchaseMysteryBoxData, so a handler shared between them cannot
    // tell the boxes apart by type.
    virtual void PurchaseMythicMysteryBox(APICallback<PurchaseMysteryBoxData> callback) = 0;
    // Unlike the purchases above, the caller names what is wanted, by arena id.
    virtual void UnlockArena(const std::string& arenaId, APICallback<ArenaStatusResult> callback) = 0;

    // Users, seasons and the tutorial.
    virtual void UserSearch(const std::string& query, std::int32_t maxResults,
                            APICallback<UserSearchResult> callback) = 0;
    // Claims one season per call, and the plain callback delivers no reward record.
    virtual void ClaimSeasonRewards(const std::string& seasonId, APIPlainCallback callback) = 0;
    // Takes no season id, so it can be called before any is known, unlike ClaimSeasonRewards.
    virtual void GetUnclaimedSeasons(APICallback<UnclaimedSeasonsResult> callback) = 0;
    virtual void GetSeasons(APICallback<SeasonsResult> callback) = 0;
    // The user id is an explicit argument here; the client is not left to work it out from the
    // sign-in.
    virtual void FinishTutorial(const std::string& userId, APIPlainCallback callback) = 0;

    // Signs out and lets go of the transports. Nothing in the game calls it.
    virtual void Dispose() = 0;
};

}  // namespace TARN::API
