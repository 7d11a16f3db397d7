/*
 * Turns calls on the game's backend interface into local answers that arrive later. A typical
 * method obtains a JSON text from the canned responses, the stored league or GlobalData, and hands
 * it with the callback to DummyAPIHelper::RunDelayResult. Changes to the store or the local
 * profile are made before that hand-over, so they already hold while the answer is on its way.
 * Refusals travel the same path as failed web results with a status code and a JSON body. The
 * match events depend on order: a match is requested first, and its id is what start, end and
 * abort look up.
 */
#include "data/backend/api/dummy/TARNGameAPIDummy.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/DummyAPIHelper.h"
#include "data/backend/api/dummy/DummyResponses.h"
#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/dummy/OfflineBackendSettings.h"
#include "data/backend/json/JsonRecord.h"
#include "data/global/GlobalData.h"
#include "data/seasons/SeasonDataHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Resources.h"

namespace TARN::API {
namespace {

using Transport::TARNWebResult;
using Transport::TransferResult;

constexpr int kLeaderboardSize = 10;
// The item names are built as "Topper_0" plus the number, so this has to stay below 10 to keep two
// digits: a tenth item would be named "Topper_010".
constexpr int kFreshInventorySize = 6;

// Throws on the caller's own stack, so the callback is dropped without being called. For
// "ClaimMission" the text reads "TARNGameAPIDummy::ClaimMission is not implemented by the offline
// backend".
[[noreturn]] void NotImplemented(const char* operation) {
    throw NotImplementedError(std::string("TARNGameAPIDummy::") + operation);
}

// Wall-clock time rather than a steady clock, because the value is handed to the league as a match
// time and has to keep its meaning after a restart. It can therefore jump when the device clock is
// changed. Fractions are cut off: 1500.9 ms becomes 1500.
std::int64_t NowUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Builds a new OfflineLeague for each call over the one shared store. Anything that must last from
// one call to the next belongs in the store, not in a member of the returned object, which is gone
// at the end of the calling statement.
OfflineLeague League() {
    return OfflineLeague(OfflineStore::Shared());
}

// The catalogue entry whose price the store charges: the game state's
// catalogue, else the packaged one.
const ArenaItem* FindArena(const std::string& arenaId) {
    // The packaged catalogue is a fallback for a missing catalogue, not for a missing arena: an id
    // absent from the game state's list is not looked up in the packaged one.
    const ArenaData* catalogue = nullptr;
    if (!GlobalData::isNull()) catalogue = GlobalData::Instance()->arenaData.Get();
    if (!catalogue) catalogue = Engine::Resources::Load<ArenaData>("Match/ArenaData");
    if (!catalogue) return nullptr;
    // Returns a pointer into the catalogue's own list, so use it at once and do not keep it. If
    // two entries share an id, the first one wins, and its price is the one charged.
    for (const ArenaItem& arena : catalogue->arenas)
        if (arena.uniqueId == arenaId) return &arena;
    return nullptr;
}

// What a server answers for a match it does not know.
void DeliverUnknownMatch(const char* operation, const std::string& matchId, APICallback<TournamentResult> callback) {
    Engine::Log::Warning(std::string("[TARNGameAPIDummy] ") + operation + ": no match \"" + matchId + "\"");
    // The id is repeated in the body so that whoever handles the failure can tell which match was
    // refused.
    const Json::OrderedValue body{{"message", "Match not found"}, {"matchId", matchId}};
    TARNWebResult<> failure("", TransferResult::ProtocolError, 404, "PUT", "", body.dump());
    // The failure is first built without a payload type and then converted to the type the
    // callback expects, so the status code and body reach the caller through the normal callback.
    DummyAPIHelper::RunDelayResult<TournamentResult>(TARNWebResult<TournamentResult>(std::move(failure)),
                                                     std::move(callback));
}

// Common end of the match operations. A null `match` is how the league reports that it has nothing
// to return, and it becomes the 404 answer. Otherwise the record is turned into text right here,
// so a later change to the same record cannot alter an answer still waiting to be delivered.
void DeliverMatch(const char* operation, const std::string& matchId, const std::shared_ptr<TournamentResult>& match,
                  APICallback<TournamentResult> callback) {
    if (!match) return DeliverUnknownMatch(operation, matchId, std::move(callback));
    DummyAPIHelper::RunDelayResult<TournamentResult>("", Json::ToJson(*match), std::move(callback));
}

// Gives null both when no local profile exists yet and when the profile lacks the character, so
// one null test in the caller covers the two cases. The result shares ownership with the profile:
// writing through it changes the player's own character.
std::shared_ptr<CharacterData> LocalCharacter(const std::string& characterId) {
    const auto& profile = GlobalData::LocalUserProfile;
    return profile ? profile->FindCharacter(characterId) : nullptr;
}

// What a server would answer for a character that is not the user's: the
// caller sees HasError and shows its usual error, rather than a success
// about a character that does not exist.
template <typename T>
void DeliverUnknownCharacter(const char* operation, const char* method, const std::string& characterId,
                             APICallback<T> callback) {
    // The operation name appears only in the log; the caller sees the 404 status, the method and
    // the JSON body.
    Engine::Log::Warning(std::string("[TARNGameAPIDummy] ") + operation +
                         ": the local profile has no character \"" + characterId + "\"");
    const Json::OrderedValue body{{"message", "Character not found"}, {"characterId", characterId}};
    TARNWebResult<> failure("", TransferResult::ProtocolError, 404, method, "", body.dump());
    DummyAPIHelper::RunDelayResult<T>(TARNWebResult<T>(std::move(failure)), std::move(callback));
}

}  // namespace

void TARNGameAPIDummy::Register() {
    // The factory makes a new client whenever it is invoked, and each starts with
    // `_tutorialFinished` false. The stored league is not part of the client, so it carries over
    // from one to the next.
    APIManager::RegisterOfflineClient([] { return std::make_shared<TARNGameAPIDummy>(); });
}

// --- token and base path ---

void TARNGameAPIDummy::SetAuthToken(const std::string&) {}
// Signing out leaves the store, the local profile and the finished-tutorial flag alone, so later
// calls go on from the same state.
void TARNGameAPIDummy::SignOut() {}
void TARNGameAPIDummy::SetServerPath(const std::string&) {}

// --- environment list and model configuration ---

void TARNGameAPIDummy::GetConfig(APICallback<APIConfigResult> callback) {
    DummyAPIHelper::RunDelayResult<APIConfigResult>("", DummyResponses::Config(), std::move(callback));
}

void TARNGameAPIDummy::GetModelConfig(APICallback<ModelConfigResult> callback) {
    // No model has multipliers of its own offline: every lookup takes the defaults.
    DummyAPIHelper::RunDelayResult<ModelConfigResult>("", R"({"data":{}})", std::move(callback));
}

void TARNGameAPIDummy::LoginGuest(const std::string&, const std::string&,
                                  APICallback<GuestLoginResult> callback) {
    // Not a credential: the offline backend takes any token and checks none.
    // It only has to be non-empty, as a live sign-in's would be.
    DummyAPIHelper::RunDelayResult<GuestLoginResult>("", R"({"token":"offline-guest"})", std::move(callback));
}

// --- characters, items and statistics ---

void TARNGameAPIDummy::GetCharacterInventory(const std::string& characterId,
                                             APICallback<CharacterData> callback) {
    // This is the profile's own character, not a copy, so the refill below stays in effect after
    // the answer has been delivered.
    auto character = LocalCharacter(characterId);
    if (!character)
        return DeliverUnknownCharacter("GetCharacterInventory", "GET", characterId, std::move(callback));
    // Replaced, not extended: asking twice still gives six items.
    character->inventory.clear();
    // Counts from 1 because the number becomes part of the item name: the six passes give
    // "Topper_01" to "Topper_06".
    for (int i = 1; i <= kFreshInventorySize; ++i) {
        auto item = std::make_shared<CharacterItem>();
        item->tier = RarityEnum::common;
        item->type = "Topper_0" + std::to_string(i);
        character->inventory.push_back(std::move(item));
    }
    // Serialised after the refill, so the answer lists the same six items the profile now holds.
    DummyAPIHelper::RunDelayResult<CharacterData>("", Json::ToJson(*character), std::move(callback));
}

void TARNGameAPIDummy::GetAvailableInventory(APICallback<InventoryResult> callback) {
    DummyAPIHelper::RunDelayResult<InventoryResult>("", DummyResponses::AvailableInventory(),
                                                    std::move(callback));
}

void TARNGameAPIDummy::UpdateInventoryItemToCharacter(const std::string& characterId, const std::string&,
                                                      APICallback<UpdateCharacterItemResult> callback) {
    // The canned text is parsed, given the requested character id and written out again, so a
    // caller that matches answers by id finds its own character. The item id is not used. If the
    // text yields no record, the body is empty. The local profile is not changed here.
    auto canned = Json::FromJson<UpdateCharacterItemResult>(DummyResponses::UpdateInventoryItem());
    if (canned.data && canned.data->character) canned.data->character->id = characterId;
    const std::string text = canned.data ? Json::ToJson(*canned.data) : std::string();
    DummyAPIHelper::RunDelayResult<UpdateCharacterItemResult>("", text, std::move(callback));
}

void TARNGameAPIDummy::GetCharacterRecentMatches(const std::string& characterId,
                                                  APICallback<MatchHistoryResult> callback) {
    DummyAPIHelper::RunDelayResult<MatchHistoryResult>("", Json::ToJson(League().CharacterHistory(characterId)),
                                                       std::move(callback));
}

void TARNGameAPIDummy::GetCharactersStats(APICallback<IndividualStatisticsResult> callback) {
    DummyAPIHelper::RunDelayResult<IndividualStatisticsResult>("", Json::ToJson(League().CareerStatistics()),
                                                               std::move(callback));
}

void TARNGameAPIDummy::SaveCharactersStats(const std::vector<std::shared_ptr<IndividualStatistic>>& teamStats,
                                           APICallback<TournamentResult> callback) {
    // Saved before the answer is queued. The "{}" body then reads as a TournamentResult with
    // default fields: it confirms the call and carries no match data.
    League().SaveCareerStatistics(teamStats);
    DummyAPIHelper::RunDelayResult<TournamentResult>("", "{}", std::move(callback));
}

void TARNGameAPIDummy::GetCharacterNickname(const std::string&, APICallback<CharacterNicknameResult>) {
    NotImplemented("GetCharacterNickname");
}

void TARNGameAPIDummy::UpdateCharacterNickname(const CharacterNicknameResult&,
                                               APICallback<CharacterNicknameResult>) {
    NotImplemented("UpdateCharacterNickname");
}

// --- coins, content, news, profile and team ---

void TARNGameAPIDummy::ClaimDailyCoins(APICallback<DailyCoinsResult> callback) {
    // Answered from canned text alone: this method neither calls the league nor changes the local
    // profile.
    DummyAPIHelper::RunDelayResult<DailyCoinsResult>("", DummyResponses::DailyCoins(), std::move(callback));
}

void TARNGameAPIDummy::GetLastRewardClaimed(APICallback<DailyCoinsStatusResult> callback) {
    DummyAPIHelper::RunDelayResult<DailyCoinsStatusResult>("", DummyResponses::LastRewardClaimed(),
                                                           std::move(callback));
}

void TARNGameAPIDummy::ListAssetBundles(const std::string&, const std::string&,
                                        APICallback<DownloadableContentList> callback) {
    // The offline game plays on the packaged bundles: it publishes no
    // downloads, so a loading screen never reaches for a host that is not there.
    DummyAPIHelper::RunDelayResult<DownloadableContentList>("", "[]", std::move(callback));
}

void TARNGameAPIDummy::GetNews(NewsLanguage, APICallback<NewsResult> callback) {
    DummyAPIHelper::RunDelayResult<NewsResult>("", DummyResponses::News(), std::move(callback));
}

void TARNGameAPIDummy::GetUserProfile(const std::string&, APICallback<UserProfileResult> callback) {
    // May be null, which is why each later step tests it first; the answer then goes out with an
    // empty body.
    auto profile = League().Profile();
    // Offline every device is its own guest, whatever the stored profile says.
    if (profile && std::find(profile->attributes.begin(), profile->attributes.end(),
                             UserProfileResult::GUEST_ACCOUNT) == profile->attributes.end())
        profile->attributes.push_back(UserProfileResult::GUEST_ACCOUNT);
    // Three conditions must hold: a profile, the setting switched on, and no FinishTutorial on
    // this client yet. The setting is read on each call, so a change shows in the next answer.
    // With it on, a profile fetched before FinishTutorial carries the attribute, and this line
    // stops adding it afterwards.
    if (profile && OfflineBackendSettings::Current()->profileStartsWithTutorial && !_tutorialFinished)
        profile->attributes.push_back(UserProfileResult::WAITING_FOR_TUTORIAL_COMPLETE);
    DummyAPIHelper::RunDelayResult<UserProfileResult>("", profile ? Json::ToJson(*profile) : std::string(),
                                                      std::move(callback));
}

void TARNGameAPIDummy::UpdateTeam(const CharacterList& team, APICallback<TournamentResult> callback) {
    // The league receives the list exactly as passed, empty slots included; only the answer built
    // below leaves them out. A team of A, null, B is answered as A, B, so positions in the answer
    // need not match those in the request.
    League().UpdateTeam(team);
    TournamentResult answer;
    for (const auto& character : team)
        if (character) answer.team.push_back(character);
    DummyAPIHelper::RunDelayResult<TournamentResult>("", Json::ToJson(answer), std::move(callback));
}

// --- battle pass ---

void TARNGameAPIDummy::GetUserBattlePassId(APICallback<BattlePass::UserBattlePassIdResult> callback) {
    // No battle pass offline yet: an empty id, which the sign-in takes as "none".
    DummyAPIHelper::RunDelayResult<BattlePass::UserBattlePassIdResult>("", R"({"id":""})", std::move(callback));
}

void TARNGameAPIDummy::GetUserBattlePassData(const std::string&,
                                             APICallback<BattlePass::UserBattlePassDataResult>) {
    NotImplemented("GetUserBattlePassData");
}

void TARNGameAPIDummy::GeRefreshMission(const std::string&, const std::string&,
                                        APICallback<BattlePass::Mission>) {
    NotImplemented("GeRefreshMission");
}

void TARNGameAPIDummy::UpdateMissionProgress(const std::string&,
                                             const std::vector<std::shared_ptr<BattlePass::MissionObject>>&,
                                             APICallback<BattlePass::MissionObject>) {
    NotImplemented("UpdateMissionProgress");
}

void TARNGameAPIDummy::ClaimBattlePassReward(const std::string&, const std::string&,
                                             APICallback<BattlePass::BattlePassRewardResult>) {
    NotImplemented("ClaimBattlePassReward");
}

void TARNGameAPIDummy::ClaimMission(const std::string&, const BattlePass::MissionObject&,
                                    APICallback<BattlePass::MissionRewardsResult>) {
    NotImplemented("ClaimMission");
}

// --- match history ---

void TARNGameAPIDummy::GetSeasonalMatchHistory(APICallback<MatchHistoryResult> callback,
                                               std::shared_ptr<const PaginationKey> lastKey) {
    // The season the league screens work on; every season when none is chosen.
    const auto season = GlobalData::SelectedSeason;
    // A null `lastKey` becomes a null pointer and asks for the first page. The raw pointer is only
    // lent for the duration of the History call, while the parameter keeps the key alive.
    DummyAPIHelper::RunDelayResult<MatchHistoryResult>(
        "", Json::ToJson(League().History(season ? season->seasonId : std::string(), lastKey.get())),
        std::move(callback));
}

void TARNGameAPIDummy::GetGlobalMatchHistory(APICallback<MatchHistoryResult> callback,
                                             std::shared_ptr<const PaginationKey> lastKey) {
    DummyAPIHelper::RunDelayResult<MatchHistoryResult>("", Json::ToJson(League().History({}, lastKey.get())),
                                                       std::move(callback));
}

// --- skills ---

void TARNGameAPIDummy::ListSkills(APICallback<SkillList> callback) {
    DummyAPIHelper::RunDelayResult<SkillList>("", DummyResponses::Skills(), std::move(callback));
}

// The input is ignored and the answer is a success without a body; the unlocked skill is recorded
// nowhere here.
void TARNGameAPIDummy::UnlockSkillForCharacter(const UnlockSkillInput&, APIPlainCallback callback) {
    DummyAPIHelper::RunDelayResult("", std::move(callback));
}

void TARNGameAPIDummy::EquipSkillForCharacter(const std::string& characterId,
                                              const DudAzezIkillsBlend& skillsBlend,
                                              APICallback<DudAzezIkillsBlend> callback) {
    // Looked up before anything is changed, so an unknown id ends in the 404 answer with no side
    // effect.
    auto character = LocalCharacter(characterId);
    if (!character)
        return DeliverUnknownCharacter("EquipSkillForCharacter", "PUT", characterId, std::move(callback));
    // One text serves both uses: the profile's copy is parsed from it and the caller's answer is
    // delivered from it. The two agree in content yet share no objects.
    const std::string text = Json::ToJson(skillsBlend);
    // A copy of its own: the caller's blend shares its skill records, and
    // the profile must not change when the caller later edits them.
    character->skills = Json::FromJson<DudAzezIkillsBlend>(text).data;
    DummyAPIHelper::RunDelayResult<DudAzezIkillsBlend>("", text, std::move(callback));
}

// --- tournaments ---

void TARNGameAPIDummy::RequestTournamentMatch(const std::string& seasonId,
                                              APICallback<TournamentResult> callback) {
    // The record belongs to the season asked for and is requested now, as a
    // fresh match would be, so matchmaking takes it as current.
    DeliverMatch("RequestTournamentMatch", "", League().RequestMatch(seasonId, NowUnixMs()), std::move(callback));
}

void TARNGameAPIDummy::RequestTournamentMatch(const std::string&, const std::string&,
                                              APICallback<TournamentResult>) {
    NotImplemented("RequestTournamentMatch(seasonId, userId)");
}

// The season id plays no part. The player's own entry is fixed, while the global list is made up
// anew on each call, so nothing in it can be compared between two calls.
void TARNGameAPIDummy::GetLeaderboard(const std::string&, APICallback<LeaderboardResult> callback) {
    LeaderboardResult board;
    board.player = std::make_shared<LeaderboardResult::PlayerEntry>();
    board.player->tier = 1;
    board.player->horizon = 99;
    board.player->rank = 30;
    board.player->rating = 100;
    for (int i = 0; i < kLeaderboardSize; ++i) {
        auto entry = std::make_shared<LeaderboardResult::LeaderboardEntry>();
        // A new id for each entry keeps ids distinct within the list, but the same user name has
        // another id on the next call.
        entry->id = SeasonDataHelper::NewGuid();
        entry->username = "Dummy_" + std::to_string(i);
        // Rankings start at 0: the ten entries run from 0, "Dummy_0", to 9, "Dummy_9". The ratings
        // are drawn independently, so the list is not ordered by rating.
        entry->ranking = i;
        entry->tier = Engine::Random::Range(0, 4);       // 0 to 3
        entry->rating = Engine::Random::Range(0, 1000);  // 0 to 999
        board.global.push_back(std::move(entry));
    }
    DummyAPIHelper::RunDelayResult<LeaderboardResult>("", Json::ToJson(board), std::move(callback));
}

void TARNGameAPIDummy::StartTournamentEvent(const std::string&, const std::string& matchId,
                                            const CharacterList& team, APICallback<TournamentResult> callback) {
    // The time is taken now, at the call, not when the delayed answer arrives. The season id is
    // not needed, as the match is found by its own id.
    DeliverMatch("StartTournamentEvent", matchId, League().StartMatch(matchId, team, NowUnixMs()),
                 std::move(callback));
}

void TARNGameAPIDummy::EndTournamentEvent(const std::string&, const std::string& matchId, std::int32_t goals,
                                          std::int32_t opponentGoals, const TARNStatisticsResult& statistics,
                                          APICallback<TournamentResult> callback) {
    // The statistics are copied into a record of their own, because the parameter is a reference
    // to an object the caller may change or destroy after this returns.
    DeliverMatch("EndTournamentEvent", matchId,
                 League().EndMatch(matchId, goals, opponentGoals, std::make_shared<TARNStatisticsResult>(statistics),
                                   NowUnixMs()),
                 std::move(callback));
}

void TARNGameAPIDummy::EndTournamentEvent(const std::string&, const std::string& matchId, std::int32_t goals,
                                          std::int32_t opponentGoals, APICallback<TournamentResult> callback) {
    // Null stands for "no statistics supplied", which keeps this case distinct from a statistics
    // record whose values are all zero.
    DeliverMatch("EndTournamentEvent", matchId, League().EndMatch(matchId, goals, opponentGoals, nullptr, NowUnixMs()),
                 std::move(callback));
}

void TARNGameAPIDummy::AbortTournamentEvent(const std::string&, const std::string& matchId,
                                            APICallback<TournamentResult> callback) {
    DeliverMatch("AbortTournamentEvent", matchId, League().AbortMatch(matchId, NowUnixMs()), std::move(callback));
}

// --- store ---

void TARNGameAPIDummy::PurchaseCharacter(APICallback<SingleCharacterPackResult> callback) {
    // This and the three purchases below deliver canned contents. They do not go through the
    // league, so no coins are taken from the stored profile here; UnlockArena is the store
    // operation that charges a price.
    DummyAPIHelper::RunDelayResult<SingleCharacterPackResult>("", DummyResponses::SingleCharacterPack(),
                                                              std::move(callback));
}

void TARNGameAPIDummy::PurchaseCharacterPack(APICallback<SquadCharacterPackResult> callback) {
    DummyAPIHelper::RunDelayResult<SquadCharacterPackResult>("", DummyResponses::SquadCharacterPack(),
                                                             std::move(callback));
}

void TARNGameAPIDummy::PurchaseCommonMysteryBox(APICallback<PurchaseMysteryBoxData> callback) {
    DummyAPIHelper::RunDelayResult<PurchaseMysteryBoxData>("", DummyResponses::CommonMysteryBox(),
                                                           std::move(callback));
}

void TARNGameAPIDummy::PurchaseMythicMysteryBox(APICallback<PurchaseMysteryBoxData> callback) {
    DummyAPIHelper::RunDelayResult<PurchaseMysteryBoxData>("", DummyResponses::MythicMysteryBox(),
                                                           std::move(callback));
}

void TARNGameAPIDummy::UnlockArena(const std::string& arenaId, APICallback<ArenaStatusResult> callback) {
    const ArenaItem* arena = FindArena(arenaId);
    // Moves the callback out of the enclosing call, so it may run at most once and nothing may use
    // `callback` after it. That is why each use is a `return refuse(...)`. The captures are by
    // reference, which holds because the lambda is only run inside this call.
    const auto refuse = [&](std::int64_t code, const char* message) {
        const Json::OrderedValue body{{"message", message}, {"arena", arenaId}};
        TARNWebResult<> failure("", TransferResult::ProtocolError, code, "POST", "", body.dump());
        DummyAPIHelper::RunDelayResult<ArenaStatusResult>(TARNWebResult<ArenaStatusResult>(std::move(failure)),
                                                          std::move(callback));
    };
    // Has to come before the league is asked: the price is read through `arena`, and without a
    // catalogue entry there is none to charge.
    if (!arena) return refuse(404, "Arena not found");
    // The league decides and applies the unlock in one step, and its outcome picks the answer: too
    // few coins gives 400, a missing profile 404. Any other outcome counts as success, so a new
    // refusal value added to ArenaUnlock needs its own case here, or it would be reported as
    // unlocked.
    switch (League().UnlockArena(arenaId, arena->unlockPrice)) {
        case OfflineLeague::ArenaUnlock::NotEnoughCoins: return refuse(400, "Not enough coins");
        case OfflineLeague::ArenaUnlock::NoProfile: return refuse(404, "Profile not found");
        default: break;
    }
    // Built from the requested id rather than read back from the store; reaching this point
    // already means that the arena was not refused.
    ArenaStatusResult status;
    status.arena = arenaId;
    status.isLocked = false;
    DummyAPIHelper::RunDelayResult<ArenaStatusResult>("", Json::ToJson(status), std::move(callback));
}

// --- users, seasons and the tutorial ---

void TARNGameAPIDummy::UserSearch(const std::string&, std::int32_t, APICallback<UserSearchResult> callback) {
    // The search text and the result limit are ignored, so the canned list may be longer than
    // `maxResults`.
    DummyAPIHelper::RunDelayResult<UserSearchResult>("", DummyResponses::UserSearch(), std::move(callback));
}

void TARNGameAPIDummy::ClaimSeasonRewards(const std::string&, APIPlainCallback callback) {
    // Reads the profile in GlobalData, not the stored one that GetUserProfile answers with. No
    // reward is added and the season id is unused.
    const auto& profile = GlobalData::LocalUserProfile;
    const std::string body = profile ? Json::ToJson(*profile) : std::string();
    DummyAPIHelper::RunDelayResult("", body, std::move(callback));
}

void TARNGameAPIDummy::GetUnclaimedSeasons(APICallback<UnclaimedSeasonsResult> callback) {
    // The helper's result is dereferenced without a test, so it must always return a record; the
    // same holds for GetSeasons below.
    DummyAPIHelper::RunDelayResult<UnclaimedSeasonsResult>(
        "", Json::ToJson(*SeasonDataHelper::CreateDummyUnclaimedSeasonResult()), std::move(callback));
}

void TARNGameAPIDummy::GetSeasons(APICallback<SeasonsResult> callback) {
    DummyAPIHelper::RunDelayResult<SeasonsResult>("", Json::ToJson(*SeasonDataHelper::CreateDummySeasons()),
                                                  std::move(callback));
}

void TARNGameAPIDummy::FinishTutorial(const std::string&, APIPlainCallback callback) {
    // Both flags change at once, ahead of the delayed answer, so a GetUserProfile made in between
    // already goes without the added tutorial attribute. `_tutorialFinished` lives in memory only:
    // a newly created client starts with the tutorial pending again if the setting is on.
    _tutorialFinished = true;
    GlobalData::SetShouldPlayTutorial(false);
    DummyAPIHelper::RunDelayResult("", std::move(callback));
}

// The client's only field is a flag, so there is nothing to release. Answers already queued are
// not cancelled here, and their callbacks may still run afterwards.
void TARNGameAPIDummy::Dispose() {}

}  // namespace TARN::API
