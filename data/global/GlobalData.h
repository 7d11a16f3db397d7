#pragma once
// The shared game state: where the signed-in user's game data live between
// screens, scenes and matches. Nearly all of it is class-wide state that
// every other subsystem reads (and many write) directly; a handful of
// members belong to the one GlobalData service object, created on first use
// from "Singletons/GlobalData" and kept across scene loads.
//
// Records are replaced whole on every refresh and shared by reference: a
// reader that kept an older record keeps seeing that one. Main thread only;
// nothing here locks.
//
// The refresh operations (the second half of the interface) reload pieces of
// this state from the backend; a failed request opens the shared error popup
// through GlobalDataHooks, with a retry that repeats the request.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/callbacks/OneTimeEvent.h"
#include "core/singletons/MonoSingleton.h"
#include "data/backend/api/models/APIConfigResult.h"
#include "data/backend/api/models/BasicUserInfo.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/IndividualStatistic.h"
#include "data/backend/api/models/InventoryResult.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/backend/api/models/NewsResult.h"
#include "data/backend/api/models/SeasonsResult.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/api/models/battlepass/UserBattlePassDataResult.h"
#include "data/backend/api/models/battlepass/UserBattlePassIdResult.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "data/global/ArenaData.h"
#include "engine/base/Object.h"

namespace Engine {
class PreferenceStore;
}

namespace TARN {

namespace API {
class ITARNGameAPI;
}

class GlobalData final : public QEL::Core::MonoSingleton<GlobalData> {
public:
    using Action = std::function<void()>;  // every callback and action may be empty
    using CharacterList = std::vector<std::shared_ptr<CharacterData>>;
    using StatisticsList = std::vector<std::shared_ptr<IndividualStatistic>>;

    static constexpr int MAX_PREVIOUS_CHALLENGES_COUNT = 5;
    static constexpr const char* PREVIOUS_CHALLENGES_KEY_SUFFIX = "_previous_challenges";
    static constexpr const char* NEWS_READ_TIMESTAMP_KEY = "NewsReadTimeStamp";
    static constexpr const char* LINEUP_KEY_FORMAT = "{0}-lineup";

    // ----- class-wide state (start values as at process start) -----

    static inline OneTimeEvent onInitialized;       // dispatched once the service object exists
    static inline bool ValidateProfileData = false;  // development switch for the consistency checks
    static inline std::shared_ptr<CharacterData> SelectedVidAdurConfig;  // open in the attribute screens
    static inline std::shared_ptr<APIEnvironment> targetEnvironment;     // chosen by the environment check
    static inline bool UserIsGuest = false;
    static inline bool GuestUpgradeTriggered = false;  // the sign-in flow reads and clears it
    static inline bool SessionInitialized = false;     // start-up ran; a later sign-in skips service creation
    static inline std::shared_ptr<UserProfileResult> LocalUserProfile;
    static inline std::shared_ptr<UserProfileBaseResult> CurrentOpponentProfile;
    static inline std::string BattlePassId;  // "" = none
    static inline std::shared_ptr<BattlePass::UserBattlePassDataResult> BattlePass;
    static inline std::optional<ArenaItem> SelectedArena;  // arena of the next match
    static inline std::shared_ptr<SeasonsResult> CurrentSeasonsData;  // the last good seasons answer
    static inline std::deque<BasicUserInfo> PreviousChallenges;       // oldest first, at most 5
    static inline std::shared_ptr<InventoryResult> InventoryData;     // null = not loaded
    static inline SkillCatalogue Skills;                              // the skill catalogue
    static inline std::shared_ptr<NewsResult> NewsData;
    static inline std::map<std::string, nlohmann::json> ConfigVariants;  // remote-configuration variants
    static inline int UserVariantBucket = 0;                            // the user's A/B bucket
    static inline std::shared_ptr<SeasonData> SelectedSeason;           // the season the league screens work on

    // The league match in progress. Setting it also sets CurrentOpponentProfile
    // to its opponent (none for no record) and, with ValidateProfileData on,
    // runs the opponent check.
    static const std::shared_ptr<TournamentResult>& CurrentTournamentData() { return s_currentTournamentData; }
    static void SetCurrentTournamentData(std::shared_ptr<TournamentResult> value);

    // Whether the first-time tutorial runs (set from the profile's tutorial flag).
    static bool ShouldPlayTutorial() { return s_shouldPlayTutorial; }
    static void SetShouldPlayTutorial(bool value) { s_shouldPlayTutorial = value; }

    // ----- members of the service object -----

    std::shared_ptr<SeasonData> globalSeason;  // the undated season of the last seasons answer
    Engine::Ref<ArenaData> arenaData;          // designer-set on the template

    // ----- queries (class-wide unless noted) -----

    static std::shared_ptr<SkillResult> GetModelInfo(const std::string& id);
    // Every unlocked skill of every roster character, roster order (a new list).
    static std::vector<std::shared_ptr<DudAzezIkill>> InventoryModels();
    static std::shared_ptr<DudAzezIkill> GetModelWithId(const std::string& id);
    // The catalogue's display name, "" for an unknown id.
    static std::string GetSkillName(const std::string& skillID);
    // The career entry of an VurAvur, null when there is none.
    std::shared_ptr<IndividualStatistic> FindCharacterStats(const std::string& characterId) const;
    const StatisticsList& LocalUserDudAzeziStats() const { return _localUserDudAzeziStats; }

    // ModelConfig::Default() for a model without an entry.
    static ModelConfig GetModelConfig(const std::string& modelID);
    // Every skill model's multipliers (empty without a GlobalData).
    static const ModelConfigTable& ModelConfigs();
    // Replaces the whole table (the match-loading screen fills it).
    static void SetModelConfigs(ModelConfigTable data);

    std::shared_ptr<SeasonData> GetGlobalSeason() const { return globalSeason; }
    // SelectedSeason is the very globalSeason object.
    static bool IsGlobalSeasonSelected();
    // Seasons of CurrentSeasonsData running now / announced but not started,
    // earliest start first. `now` is Unix seconds.
    std::vector<std::shared_ptr<SeasonData>> GetActiveSeasons(std::optional<std::int64_t> now = std::nullopt) const;
    std::vector<std::shared_ptr<SeasonData>> GetUpcomingSeasons(std::optional<std::int64_t> now = std::nullopt) const;

    // Loads PreviousChallenges from the store (empty when missing or unreadable).
    static void ReadSavedPreviousChallenges();
    // Moves the profile to the newest place of the queue (dropping the oldest
    // beyond 5) and writes the queue to the store, unflushed.
    void RecordPreviousChallenge(const UserProfileBaseResult& profile);

    // When the user last read the news; now when never (or unreadable).
    static std::chrono::system_clock::time_point NewsReadTimeStamp();
    // Stores the time in the culture's general date-and-time form and saves the store.
    static void SetNewsReadTimeStamp(std::chrono::system_clock::time_point value);

    // ----- set-up of training and test matches -----

    // One default character per agent (ids "1", "2", ...; blend 0, both skills
    // the agent's model id); "Training" gets characters 1-4, "TrainingTeam"
    // 5-8. Fewer than 8 agents is a set-up error (std::invalid_argument).
    static void SetTraining(const std::vector<std::string>& agentModelIds);
    // Test match between two resolved teams: "Team A" (the user, arena
    // "Arena_05") against "Team B"; a non-empty name replaces a side's id and
    // username. Ends in OverrideProfiles(opponent, user).
    void OverrideProfiles(const CharacterList& teamA, const CharacterList& teamB, const std::string& userName,
                          const std::string& opponentName);
    void OverrideProfiles(std::shared_ptr<UserProfileBaseResult> opponent, std::shared_ptr<UserProfileResult> user);

    // Consistency checks (run only while ValidateProfileData is on); a broken
    // invariant throws std::runtime_error naming the character.
    static void ValidateLocalProfile();
    static void ValidateOpponentProfile();

    // ----- refreshers (GlobalDataRefreshers.cpp) -----
    // Each returns at once and finishes in its callback on the main thread.

    // Nothing at all while automated runs are active. Error: the popup with
    // the caller's cancel and a retry of the whole refresh (no cancel then).
    // Success: the profile replaces LocalUserProfile, the line-up entries are
    // re-pointed at the roster's own objects, the callback runs, then a stored
    // "-lineup" takes over the line-up and is uploaded.
    void UpdateProfileData(std::function<void(std::shared_ptr<UserProfileResult>)> callback, Action cancelAction = {});
    // InventoryData becomes the answer's data (null after a failure), then the callback.
    void UpdateInventoryData(Action callback);
    void UpdateSkillData(std::function<void(const SkillCatalogue&)> callback, Action cancelAction = {});
    // Silent on failure (no popup, no callback).
    void GetDudAzeziStats(std::function<void(const StatisticsList&)> callback);
    // Merges a match into the career list once, then sends the whole list;
    // a retry re-sends the list as it stands.
    void UpdateDudAzeziStats(const StatisticsList& characterStats, Action cancelAction = {});
    static void UpdateTeamFromLocalLineup();
    void UpdateBattlePassData(
        std::function<void(const API::Transport::TARNWebResult<BattlePass::UserBattlePassIdResult>*)> callback);
    void UpdateSeasonsData(std::function<void(const API::Transport::TARNWebResult<SeasonsResult>&)> callback);
    void UpdateSkillsForCharacter(const std::string& id, const DudAzezIkillsBlend& skills);

    // ----- process wiring -----

    // The store the three preference entries live in; the process-wide store
    // unless set (tests and tools give their own).
    static Engine::PreferenceStore& Preferences();
    static void SetPreferenceStore(Engine::PreferenceStore* store);

    // Every class-wide value back to its start value (tests, tools).
    static void ResetClassState();

    void Awake() override;

    static void DescribeFields(auto& t) { t.Field("arenaData", &GlobalData::arenaData); }

private:
    static std::string CurrentUserId();
    // APIManager's client; null (logged) when none could be made.
    static API::ITARNGameAPI* GameAPI();
    static bool AutomationActive();
    // A stored "-lineup" replaces the server's line-up and is uploaded.
    static void TakeOverStoredLineup();
    static std::string LineupKey();
    // The shared error reaction of the refreshers.
    static void ShowWebError(const API::Transport::TARNWebResult<>& result, Action cancel, Action retry);
    void SendCharacterStats(Action cancelAction);

    static inline std::shared_ptr<TournamentResult> s_currentTournamentData;
    static inline bool s_shouldPlayTutorial = false;
    static inline Engine::PreferenceStore* s_preferences = nullptr;

    StatisticsList _localUserDudAzeziStats;  // career statistics, one entry per playerId
    ModelConfigTable _modelConfigs;          // skill-model id -> genome multipliers
};

}  // namespace TARN
