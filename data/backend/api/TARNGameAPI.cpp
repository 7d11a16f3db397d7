#include "data/backend/api/TARNGameAPI.h"

#include <stdexcept>
#include <utility>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/TARNGameAPIPaths.h"

namespace TARN::API {
namespace {

using Json::OrderedValue;

void Start(Engine::Routine routine) {
    TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(std::move(routine));
}

std::string Compact(const OrderedValue& value) {
    return value.dump(-1, ' ', false, OrderedValue::error_handler_t::replace);
}

// The matchmaking bodies go out indented; the backend reads them the same.
std::string Indented(const OrderedValue& value) {
    return value.dump(2, ' ', false, OrderedValue::error_handler_t::replace);
}

}  // namespace

TARNGameAPI::TARNGameAPI(std::shared_ptr<ITARNGameAPIPaths> gameAPIPaths,
                         std::shared_ptr<Transport::ITARNWebTransportAuth> webTransport,
                         std::shared_ptr<Transport::ITARNWebTransport> noAuthWebTransport)
    : gameAPIPaths(std::move(gameAPIPaths)),
      webTransport(std::move(webTransport)),
      noAuthWebTransport(std::move(noAuthWebTransport)) {}

Transport::ITARNWebTransportAuth& TARNGameAPI::Auth() {
    if (!webTransport) throw std::logic_error("The game API has been disposed");
    return *webTransport;
}

const ITARNGameAPIPaths& TARNGameAPI::Paths() const {
    if (!gameAPIPaths) throw std::logic_error("The game API has been disposed");
    return *gameAPIPaths;
}

// --- token and base path ---

void TARNGameAPI::SetAuthToken(const std::string& token) {
    Auth().SetAuthToken(token);
}

void TARNGameAPI::SignOut() {
    Auth().SignOut();
}

void TARNGameAPI::SetServerPath(const std::string& serverPath) {
    if (!gameAPIPaths) throw std::logic_error("The game API has been disposed");
    gameAPIPaths->SetServerPath(serverPath);
}

// --- environment list and model configuration ---

void TARNGameAPI::GetConfig(APICallback<APIConfigResult> callback) {
    // The list lives on the configuration host, not the backend: no token.
    if (!noAuthWebTransport) throw std::logic_error("The game API has no header-less transport");
    Start(noAuthWebTransport->GetRequest<APIConfigResult>(Paths().GetConfigPath(), std::move(callback)));
}

void TARNGameAPI::GetModelConfig(APICallback<ModelConfigResult> callback) {
    if (!noAuthWebTransport) throw std::logic_error("The game API has no header-less transport");
    Start(
        noAuthWebTransport->GetRequest<ModelConfigResult>(Paths().GetModelConfigPath(), std::move(callback)));
}

// --- sign-in ---

void TARNGameAPI::LoginGuest(const std::string& deviceID, const std::string& secret,
                             APICallback<GuestLoginResult> callback) {
    const OrderedValue body{{"deviceId", deviceID}, {"secretHash", secret}};
    Start(Auth().PostRequest<GuestLoginResult>(Paths().GuestLoginPath(), Compact(body), std::move(callback)));
}

// --- characters, items and statistics ---

void TARNGameAPI::GetCharacterInventory(const std::string& characterId, APICallback<CharacterData> callback) {
    Start(Auth().GetRequest<CharacterData>(Paths().GetCharacterInventoryPath(characterId),
                                           std::move(callback)));
}

void TARNGameAPI::GetAvailableInventory(APICallback<InventoryResult> callback) {
    Start(Auth().GetRequest<InventoryResult>(Paths().GetAvailableInventoryPath(), std::move(callback)));
}

void TARNGameAPI::UpdateInventoryItemToCharacter(const std::string& characterId,
                                                 const std::string& inventoryItemId,
                                                 APICallback<UpdateCharacterItemResult> callback) {
    const OrderedValue body{{"characterId", characterId}, {"inventoryId", inventoryItemId}};
    Start(Auth().PutRequest<UpdateCharacterItemResult>(Paths().GetUpdateInventoryItemToCharacterPath(),
                                                       Compact(body), std::move(callback)));
}

void TARNGameAPI::GetCharacterRecentMatches(const std::string& characterId,
                                            APICallback<MatchHistoryResult> callback) {
    Start(Auth().GetRequest<MatchHistoryResult>(Paths().GetCharacterRecentMatchesPath(characterId),
                                                std::move(callback)));
}

void TARNGameAPI::GetCharactersStats(APICallback<IndividualStatisticsResult> callback) {
    Start(Auth().GetRequest<IndividualStatisticsResult>(Paths().GetUserCharactersStatsPath(),
                                                        std::move(callback)));
}

void TARNGameAPI::SaveCharactersStats(const std::vector<std::shared_ptr<IndividualStatistic>>& teamStats,
                                      APICallback<TournamentResult> callback) {
    IndividualStatisticsResult record;  // "id" stays null
    record.individualStatistics = teamStats;
    Start(Auth().PutRequest<TournamentResult>(Paths().GetUserCharactersStatsPath(), Json::ToJson(record),
                                              std::move(callback)));
}

void TARNGameAPI::GetCharacterNickname(const std::string& id, APICallback<CharacterNicknameResult> callback) {
    Start(Auth().GetRequest<CharacterNicknameResult>(Paths().GetCharacterNicknamePath(id),
                                                     std::move(callback)));
}

void TARNGameAPI::UpdateCharacterNickname(const CharacterNicknameResult& nameData,
                                          APICallback<CharacterNicknameResult> callback) {
    const OrderedValue body{
        {"prefix", nameData.prefix}, {"suffix", nameData.suffix}, {"number", nameData.number}};
    Start(Auth().PostRequest<CharacterNicknameResult>(Paths().GetCharacterNicknamePath(nameData.characterId),
                                                      Compact(body), std::move(callback)));
}

// --- coins, content, news, profile and team ---

void TARNGameAPI::ClaimDailyCoins(APICallback<DailyCoinsResult> callback) {
    Start(Auth().PostRequest<DailyCoinsResult>(Paths().GetClaimDailyCoinsPath(), std::move(callback)));
}

void TARNGameAPI::GetLastRewardClaimed(APICallback<DailyCoinsStatusResult> callback) {
    Start(Auth().GetRequest<DailyCoinsStatusResult>(Paths().GetDailyCoinsStatusPath(), std::move(callback)));
}

void TARNGameAPI::ListAssetBundles(const std::string& tag, const std::string& platform,
                                   APICallback<DownloadableContentList> callback) {
    Start(Auth().GetRequest<DownloadableContentList>(Paths().GetListAssetBundlesPath(tag, platform),
                                                     std::move(callback)));
}

void TARNGameAPI::GetNews(NewsLanguage language, APICallback<NewsResult> callback) {
    const URLHelper::Parameters parameters{{"language", NewsHelper::GetLanguageCode(language)}};
    Start(Auth().GetRequest<NewsResult>(Paths().GetNewsPath(), parameters, std::move(callback)));
}

void TARNGameAPI::GetUserProfile(const std::string& seasonId, APICallback<UserProfileResult> callback) {
    Start(Auth().GetRequest<UserProfileResult>(Paths().GetUserProfilePath(seasonId), std::move(callback)));
}

void TARNGameAPI::UpdateTeam(const CharacterList& team, APICallback<TournamentResult> callback) {
    OrderedValue ids = OrderedValue::array();
    for (const auto& character : team)
        ids.push_back(character ? OrderedValue(character->id) : OrderedValue(nullptr));
    const OrderedValue body{{"team", std::move(ids)}};
    Start(Auth().PostRequest<TournamentResult>(Paths().GetTeamUpdatePath(), Compact(body),
                                               std::move(callback)));
}

// --- battle pass ---

void TARNGameAPI::GetUserBattlePassId(APICallback<BattlePass::UserBattlePassIdResult> callback) {
    Start(Auth().GetRequest<BattlePass::UserBattlePassIdResult>(Paths().GetUserBattlePassIdPath(),
                                                                std::move(callback)));
}

void TARNGameAPI::GetUserBattlePassData(const std::string& battlePassId,
                                        APICallback<BattlePass::UserBattlePassDataResult> callback) {
    Start(Auth().GetRequest<BattlePass::UserBattlePassDataResult>(
        Paths().GetUserBattlePassDataPath(battlePassId), std::move(callback)));
}

void TARNGameAPI::GeRefreshMission(const std::string& battlePassId, const std::string& missionId,
                                   APICallback<BattlePass::Mission> callback) {
    const OrderedValue body{{"missionId", missionId}};
    Start(Auth().PostRequest<BattlePass::Mission>(Paths().GetRefreshMissionPath(battlePassId), Compact(body),
                                                  std::move(callback)));
}

void TARNGameAPI::UpdateMissionProgress(
    const std::string& battlePassId,
    const std::vector<std::shared_ptr<BattlePass::MissionObject>>& missionObject,
    APICallback<BattlePass::MissionObject> callback) {
    const OrderedValue body{{"missions", CreateJArray(missionObject)}};
    Start(Auth().PostRequest<BattlePass::MissionObject>(Paths().GetUpdateMissionProgressPath(battlePassId),
                                                        Compact(body), std::move(callback)));
}

void TARNGameAPI::ClaimBattlePassReward(const std::string& battlePassId, const std::string& rewardId,
                                        APICallback<BattlePass::BattlePassRewardResult> callback) {
    const OrderedValue body{{"rewardId", rewardId}};
    Start(Auth().PostRequest<BattlePass::BattlePassRewardResult>(
        Paths().GetUpdateBattlePassRewardPath(battlePassId), Compact(body), std::move(callback)));
}

void TARNGameAPI::ClaimMission(const std::string& battlePassId, const BattlePass::MissionObject& mission,
                               APICallback<BattlePass::MissionRewardsResult> callback) {
    const OrderedValue body{{"missionId", mission.missionId}, {"missionType", mission.missionType}};
    Start(Auth().PostRequest<BattlePass::MissionRewardsResult>(Paths().GetClaimMissionPath(battlePassId),
                                                               Compact(body), std::move(callback)));
}

// --- match history ---

std::string TARNGameAPI::WithPagingKey(const std::string& url,
                                       const std::shared_ptr<const PaginationKey>& lastKey) {
    if (!lastKey) return url;
    return url + "?offsetKey=hk:" + TARNGameAPIPaths::EncodeSegment(lastKey->hk) +
           ",sk:" + TARNGameAPIPaths::EncodeSegment(lastKey->sk);
}

void TARNGameAPI::GetSeasonalMatchHistory(APICallback<MatchHistoryResult> callback,
                                          std::shared_ptr<const PaginationKey> lastKey) {
    Start(Auth().GetRequest<MatchHistoryResult>(WithPagingKey(Paths().GetSeasonalMatchHistoryPath(), lastKey),
                                                std::move(callback)));
}

void TARNGameAPI::GetGlobalMatchHistory(APICallback<MatchHistoryResult> callback,
                                        std::shared_ptr<const PaginationKey> lastKey) {
    Start(Auth().GetRequest<MatchHistoryResult>(WithPagingKey(Paths().GetGlobalMatchHistoryPath(), lastKey),
                                                std::move(callback)));
}

// --- skills ---

void TARNGameAPI::ListSkills(APICallback<SkillList> callback) {
    Start(Auth().GetRequest<SkillList>(Paths().GetSkillsPath(), std::move(callback)));
}

void TARNGameAPI::UnlockSkillForCharacter(const UnlockSkillInput& unlockSkill, APIPlainCallback callback) {
    Start(Auth().PostRequest(Paths().GetUnlockCharacterSkill(), Json::ToJson(unlockSkill),
                             std::move(callback)));
}

void TARNGameAPI::EquipSkillForCharacter(const std::string& characterId,
                                         const DudAzezIkillsBlend& skillsBlend,
                                         APICallback<DudAzezIkillsBlend> callback) {
    Start(Auth().PutRequest<DudAzezIkillsBlend>(Paths().GetSkillsEquipPath(characterId),
                                                Json::ToJson(skillsBlend), std::move(callback)));
}

// --- tournaments ---

void TARNGameAPI::RequestTournamentMatch(const std::string& seasonId,
                                         APICallback<TournamentResult> callback) {
    const OrderedValue body{{"seasonId", seasonId}};
    Start(Auth().PostRequest<TournamentResult>(Paths().GetRequestTournamentMatch(seasonId), Indented(body),
                                               std::move(callback)));
}

void TARNGameAPI::RequestTournamentMatch(const std::string& seasonId, const std::string& userId,
                                         APICallback<TournamentResult> callback) {
    const OrderedValue body{{"seasonId", seasonId}, {"opponent", userId}};
    Start(Auth().PostRequest<TournamentResult>(Paths().GetRequestTournamentMatch(seasonId), Indented(body),
                                               std::move(callback)));
}

void TARNGameAPI::GetLeaderboard(const std::string& seasonId, APICallback<LeaderboardResult> callback) {
    Start(Auth().GetRequest<LeaderboardResult>(Paths().GetLeaderboardPath(seasonId), std::move(callback)));
}

std::vector<std::shared_ptr<TARNGameAPI::CharacterInput>> TARNGameAPI::CreateCharacterInput(
    const CharacterList& team) {
    std::vector<std::shared_ptr<CharacterInput>> inputs(team.size());
    for (std::size_t i = 0; i < team.size(); ++i)
        if (team[i]) inputs[i] = std::make_shared<CharacterInput>(*team[i]);
    return inputs;
}

void TARNGameAPI::StartTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                       const CharacterList& team, APICallback<TournamentResult> callback) {
    // The backend expects the substitutes' list too; the game has no
    // substitutes, so it repeats the line-up.
    const OrderedValue lineUp = CreateJArray(CreateCharacterInput(team));
    const OrderedValue payload{
        {"seasonId", seasonId}, {"event", "START"}, {"subs", lineUp}, {"team", lineUp}};
    UpdateTournamentEvent(seasonId, matchId, payload, std::move(callback));
}

void TARNGameAPI::EndTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                     std::int32_t goals, std::int32_t opponentGoals,
                                     const TARNStatisticsResult& statistics,
                                     APICallback<TournamentResult> callback) {
    OrderedValue payload{
        {"seasonId", seasonId}, {"event", "END"}, {"goals", goals}, {"opponentGoals", opponentGoals}};
    payload["statistics"] =
        statistics.statistics ? Json::ToJsonValue(*statistics.statistics) : OrderedValue(nullptr);
    UpdateTournamentEvent(seasonId, matchId, payload, std::move(callback));
}

void TARNGameAPI::AbortTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                       APICallback<TournamentResult> callback) {
    const OrderedValue payload{{"seasonId", seasonId}, {"event", "ABORT"}};
    UpdateTournamentEvent(seasonId, matchId, payload, std::move(callback));
}

void TARNGameAPI::UpdateTournamentEvent(const std::string& seasonId, const std::string& matchId,
                                        const OrderedValue& payload, APICallback<TournamentResult> callback) {
    Start(Auth().PutRequest<TournamentResult>(Paths().GetUpdateTournamentMatchEvent(seasonId, matchId),
                                              Compact(payload), std::move(callback)));
}

void TARNGameAPI::ListTournamentMatches(
    const std::string& seasonId,
    APICallback<std::vector<std::shared_ptr<TournamentListItemResult>>> callback) {
    Start(Auth().GetRequest<std::vector<std::shared_ptr<TournamentListItemResult>>>(
        Paths().GetListTournamentMatchesPath(seasonId), std::move(callback)));
}

// --- store ---

void TARNGameAPI::PurchaseCharacter(APICallback<SingleCharacterPackResult> callback) {
    Start(Auth().PostRequest<SingleCharacterPackResult>(Paths().GetPurchaseCharacterPath(),
                                                        std::move(callback)));
}

void TARNGameAPI::PurchaseCharacterPack(APICallback<SquadCharacterPackResult> callback) {
    Start(Auth().PostRequest<SquadCharacterPackResult>(Paths().GetPurchaseCharacterPackPath(),
                                                       std::move(callback)));
}

void TARNGameAPI::PurchaseCommonMysteryBox(APICallback<PurchaseMysteryBoxData> callback) {
    Start(Auth().PostRequest<PurchaseMysteryBoxData>(Paths().GetPurchaseCommonMysteryBoxPath(),
                                                     std::move(callback)));
}

void TARNGameAPI::PurchaseMythicMysteryBox(APICallback<PurchaseMysteryBoxData> callback) {
    Start(Auth().PostRequest<PurchaseMysteryBoxData>(Paths().GetPurchaseMythicMysteryBoxPath(),
                                                     std::move(callback)));
}

void TARNGameAPI::UnlockArena(const std::string& arenaId, APICallback<ArenaStatusResult> callback) {
    const OrderedValue body{{"arena", arenaId}};
    Start(Auth().PostRequest<ArenaStatusResult>(Paths().GetUnlockArenaPath(), Compact(body),
                                                std::move(callback)));
}

// --- users, seasons and the tutorial ---

void TARNGameAPI::UserSearch(const std::string& query, std::int32_t maxResults,
                             APICallback<UserSearchResult> callback) {
    const URLHelper::Parameters parameters{{"username", query}, {"maxLimit", std::to_string(maxResults)}};
    Start(Auth().GetRequest<UserSearchResult>(Paths().GetUserSearchPath(), parameters, std::move(callback)));
}

void TARNGameAPI::ClaimSeasonRewards(const std::string& seasonId, APIPlainCallback callback) {
    Start(Auth().PostRequest(Paths().GetClaimSeasonPath(seasonId), std::move(callback)));
}

void TARNGameAPI::GetUnclaimedSeasons(APICallback<UnclaimedSeasonsResult> callback) {
    Start(Auth().GetRequest<UnclaimedSeasonsResult>(Paths().GetUnclaimedSeasonsPath(), std::move(callback)));
}

void TARNGameAPI::GetSeasons(APICallback<SeasonsResult> callback) {
    Start(Auth().GetRequest<SeasonsResult>(Paths().GetSeasonsPath(), std::move(callback)));
}

void TARNGameAPI::FinishTutorial(const std::string& userId, APIPlainCallback callback) {
    const OrderedValue body{{"id", userId}};
    Start(Auth().PutRequest(Paths().FinishTutorialPath(), Compact(body), std::move(callback)));
}

void TARNGameAPI::Dispose() {
    if (webTransport) webTransport->SignOut();
    webTransport.reset();
    gameAPIPaths.reset();
}

}  // namespace TARN::API
