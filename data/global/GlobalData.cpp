/*
 * Keeps the session's shared state: profiles, the current tournament, seasons, skills and recent
 * challenges. Most of it is class-wide, while model configurations, character statistics and the
 * global season belong to the service instance, so static readers of those cope with a missing
 * instance. Recent challenges and the news time stamp are also written to the preference store,
 * the challenges under a key built from the local user's id. The local profile must therefore be
 * set before the challenges are read or recorded.
 */
#include "data/global/GlobalData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/util/Culture.h"
#include "data/backend/json/JsonRecord.h"
#include "data/seasons/SeasonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

// The arena catalogue is set on this service's template, so its type must be
// known before the template is read.
TARN_REGISTER_TYPE(TARN::ArenaData, "ArenaData")

namespace TARN {

namespace {

using Clock = std::chrono::system_clock;

// The culture's general date-and-time form (short date, medium time).
std::unique_ptr<icu::DateFormat> GeneralDateTimeFormat() {
    const icu::Locale locale(QEL::Core::Util::Culture::CurrentName().c_str());
    return std::unique_ptr<icu::DateFormat>(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
}

// The text follows the current culture and keeps whole seconds only. If no format can be created,
// the result is empty, which later fails to parse and is treated as an unreadable stamp.
std::string FormatLocalDateTime(Clock::time_point value) {
    auto format = GeneralDateTimeFormat();
    if (!format) return {};
    // ICU dates are milliseconds since the Unix epoch, so the clock value needs a change of unit
    // but no offset.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(ms), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Expects the form FormatLocalDateTime writes under the same culture. Text saved before a language
// change may not parse, so callers need a fallback.
std::optional<Clock::time_point> ParseLocalDateTime(const std::string& text) {
    auto format = GeneralDateTimeFormat();
    if (!format) return std::nullopt;
    // ICU calls expect a status that starts as success; one that already holds a failure makes
    // them return without working.
    UErrorCode status = U_ZERO_ERROR;
    const UDate parsed = format->parse(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) return std::nullopt;
    return Clock::time_point(std::chrono::milliseconds(static_cast<std::int64_t>(parsed)));
}

// Reads through every pointer, so callers must have removed null entries. A season without a start
// counts as 0 and comes first: starts of 300, none and 100 give none, 100, 300. Equal starts keep
// their list order.
std::vector<std::shared_ptr<SeasonData>> SortedByStart(std::vector<std::shared_ptr<SeasonData>> seasons) {
    std::stable_sort(seasons.begin(), seasons.end(), [](const auto& a, const auto& b) {
        return a->startDate.value_or(0) < b->startDate.value_or(0);
    });
    return seasons;
}

}  // namespace

void GlobalData::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    // Sent after the object is marked to survive scene loads, so listeners can rely on an instance
    // that stays.
    onInitialized.Dispatch();
}

// ----- class-wide state -----

void GlobalData::SetCurrentTournamentData(std::shared_ptr<TournamentResult> value) {
    s_currentTournamentData = std::move(value);
    // The opponent profile always follows the record, and clearing the record clears it too.
    CurrentOpponentProfile = s_currentTournamentData ? s_currentTournamentData->opponent : nullptr;
    // The check can throw, but by then both the record and the opponent have already been
    // replaced.
    if (ValidateProfileData) ValidateOpponentProfile();
}

// Clears class-wide state only. The instance's model configurations and global season, the chosen
// preference store and whatever is saved in it all remain.
void GlobalData::ResetClassState() {
    onInitialized.Reset();
    ValidateProfileData = false;
    SelectedVidAdurConfig.reset();
    targetEnvironment.reset();
    UserIsGuest = false;
    GuestUpgradeTriggered = false;
    SessionInitialized = false;
    LocalUserProfile.reset();
    CurrentOpponentProfile.reset();
    BattlePassId.clear();
    BattlePass.reset();
    SelectedArena.reset();
    CurrentSeasonsData.reset();
    PreviousChallenges.clear();
    InventoryData.reset();
    Skills.clear();
    NewsData.reset();
    ConfigVariants.clear();
    UserVariantBucket = 0;
    SelectedSeason.reset();
    s_currentTournamentData.reset();
    s_shouldPlayTutorial = false;
}

// ----- queries -----

std::shared_ptr<SkillResult> GlobalData::GetModelInfo(const std::string& id) {
    // A linear search that skips null entries; with duplicate ids the first one wins.
    for (const auto& skill : Skills)
        if (skill && skill->id == id) return skill;
    return nullptr;
}

// Flattens the unlocked skills of every character into a new list on each call. The entries are
// shared with the profile, a skill unlocked by two characters appears twice, and null skills are
// passed on, so callers must test each entry.
std::vector<std::shared_ptr<DudAzezIkill>> GlobalData::InventoryModels() {
    std::vector<std::shared_ptr<DudAzezIkill>> models;
    if (!LocalUserProfile) return models;
    for (const auto& character : LocalUserProfile->characters) {
        if (!character) continue;
        models.insert(models.end(), character->unlockedSkills.begin(), character->unlockedSkills.end());
    }
    return models;
}

std::shared_ptr<DudAzezIkill> GlobalData::GetModelWithId(const std::string& id) {
    for (const auto& model : InventoryModels())
        if (model && model->id == id) return model;
    return nullptr;
}

// An unknown id gives an empty name, the same as a skill whose display name is empty.
std::string GlobalData::GetSkillName(const std::string& skillID) {
    const auto skill = GetModelInfo(skillID);
    return skill ? skill->displayName : std::string();
}

std::shared_ptr<IndividualStatistic> GlobalData::FindCharacterStats(const std::string& characterId) const {
    for (const auto& entry : _localUserDudAzeziStats)
        if (entry && entry->playerId == characterId) return entry;
    return nullptr;
}

ModelConfig GlobalData::GetModelConfig(const std::string& modelID) {
    const GlobalData* self = Instance();
    // Without a service instance the default configuration is returned, so callers need no check
    // of their own.
    return self ? ModelConfig::Lookup(self->_modelConfigs, modelID) : ModelConfig::Default();
}

const ModelConfigTable& GlobalData::ModelConfigs() {
    // Static, because the function returns a reference that must stay valid when there is no
    // instance.
    static const ModelConfigTable none;
    const GlobalData* self = Instance();
    return self ? self->_modelConfigs : none;
}

void GlobalData::SetModelConfigs(ModelConfigTable data) {
    // Without an instance the table is dropped, so the service must exist before the
    // configurations arrive.
    if (GlobalData* self = Instance()) self->_modelConfigs = std::move(data);
}

bool GlobalData::IsGlobalSeasonSelected() {
    const GlobalData* self = Instance();
    // The middle test keeps two unset seasons from counting as a match.
    return self && SelectedSeason && SelectedSeason == self->globalSeason;
}

// Passing a time fixes the moment of the query; without one the current clock is used. No season
// data gives an empty list.
std::vector<std::shared_ptr<SeasonData>> GlobalData::GetActiveSeasons(std::optional<std::int64_t> now) const {
    const std::int64_t at = now.value_or(Seasons::NowUnixSeconds());
    std::vector<std::shared_ptr<SeasonData>> active;
    if (!CurrentSeasonsData) return active;
    for (const auto& season : CurrentSeasonsData->seasons)
        if (season && Seasons::IsActive(*season, at)) active.push_back(season);
    return SortedByStart(std::move(active));
}

std::vector<std::shared_ptr<SeasonData>> GlobalData::GetUpcomingSeasons(std::optional<std::int64_t> now) const {
    const std::int64_t at = now.value_or(Seasons::NowUnixSeconds());
    std::vector<std::shared_ptr<SeasonData>> upcoming;
    if (!CurrentSeasonsData) return upcoming;
    for (const auto& season : CurrentSeasonsData->seasons) {
        // A season without a start date can never be upcoming, and one starting exactly now has
        // already left this list.
        if (!season || !season->startDate || *season->startDate <= at) continue;
        const auto leadStart = Seasons::leadStartDate(*season);
        // A season is listed from its lead start until just before its start. With a lead start of
        // 100 and a start of 200 it is upcoming from 100 to 199; without a lead start it is never
        // listed.
        if (leadStart && *leadStart <= at) upcoming.push_back(season);
    }
    return SortedByStart(std::move(upcoming));
}

// ----- recent challenges -----

void GlobalData::ReadSavedPreviousChallenges() {
    // Cleared before anything can fail, so a missing key or unreadable text leaves an empty list,
    // not the previous user's entries.
    PreviousChallenges.clear();
    const std::string key = CurrentUserId() + PREVIOUS_CHALLENGES_KEY_SUFFIX;
    Engine::PreferenceStore& store = Preferences();
    if (!store.HasKey(key)) return;
    const auto read = Json::FromJson<std::vector<std::shared_ptr<BasicUserInfo>>>(store.GetString(key));
    if (!read.Ok()) {
        Engine::Log::Error(read.error);
        return;
    }
    if (!read.data) return;
    // Entries are read as pointers because the saved list may hold nulls; only real ones are
    // copied.
    for (const auto& entry : *read.data)
        if (entry) PreviousChallenges.push_back(*entry);
}

// The list runs from oldest to newest and holds each opponent once. Recording A again in A, B, C
// first removes the old entry and then appends, giving B, C, A.
void GlobalData::RecordPreviousChallenge(const UserProfileBaseResult& profile) {
    std::erase_if(PreviousChallenges, [&](const BasicUserInfo& entry) { return entry.id == profile.id; });
    PreviousChallenges.push_back(profile.ToBasicInfo());
    // Trimming from the front drops the oldest entries, never the one just added.
    while (PreviousChallenges.size() > static_cast<std::size_t>(MAX_PREVIOUS_CHALLENGES_COUNT))
        PreviousChallenges.pop_front();

    // Rebuilt as a list of pointers, the same shape ReadSavedPreviousChallenges parses.
    std::vector<std::shared_ptr<BasicUserInfo>> saved;
    for (const auto& entry : PreviousChallenges) saved.push_back(std::make_shared<BasicUserInfo>(entry));
    Preferences().SetString(CurrentUserId() + PREVIOUS_CHALLENGES_KEY_SUFFIX, Json::ToJson(saved));
}

// ----- news time stamp -----

std::chrono::system_clock::time_point GlobalData::NewsReadTimeStamp() {
    Engine::PreferenceStore& store = Preferences();
    // With nothing saved, the current time is returned but not stored, so each call gives a later
    // value until a stamp is set.
    if (!store.HasKey(NEWS_READ_TIMESTAMP_KEY)) return Clock::now();
    const std::string text = store.GetString(NEWS_READ_TIMESTAMP_KEY);
    if (auto parsed = ParseLocalDateTime(text)) return *parsed;
    Engine::Log::Warning("Failed to parse saved NEWS_READ_TIMESTAMP: " + text);
    return Clock::now();
}

void GlobalData::SetNewsReadTimeStamp(std::chrono::system_clock::time_point value) {
    Engine::PreferenceStore& store = Preferences();
    store.SetString(NEWS_READ_TIMESTAMP_KEY, FormatLocalDateTime(value));
    // Written out at once, so the stamp does not depend on a later save.
    store.Save();
}

// ----- training and test matches -----

void GlobalData::SetTraining(const std::vector<std::string>& agentModelIds) {
    constexpr std::size_t kTeamSize = 4;
    if (agentModelIds.size() < 2 * kTeamSize)
        throw std::invalid_argument("Training needs at least 8 agent settings, found " +
                                    std::to_string(agentModelIds.size()));
    CharacterList characters;
    for (std::size_t i = 0; i < agentModelIds.size(); ++i) {
        // Character ids count from 1, so the local team holds "1" to "4" and the opponent "5" to
        // "8", with no id on both sides.
        auto character = CharacterData::CreateDefault(std::to_string(i + 1));
        character->skills = std::make_shared<DudAzezIkillsBlend>();
        character->skills->blend = 0.0f;
        // Both halves of the blend name the same model, so each character plays a single one.
        character->skills->skill1->id = agentModelIds[i];
        character->skills->skill2->id = agentModelIds[i];
        characters.push_back(std::move(character));
    }
    auto user = std::make_shared<UserProfileResult>();
    user->username = "Training";
    user->country = "ARG";
    user->team.assign(characters.begin(), characters.begin() + kTeamSize);
    LocalUserProfile = std::move(user);

    auto opponent = std::make_shared<UserProfileBaseResult>();
    opponent->username = "TrainingTeam";
    opponent->country = "ARG";
    opponent->team.assign(characters.begin() + kTeamSize, characters.begin() + 2 * kTeamSize);
    CurrentOpponentProfile = std::move(opponent);
}

void GlobalData::OverrideProfiles(const CharacterList& teamA, const CharacterList& teamB, const std::string& userName,
                                  const std::string& opponentName) {
    auto user = std::make_shared<UserProfileResult>();
    user->country = "AUS";
    // The name doubles as the id, so preference keys for this user are built from it.
    user->id = user->username = userName.empty() ? "Team A" : userName;
    user->team = teamA;        // two separate lists over the same characters
    user->characters = teamA;
    user->unlockedArenas = {"Arena_05"};

    auto opponent = std::make_shared<UserProfileBaseResult>();
    opponent->country = "AUS";
    opponent->id = opponent->username = opponentName.empty() ? "Team B" : opponentName;
    opponent->team = teamB;

    OverrideProfiles(std::move(opponent), std::move(user));
}

// Wraps two profiles in a made-up tournament record, so code that reads the current tournament
// sees the same opponent as code that reads the profile. A null user leaves the record's team
// empty and clears the local profile.
void GlobalData::OverrideProfiles(std::shared_ptr<UserProfileBaseResult> opponent,
                                  std::shared_ptr<UserProfileResult> user) {
    auto record = std::make_shared<TournamentResult>();
    record->id = "test_opponent";
    record->seasonId = globalSeason ? globalSeason->seasonId : std::string();
    // Has to read the user before the pointer is moved away at the end.
    if (user) record->team = user->team;
    record->opponent = opponent;
    CurrentOpponentProfile = opponent;
    SetCurrentTournamentData(std::move(record));
    // Moved last, since the record's team was copied from it above.
    LocalUserProfile = std::move(user);
}

// ----- consistency checks -----

void GlobalData::ValidateLocalProfile() {
    if (!LocalUserProfile) return;
    Engine::Log::Warning("Local Profile Character Validation //////////////////////////////////////////////////");
    Engine::Log::Warning("Total Characters: " + std::to_string(LocalUserProfile->characters.size()));
    Engine::Log::Warning("Team Character count " + std::to_string(LocalUserProfile->team.size()));
    for (const auto& member : LocalUserProfile->team) {
        if (!member) continue;
        if (!LocalUserProfile->FindCharacter(member->id))
            throw std::runtime_error(member->id + " (found in Local Team) is not included in the Profiles Character list.");
    }
}

// Applies the opposite rule: no character owned by the local user may be in the opponent's team.
// It looks at all owned characters, not just the local team, and throws at the first overlap.
void GlobalData::ValidateOpponentProfile() {
    if (!s_currentTournamentData) return;
    const auto& opponent = s_currentTournamentData->opponent;
    Engine::Log::Warning("Opponent Profile Character Validation ///////////////////////////////////////////////");
    Engine::Log::Warning("Team Character count " + std::to_string(opponent ? opponent->team.size() : 0));
    if (!opponent || !LocalUserProfile) return;
    for (const auto& character : LocalUserProfile->characters) {
        if (!character) continue;
        // A negative index means the opponent's team does not contain the character.
        if (opponent->getTeamIndex(character->id) >= 0)
            throw std::runtime_error(character->id + " (found in Local User Team) - cannot be an opponent.");
    }
}

// ----- wiring -----

Engine::PreferenceStore& GlobalData::Preferences() {
    return s_preferences ? *s_preferences : Engine::PreferenceStore::Default();
}

// The pointer is kept without ownership, so the store must outlive its use here; null switches
// back to the default store.
void GlobalData::SetPreferenceStore(Engine::PreferenceStore* store) { s_preferences = store; }

// Empty without a local profile, in which case preference keys contain no user part.
std::string GlobalData::CurrentUserId() { return LocalUserProfile ? LocalUserProfile->id : std::string(); }

std::string GlobalData::LineupKey() {
    std::string key = LINEUP_KEY_FORMAT;
    // The format must contain the placeholder: without it the search finds no position and replace
    // throws. A format of "a_{0}" with user "42" would give "a_42".
    key.replace(key.find("{0}"), 3, CurrentUserId());
    return key;
}

}  // namespace TARN
