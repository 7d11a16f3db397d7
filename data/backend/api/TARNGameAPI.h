#pragma once
// The live backend client: each operation asks the paths for its URL, writes
// the JSON body (compact, members in wire order; the two matchmaking bodies
// indented) and starts the request on the routine host.
//
// Two transports: `webTransport` carries the user's token (and
// "Content-Type: application/json") to the game backend; `noAuthWebTransport`
// carries no headers at all and is used for the two files that live on
// other hosts, the environment list and the model configuration, so the
// user's token never leaves for a host that is not the backend.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/ITARNGameAPI.h"
#include "data/backend/api/ITARNGameAPIPaths.h"
#include "data/backend/api/transport/ITARNWebTransportAuth.h"
#include "data/backend/json/JsonRecord.h"

namespace TARN::API {

class TARNGameAPI final : public ITARNGameAPI {
public:
    // One line-up entry of the match start event.
    struct CharacterInput {
        std::string id;
        std::shared_ptr<DudAzezIkillsBlend> skills;

        explicit CharacterInput(const CharacterData& character)
            : id(character.id), skills(character.skills) {}
        static void DescribeJson(auto& t) {
            t.Field("id", &CharacterInput::id).Field("skills", &CharacterInput::skills);
        }
    };

    TARNGameAPI(std::shared_ptr<ITARNGameAPIPaths> gameAPIPaths,
                std::shared_ptr<Transport::ITARNWebTransportAuth> webTransport,
                std::shared_ptr<Transport::ITARNWebTransport> noAuthWebTransport);

    std::shared_ptr<ITARNGameAPIPaths> gameAPIPaths;
    std::shared_ptr<Transport::ITARNWebTransportAuth> webTransport;
    std::shared_ptr<Transport::ITARNWebTransport> noAuthWebTransport;

    void SetAuthToken(const std::string& token) override;
    void SignOut() override;
    void SetServerPath(const std::string& serverPath) override;

    void GetConfig(APICallback<APIConfigResult> callback) override;
    void GetModelConfig(APICallback<ModelConfigResult> callback) override;
    void LoginGuest(const std::string& deviceID, const std::string& secret,
                    APICallback<GuestLoginResult> callback) override;

    void GetCharacterInventory(const std::string& characterId, APICallback<CharacterData> callback) override;
    void GetAvailableInventory(APICallback<InventoryResult> callback) override;
    void UpdateInventoryItemToCharacter(const std::string& characterId, const std::string& inventoryItemId,
                                        APICallback<UpdateCharacterItemResult> callback) override;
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
    void GetUserProfile(const std::string& seasonId, APICallback<UserProfileResult> callback) override;
    void UpdateTeam(const CharacterList& team, APICallback<TournamentResult> callback) override;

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

    void GetSeasonalMatchHistory(APICallback<MatchHistoryResult> callback,
                                 std::shared_ptr<const PaginationKey> lastKey = nullptr) override;
    void GetGlobalMatchHistory(APICallback<MatchHistoryResult> callback,
                               std::shared_ptr<const PaginationKey> lastKey = nullptr) override;

    void ListSkills(APICallback<SkillList> callback) override;
    void UnlockSkillForCharacter(const UnlockSkillInput& unlockSkill, APIPlainCallback callback) override;
    void EquipSkillForCharacter(const std::string& characterId, const DudAzezIkillsBlend& skillsBlend,
                                APICallback<DudAzezIkillsBlend> callback) override;

    void RequestTournamentMatch(const std::string& seasonId, APICallback<TournamentResult> callback) override;
    void RequestTournamentMatch(const std::string& seasonId, const std::string& userId,
                                APICallback<TournamentResult> callback) override;
    void GetLeaderboard(const std::string& seasonId, APICallback<LeaderboardResult> callback) override;
    void StartTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              const CharacterList& team, APICallback<TournamentResult> callback) override;
    void EndTournamentEvent(const std::string& seasonId, const std::string& matchId, std::int32_t goals,
                            std::int32_t opponentGoals, const TARNStatisticsResult& statistics,
                            APICallback<TournamentResult> callback) override;
    void AbortTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              APICallback<TournamentResult> callback) override;

    void PurchaseCharacter(APICallback<SingleCharacterPackResult> callback) override;
    void PurchaseCharacterPack(APICallback<SquadCharacterPackResult> callback) override;
    void PurchaseCommonMysteryBox(APICallback<PurchaseMysteryBoxData> callback) override;
    void PurchaseMythicMysteryBox(APICallback<PurchaseMysteryBoxData> callback) override;
    void UnlockArena(const std::string& arenaId, APICallback<ArenaStatusResult> callback) override;

    void UserSearch(const std::string& query, std::int32_t maxResults,
                    APICallback<UserSearchResult> callback) override;
    void ClaimSeasonRewards(const std::string& seasonId, APIPlainCallback callback) override;
    void GetUnclaimedSeasons(APICallback<UnclaimedSeasonsResult> callback) override;
    void GetSeasons(APICallback<SeasonsResult> callback) override;
    void FinishTutorial(const std::string& userId, APIPlainCallback callback) override;

    void Dispose() override;

    // Outside the interface. The three match events end here: a PUT of
    // `payload` (compact) to the match's event URL.
    void UpdateTournamentEvent(const std::string& seasonId, const std::string& matchId,
                               const Json::OrderedValue& payload, APICallback<TournamentResult> callback);
    void ListTournamentMatches(const std::string& seasonId,
                               APICallback<std::vector<std::shared_ptr<TournamentListItemResult>>> callback);

    // One CharacterInput per present entry of `team`; empty entries stay empty.
    static std::vector<std::shared_ptr<CharacterInput>> CreateCharacterInput(const CharacterList& team);
    // A JSON array of the elements in order; an empty element becomes null.
    template <typename T>
    static Json::OrderedValue CreateJArray(const std::vector<std::shared_ptr<T>>& collection) {
        Json::OrderedValue array = Json::OrderedValue::array();
        for (const auto& element : collection)
            array.push_back(element ? Json::ToJsonValue(*element) : nullptr);
        return array;
    }

    // The history URL with the paging cursor: "?offsetKey=hk:<hk>,sk:<sk>",
    // each value percent-encoded so that a "#" or "&" in a key stays in it.
    static std::string WithPagingKey(const std::string& url,
                                     const std::shared_ptr<const PaginationKey>& lastKey);

private:
    // Both guard against a disposed client; a request after Dispose is an error.
    Transport::ITARNWebTransportAuth& Auth();
    const ITARNGameAPIPaths& Paths() const;
};

}  // namespace TARN::API
