/*
 * Runs one match from set-up to the final whistle. Initialize checks the template and starts
 * loading the gameplay settings; the load's callback builds the teams, agents and statistics and
 * only then marks the match initialised. Play is a cycle: StartAPoint places everyone,
 * OnKickOffShot sets the match running, and a goal, half time or full time stops it again. The
 * frame update drives the clock and the agents' timers while the physics step lets one agent
 * decide, both only while the match runs. Delayed work runs on a shared coroutine runner and holds
 * the match by a weak handle.
 */
#include "match/game/TARNGame.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/notifications/NotificationController.h"
#include "app/sound/SoundManager.h"
#include "battlepass/BattlePassManager.h"
#include "core/config/Configs.h"
#include "core/singletons/CoroutinesRunner.h"
#include "core/util/DeviceSleepSettings.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/SkillsUtil.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/cameras/TimeControl.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/config/GameplaySettings.h"
#include "match/events/GameEvents.h"
#include "match/events/NotificationEvents.h"
#include "match/game/GameStateHolder.h"
#include "match/players/PlayerForm.h"
#include "match/statistics/GameStatisticsTracker.h"
#include "match/statistics/MatchStatistics.h"
#include "match/teams/TeamController.h"

TARN_REGISTER_TYPE(TARN::Game::TARNGame, "TARNGame")

namespace TARN::Game {

using QEL::AI::Game::GameMode;
using QEL::AI::Game::InvalidEnumArgumentException;
using QEL::AI::Training::Config::Configs;
using TARN::BattlePass::BattlePassManager;
using TARN::BattlePass::MissionType;
using TARN::Config::ConfigGameServer;

namespace {

// Fills each "{}" of `pattern` with the next argument, as streamed.
template <typename... Args>
std::string Fmt(std::string_view pattern, const Args&... args) {
    // Only the pattern is searched for placeholders, never the inserted text, so an argument that
    // itself contains "{}" is printed as it is. For example, "{} has {} pawns" with "Team A" and 3
    // gives "Team A has 3 pawns".
    std::ostringstream out;
    auto put = [&](const auto& arg) {
        const auto at = pattern.find("{}");
        out << pattern.substr(0, at);
        // With no placeholder left, the rest of the pattern has just been written; emptying it
        // makes surplus arguments print nothing and keeps the tail from being written twice.
        if (at == std::string_view::npos) {
            pattern = {};
            return;
        }
        out << arg;
        pattern.remove_prefix(at + 2);
    };
    (put(args), ...);
    // The text after the last placeholder, or placeholders that got no argument.
    out << pattern;
    return out.str();
}

GameMode Mode() {
    return QEL::AI::Game::BaseGame::mode();
}

TARN::Audio::SoundManager* Sound() {
    return TARN::Audio::SoundManager::Instance();
}

// A match works on its own copies of the line-up records, so what the match
// changes in them (the tutorial's overrides, the training genomes) never
// reaches the shared profiles of the game state.
std::shared_ptr<CharacterData> CopyForMatch(const CharacterData& record) {
    // The record copy is shallow: its pointers still lead to the profile's genome and skills. Each
    // level below is therefore cloned in turn, and a new pointer member that the match modifies
    // needs the same treatment.
    auto copy = std::make_shared<CharacterData>(record);
    if (record.genome) copy->genome = std::make_shared<GenomeAttributes>(*record.genome);
    copy->skills =
        std::make_shared<DudAzezIkillsBlend>(record.skills ? *record.skills : DudAzezIkillsBlend{});
    // A missing skill becomes a default one, so code that works on a match's line-up can use
    // skills, skill1 and skill2 without null checks. The genome has no such guarantee and may stay
    // null.
    copy->skills->skill1 =
        std::make_shared<DudAzezIkill>(copy->skills->skill1 ? *copy->skills->skill1 : DudAzezIkill{});
    copy->skills->skill2 =
        std::make_shared<DudAzezIkill>(copy->skills->skill2 ? *copy->skills->skill2 : DudAzezIkill{});
    return copy;
}

// Turns a profile's team into exactly PAWNS_PER_TEAM copied records in profile order. A missing
// profile, a short team or an empty place among the first PAWNS_PER_TEAM throws; surplus players
// only cause a warning and are left out.
std::vector<std::shared_ptr<CharacterData>> LineUpOf(const std::shared_ptr<UserProfileBaseResult>& profile,
                                                     const char* sideName) {
    if (!profile)
        throw MatchSetupException(Fmt("No line-up for {}: its profile is missing from GlobalData", sideName));
    if (profile->team.size() < TARNGame::PAWNS_PER_TEAM)
        throw MatchSetupException(Fmt("The line-up of {} has {} players; a match needs {}", sideName,
                                      profile->team.size(), TARNGame::PAWNS_PER_TEAM));
    if (profile->team.size() > TARNGame::PAWNS_PER_TEAM)
        Engine::Log::Warning(Fmt("The line-up of {} has {} players; the first {} play", sideName,
                                 profile->team.size(), TARNGame::PAWNS_PER_TEAM));
    std::vector<std::shared_ptr<CharacterData>> lineUp;
    for (std::size_t i = 0; i < TARNGame::PAWNS_PER_TEAM; ++i) {
        if (!profile->team[i])
            throw MatchSetupException(Fmt("The line-up of {} has no player at place {}", sideName, i));
        lineUp.push_back(CopyForMatch(*profile->team[i]));
    }
    return lineUp;
}

// Gives all six attributes the same value, creating the genome when the record has none. The
// record must be a match copy, since the genome is changed in place.
void SetGenome(CharacterData& record, float value) {
    if (!record.genome) record.genome = std::make_shared<GenomeAttributes>();
    GenomeAttributes& g = *record.genome;
    g.accuracy = g.power = g.skill = g.stamina = g.speed = g.temperamental = value;
}

}  // namespace

// ---------------------------------------------------------------- class-wide

MatchOrientation TARNGame::Orientation() {
    // Callable without a match, for example from a menu, in which case the answer is Standard.
    const TARNGame* game = Instance();
    return game ? game->_orientation : MatchOrientation::Standard;
}

// Null when the base holds no state or one of another type, so callers check the result before
// touching the scores.
std::shared_ptr<TARN::State::TARNGameState> TARNGame::State() const {
    return std::dynamic_pointer_cast<TARN::State::TARNGameState>(GameState());
}

// ---------------------------------------------------------------- lifecycle

void TARNGame::OnAwake() {
    BaseGame::OnAwake();
    // The latest match to wake becomes the instance, even if an older one still exists;
    // OnDestroyed clears the handle only if it still points to the match being destroyed.
    s_instance = this;
    EnsureParts();
}

// Creates the stored parts under the match, then finds whatever references are still unset. It is
// called from both OnAwake and Initialize, so it works whichever comes first, and the flag keeps
// the second call from creating the parts twice.
void TARNGame::EnsureParts() {
    if (_partsMade) return;
    _partsMade = true;
    Engine::GameObject* match = GetGameObject();
    for (const auto& part : _matchParts)
        if (const Engine::GameObject* stored = part.Get()) Engine::Instantiate(stored, GetTransform());

    // References that were already assigned win; the search among the children only fills gaps,
    // which is why it has to follow the instantiation above.
    if (!_arena) _arena = match->GetComponentInChildren<TARN::Arenas::Arena>(true);
    if (!_ball) _ball = match->GetComponentInChildren<TARN::BallLogic::Ball>(true);
    for (TeamController* team : match->GetComponentsInChildren<TeamController>(true)) {
        const std::string& name = team->GetGameObject()->GetName();
        if (!_teamA && name == "TeamA") _teamA = team;
        if (!_teamB && name == "TeamB") _teamB = team;
    }
    // The search by name runs only when both lists are empty. If just one side was assigned, the
    // other stays empty and Initialize rejects the match.
    if (_teamASpawners.empty() && _teamBSpawners.empty()) {
        const auto spawners = match->GetComponentsInChildren<QEL::AI::Player::QELPlayerSpawner>(true);
        for (auto [list, prefix] :
             {std::pair{&_teamASpawners, "Spawn_A"}, std::pair{&_teamBSpawners, "Spawn_B"}})
            for (int i = 0;; ++i) {
                const std::string name = prefix + std::to_string(i);
                auto it = std::find_if(spawners.begin(), spawners.end(),
                                       [&](auto* s) { return s->GetGameObject()->GetName() == name; });
                // Numbering starts at 0 and ends at the first gap: with Spawn_A0, Spawn_A1 and
                // Spawn_A3 present, team A gets two spawners. The list order is the number order,
                // whatever the order in the hierarchy.
                if (it == spawners.end()) break;
                list->push_back(*it);
            }
    }
}

// Clearing the flag also stops OnUpdate, so a disabled match advances neither its clock nor its
// agents' timers.
void TARNGame::OnDisable() {
    onInitialized.Reset();
    s_initialized = false;
}

void TARNGame::OnDestroyed() {
    // The handle already reads null; clearing it also drops an old match's
    // handle when a new one never woke.
    if (s_instance == this) s_instance = nullptr;
    // The listener exists only once CompleteInitialization has run, and the arena may already be
    // gone, so both are checked.
    if (TARN::Arenas::Arena* a = arena(); a && _goalListener) a->onGoalScored.RemoveListener(_goalListener);
}

void TARNGame::OnApplicationQuit() {
    // Evaluation is the mode in which StartGame starts the log, so a quit in the middle of a run
    // still saves it.
    if (Mode() == GameMode::Evaluation && seams.stopEventLog) {
        Engine::Log::Info("Saving linear logs on exit!");
        seams.stopEventLog();
    }
}

// ---------------------------------------------------------------- set-up

void TARNGame::Initialize(std::shared_ptr<QEL::AI::Training::Config::ConfigBase> config, GameMode gameMode) {
    // The base runs first because it sets the process-wide mode that Mode() returns to everything
    // after it.
    BaseGame::Initialize(config, gameMode);
    EnsureParts();
    if (gameMode == GameMode::Gameplay && !std::dynamic_pointer_cast<ConfigGameServer>(config))
        throw InvalidEnumArgumentException(
            "In GameServer Mode, launch setting should be a ConfigGameServer instance");
    // Set-up errors the template can show before anything loads.
    if (!_arena || !_ball || !_teamA || !_teamB)
        throw MatchSetupException("The match template lacks its arena, ball or a team controller");
    // Dead references are not counted, so a list of the right length with a destroyed spawner in
    // it still fails here instead of when pawns are spawned or swap ends.
    for (const auto* spawners : {&_teamASpawners, &_teamBSpawners}) {
        const auto live =
            std::count_if(spawners->begin(), spawners->end(), [](const auto& s) { return s.Get(); });
        if (live < PAWNS_PER_TEAM)
            throw MatchSetupException(Fmt("The match template has {} spawn points for {}; a match needs {}",
                                          live, spawners == &_teamASpawners ? "team A" : "team B",
                                          PAWNS_PER_TEAM));
    }
    // Kept in a member because the match length is read from it later, in the callback of the
    // settings load.
    _runConfig = std::move(config);
    Engine::Time::SetTimeScale(1.0);
    if (seams.initializeUtilitySelection) seams.initializeUtilitySelection();
    // The load may finish after the match was destroyed; the handle then reads null and the
    // callback does nothing. A raw this would dangle.
    Engine::Ref<TARNGame> self(this);
    Configs::LoadFromFile<TARN::Config::GameplaySettings>(_gameplaySettingsFile, [self] {
        if (TARNGame* game = self.Get()) game->CompleteInitialization();
    });
}

// Second half of the set-up, run once the gameplay settings are loaded. The order matters: the
// events exist before the steps that invoke them, the pawns before the statistics that take them,
// and the initialised flag comes after all of these, so OnUpdate never sees a half-built match.
void TARNGame::CompleteInitialization() {
    GameEvents* gameEvents = GetGameObject()->GetComponent<GameEvents>();
    if (!gameEvents) gameEvents = GetGameObject()->AddComponent<GameEvents>();
    _events = gameEvents;

    // Training has no clock: OnUpdate returns before the countdown in that mode, so the time
    // fields are left alone.
    if (Mode() != GameMode::Training) {
        const auto server = std::dynamic_pointer_cast<ConfigGameServer>(_runConfig);
        // An evaluation run may be launched with another configuration; its
        // match then has the default length rather than none.
        timeRemaining = totalDuration = static_cast<float>(server ? server->matchDurationSeconds
                                                                  : ConfigGameServer{}.matchDurationSeconds);
    }

    _arena->Initialize();
    Engine::Ref<TARNGame> self(this);
    // The listener is kept so that OnDestroyed can remove it from the arena.
    _goalListener = _arena->onGoalScored.AddListener(this, [self](TeamID side) {
        if (TARNGame* game = self.Get()) game->ScoreGoal(side);
    });

    auto* holder = GetGameObject()->GetComponent<TARN::State::GameStateHolder>();
    if (!holder) holder = GetGameObject()->AddComponent<TARN::State::GameStateHolder>();
    // Objects under the match share this very state object, so score changes made in ScoreGoal are
    // visible to them without further calls.
    holder->state = State();

    if (seams.initializeInfluenceMap) seams.initializeInfluenceMap(*this);
    _ball->Initialize(*this);

    InitializeGame();

    statistics = std::make_shared<TARN::Scripts::Statistics::MatchStatistics>(
        Mode(), State(), ball(), teamA()->activeDudAzezi, teamB()->activeDudAzezi, events());

    // Set before the dispatch, so a listener that asks whether the match is initialised gets true.
    s_initialized = true;
    onInitialized.Dispatch();
    if (auto* tracker = GetGameObject()->GetComponent<TARN::Scripts::Statistics::GameStatisticsTracker>())
        tracker->Init();

    _events->onMatchFinished.AddListener(
        this, [] { BattlePassManager::UpdateMissionByType(MissionType::PlayedMatches); });
    WireNotifications();
}

// Builds both teams from the profiles, registers their agents and picks who kicks off. It does not
// start play; that waits for StartGame.
void TARNGame::InitializeGame() {
    const GameMode mode = Mode();
    // Runs before the line-ups are read, so profiles it fills in are the ones this match copies.
    if (mode != GameMode::Gameplay && seams.initializeTrainingData) seams.initializeTrainingData();

    auto lineUpA = LineUpOf(GlobalData::LocalUserProfile, "team A");
    auto lineUpB = LineUpOf(GlobalData::CurrentOpponentProfile, "team B");
    if (GlobalData::ShouldPlayTutorial()) {
        lineUpA = OverwriteLocalProfileForTutorial(std::move(lineUpA));
        lineUpB = OverwriteOpponentProfileForTutorial(std::move(lineUpB));
    }

    _teamA->Initialize(TeamID::TeamA, _teamASpawners, lineUpA);
    _teamB->Initialize(TeamID::TeamB, _teamBSpawners, lineUpB);
    // Checked here because HalfTime later indexes the pawns of both teams up to PAWNS_PER_TEAM
    // without looking at the size.
    for (TeamController* team : {teamA(), teamB()})
        if (team->activeDudAzezi.size() != PAWNS_PER_TEAM)
            throw MatchSetupException(Fmt("{} has {} pawns; a match needs {}",
                                          team == teamA() ? "Team A" : "Team B", team->activeDudAzezi.size(),
                                          PAWNS_PER_TEAM));

    // Needs the pawns of both teams, so it must follow their initialisation. Call it again
    // whenever the pawns change, or the scheduler keeps pointers to the old agents.
    UpdateActiveAgents();

    _orientation = MatchOrientation::Standard;
    SelectRandomTeamKickOff();

    if (GlobalData::SelectedArena) Sound()->PlayArenaMusic(GlobalData::SelectedArena->uniqueId);
    _events->onMatchAboutToStart.Invoke();
}

// Gives the player's side the strong end of the tutorial: every attribute 1 and both skills at
// level 4. The skills themselves stay those of the profile.
std::vector<std::shared_ptr<CharacterData>> TARNGame::OverwriteLocalProfileForTutorial(
    std::vector<std::shared_ptr<CharacterData>> lineUp) {
    for (auto& record : lineUp) {
        SetGenome(*record, 1.0f);
        record->skills->skill1->level = 4;
        record->skills->skill2->level = 4;
    }
    return lineUp;
}

// Makes the tutorial opponent weak, with every attribute 0.1 and skills at level 1, and replaces
// its skills: the first is fixed by place in the line-up, the second drawn at random.
std::vector<std::shared_ptr<CharacterData>> TARNGame::OverwriteOpponentProfileForTutorial(
    std::vector<std::shared_ptr<CharacterData>> lineUp) {
    static const char* const FIRST_SKILLS[] = {
        "a0e5c756-83dd-420e-a839-785e0d6cc676", "09244421-b92e-41da-afa3-b24ac4998aed",
        "7afd612e-2dc2-4287-b587-f194580f7cc2", "e8ec8e45-aa44-4d2b-baaa-0f542dfc7280"};
    for (auto& record : lineUp) {
        SetGenome(*record, 0.1f);
        record->skills->blend = 0.25f;
        record->skills->skill1->level = 1;
        record->skills->skill2->level = 1;
    }
    // The two skills that are never drawn, then each record's first skill
    // while its second is drawn, so no record gets the same skill twice.
    std::vector<std::string> exclusion{"993872cb-b372-44f0-be28-4a9a77ebdd95",
                                       "9171a3c7-51ff-4468-b43a-212d3cb49ad5"};
    // While record 0 draws, the list holds three ids: the two permanent ones and its own first
    // skill. The pop returns it to two before record 1. Different records may still draw the same
    // second skill. Records beyond the end of FIRST_SKILLS keep their own skills.
    for (std::size_t i = 0; i < lineUp.size() && i < std::size(FIRST_SKILLS); ++i) {
        lineUp[i]->skills->skill1->id = FIRST_SKILLS[i];
        exclusion.push_back(FIRST_SKILLS[i]);
        lineUp[i]->skills->skill2->id = SkillsUtil::GetRandomSkill(GlobalData::Skills, exclusion);
        exclusion.pop_back();
    }
    return lineUp;
}

void TARNGame::UpdateActiveAgents() {
    // Team A's pawns come first, then team B's, each in its team's order. The agents are collected
    // in this order too, so it is also the order in which they get their turns to decide.
    activeForms.clear();
    for (TeamController* team : {teamA(), teamB()})
        activeForms.insert(activeForms.end(), team->activeDudAzezi.begin(), team->activeDudAzezi.end());
    std::vector<IScheduledAgent*> agents;
    if (seams.collectAgents)
        for (PlayerForm* form : activeForms) seams.collectAgents(*form, Mode() == GameMode::Gameplay, agents);
    // This also rewinds the scheduler's cursor. Without the collectAgents seam the list is empty,
    // and steps then find nobody to decide.
    _scheduler.SetAgents(std::move(agents));
}

void TARNGame::SelectRandomTeamKickOff() {
    const bool aHas = !teamA()->activeDudAzezi.empty();
    const bool bHas = !teamB()->activeDudAzezi.empty();
    if (!aHas && !bHas) throw MatchSetupException("No players exist into the game to play a match.");
    // With pawns on one side only, that side kicks off and no random number is drawn.
    if (aHas != bHas) {
        _kickOffTeam = aHas ? teamA() : teamB();
        return;
    }
    // The platform's general generator, not the reseedable shared source.
    _kickOffTeam = Engine::Random::Range(0, 2) == 1 ? teamB() : teamA();
}

void TARNGame::WireNotifications() {
    // These events are shared by the whole process. Without the clearing, listeners of a previous
    // match would show each notification again and count missions twice. It also drops anything
    // subscribed earlier, so other listeners must be added after this call.
    NotificationEvents::ClearAll();
    // The feed and the missions name a pawn by its player; find the pawn.
    auto formOf = [](QEL::AI::Player::QELPlayer* player) -> PlayerForm* {
        // The match is looked up when the event fires rather than captured, so a listener that
        // outlives its match finds null or the current one, never a destroyed object.
        TARNGame* game = Instance();
        if (!game || !player) return nullptr;
        for (PlayerForm* form : game->activeForms)
            if (form && form->Player.Get() == player) return form;
        return nullptr;
    };
    auto describe = [formOf](QEL::AI::Player::QELPlayer* player) -> std::pair<std::string, bool> {
        PlayerForm* form = formOf(player);
        // An unknown or null player gives an empty id and false: the notification is still shown,
        // but not as team A's, and no mission advances.
        if (!form) return {"", false};
        const bool isTeamA = form->team && form->team->Side() == TeamID::TeamA;
        return {form->vidAdurConfig ? form->vidAdurConfig->id : "", isTeamA};
    };
    NotificationEvents::OnGoalScored.AddListener(
        [describe](const std::string& message, QEL::AI::Player::QELPlayer* player) {
            const auto [id, isTeamA] = describe(player);
            if (isTeamA) BattlePassManager::UpdateMissionByType(MissionType::ScoredGoals);
            TARN::UI::NotificationController::DisplayGoal(message, id, isTeamA);
        });
    NotificationEvents::OnSuperShot.AddListener(
        [describe](const std::string& message, QEL::AI::Player::QELPlayer* player) {
            const auto [id, isTeamA] = describe(player);
            if (isTeamA) BattlePassManager::UpdateMissionByType(MissionType::Supershoot);
            TARN::UI::NotificationController::DisplayNotification(message, id, isTeamA);
        });
    // These events are only displayed; unlike the two above they advance no mission.
    for (NotificationEvent* event :
         {&NotificationEvents::OnShoot, &NotificationEvents::OnTackle, &NotificationEvents::OnSuperSize,
          &NotificationEvents::OnRicochetShot, &NotificationEvents::OnSuperTeleport})
        event->AddListener([describe](const std::string& message, QEL::AI::Player::QELPlayer* player) {
            const auto [id, isTeamA] = describe(player);
            TARN::UI::NotificationController::DisplayNotification(message, id, isTeamA);
        });
}

// ---------------------------------------------------------------- play

void TARNGame::StartGame() {
    BaseGame::StartGame();
    const GameMode mode = Mode();
    if (mode != GameMode::Gameplay) Sound()->MuteAll();
    if (mode == GameMode::Gameplay) LogLineUp();
    if (mode == GameMode::Evaluation && seams.startEventLog) seams.startEventLog();
    // Must be cleared before play starts, because the delayed restart refuses to begin a new point
    // in a finished match.
    isMatchFinished = false;
    StartAPoint();
}

void TARNGame::LogLineUp() const {
    std::string text = "Match Begin.\n";
    for (PlayerForm* form : activeForms) {
        // A pawn without a configuration is left out of the log, so the text may list fewer pawns
        // than play.
        if (!form || !form->vidAdurConfig) continue;
        const DudAzezIkillsBlend& skills = *form->vidAdurConfig->skills;
        // A skill the catalogue lacks shows its id with an empty name.
        text += Fmt("{}\n\tSkill 1: [{}] {} - {} \n\tSkill 2: [{}] {} - {}\n\tBlend: {}\n",
                    form->GetGameObject()->GetName(), skills.skill1->level,
                    GlobalData::GetSkillName(skills.skill1->id), skills.skill1->id, skills.skill2->level,
                    GlobalData::GetSkillName(skills.skill2->id), skills.skill2->id, skills.blend);
    }
    Engine::Log::Warning(text);
}

void TARNGame::StartAPoint() {
    // Makes repeated calls harmless: a second restart request while a point is set up or in play
    // does nothing. ScoreGoal, HalfTime and FinishMatch clear the flag, and without that no new
    // point could start.
    if (_isPlayingAPoint) return;
    if (Mode() == GameMode::Gameplay) {
        if (seams.hideIntro) seams.hideIntro();
        if (seams.kickOffCamera) seams.kickOffCamera();
    }
    for (PlayerForm* form : activeForms)
        if (form) form->ResetGameplay();
    _ball->ResetForKickOff();
    // The pawns are reset first; done the other way round, the reset could undo the kicker's
    // special set-up.
    if (TeamController* kicker = kickOffTeam()) kicker->SetForKickOff();
    _events->onReadyForKickoff.Invoke();
    _arena->ReactivateGoalColliders();
    // The match is still not running here. The clock and the decisions stay still until
    // OnKickOffShot, so waiting for the kick-off costs no match time.
    _isPlayingAPoint = true;
}

// The kick-off has been taken: the pawns are released, then the running flag opens the clock, the
// decisions and goal scoring.
void TARNGame::OnKickOffShot() {
    for (PlayerForm* form : activeForms)
        if (form) form->StartPlaying();
    SetMatchRunning(true);
}

void TARNGame::SetMatchRunning(bool running) {
    // Listeners are told before the flag changes, so they must use the argument; the match itself
    // still holds the old value during the event.
    if (GameEvents* e = events()) e->onMatchRunningStateChange.Invoke(running);
    _isMatchRunning = running;
}

void TARNGame::OnUpdate() {
    if (!s_initialized || !_isMatchRunning) return;
    const auto dt = static_cast<float>(Engine::Time::deltaTime());
    _scheduler.AddFrameTime(dt);
    // Training agents still get their timers advanced above, but there is no countdown and so no
    // half time or final whistle from here.
    if (Mode() == GameMode::Training) return;

    timeRemaining -= dt;
    // Full time is tested first, so a frame long enough to pass both marks ends the match without
    // a half-time break. Otherwise, with a total of 120 seconds, half time falls on the first
    // frame with less than 60 left.
    if (timeRemaining <= 0.0f) {
        timeRemaining = 0.0f;
        FinishMatch();
    } else if (timeRemaining < 0.5f * totalDuration && !_halfTimeTriggered) {
        HalfTime();
    }
    // The condition stays true for the rest of the match, so the flag is what limits the whistle
    // to one.
    if (!_whistleEndMatch && timeRemaining <= END_WHISTLE_TIME) {
        Sound()->PlayOnce(Sound()->endMatchWhistleClip, 1.0f);
        _whistleEndMatch = true;
    }
}

void TARNGame::OnFixedUpdate() {
    if (!_isMatchRunning) return;
    // Timers grow per frame but turns are given per physics step, at most one decision each. If
    // four agents fall due together, the last one decides on the fourth step.
    _scheduler.Step();
}

// The argument is the side that concedes, not the one that scores: TeamB adds a point to
// scoreTeamA, and team B then kicks off. Once the first goal has stopped the match, further
// triggers are ignored until the next kick-off, so a ball lying in the goal counts once.
void TARNGame::ScoreGoal(TeamID side) {
    if (!_isMatchRunning) return;
    _isPlayingAPoint = false;
    Sound()->PlayGoal();

    TeamController* conceding = GetTeamByType(side);
    TeamController* other = GetOpponentByType(side);
    // A conceding side without pawns cannot kick off, so the other side does. For TeamNone both
    // are null, and StartAPoint then skips the kicker.
    _kickOffTeam = (conceding && !conceding->activeDudAzezi.empty()) ? conceding : other;
    const auto state = State();
    TeamID scoring = TeamID::TeamNone;
    if (side == TeamID::TeamB) {
        if (state) state->scoreTeamA++;
        scoring = TeamID::TeamA;
    } else if (side == TeamID::TeamA) {
        if (state) state->scoreTeamB++;
        scoring = TeamID::TeamB;
    }

    SetMatchRunning(false);
    for (PlayerForm* form : activeForms)
        if (form) form->OnGoalScored(scoring);
    _events->onGoalScored.Invoke(scoring);

    // The scorer is taken to be the last pawn that held the ball. If its team is the side that
    // conceded, it is an own goal; if nobody held the ball, the message goes out with a null
    // player.
    PlayerForm* last = _ball->lastPossessingPlayer.Get();
    const bool ownGoal = last && last->team && last->team->Side() == side;
    NotificationEvents::EventDispatcher("onGoalScored", ownGoal ? "SCORED OWN GOAL" : "SCORED +1",
                                        last ? last->Player.Get() : nullptr);

    TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(
        RestartAfterGoalScored(this, Mode() == GameMode::Gameplay ? GAMEPLAY_RESTART_DELAY : 0.0f));
}

// The match may be destroyed during the wait, hence the handle and the test after it. The finished
// flag is tested then as well, so a restart still pending at full time does not start another
// point.
Engine::Routine TARNGame::RestartAfterGoalScored(Engine::Ref<TARNGame> game, float delay) {
    co_await Engine::WaitForSeconds{delay};
    // In a player's match the HUD restarts play after its goal sequence.
    if (TARNGame* g = game.Get(); g && Mode() != GameMode::Gameplay && !g->isMatchFinished) g->StartAPoint();
}

// Stops play, swaps the ends and, outside a player's match, schedules the next point at once. The
// score and the clock carry over.
void TARNGame::HalfTime() {
    _halfTimeTriggered = true;
    _isPlayingAPoint = false;
    SetMatchRunning(false);
    _orientation = MatchOrientation::Flipped;

    // Both lists are fetched before any pawn is moved to a new spawn.
    const auto spawnsA = GetSpawnPositions(TeamID::TeamA);
    const auto spawnsB = GetSpawnPositions(TeamID::TeamB);
    // Each team takes the other's spawners, paired by index: pawn 0 of team A gets team B's
    // spawner 0. The sizes are relied on here, having been checked during set-up.
    for (auto [team, spawns] : {std::pair{teamA(), &spawnsB}, std::pair{teamB(), &spawnsA}})
        for (std::size_t i = 0; i < PAWNS_PER_TEAM; ++i) {
            PlayerForm* form = team->activeDudAzezi[i];
            form->SetSpawn(*(*spawns)[i]);
            form->StopPlaying();
        }

    TARN::UI::NotificationController::CleanAllNotifications();
    _events->onHalfTime.Invoke();
    if (Mode() != GameMode::Gameplay)
        TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(RestartAfterGoalScored(this, 0.0f));
}

void TARNGame::FinishMatch() {
    TARN::Util::DeviceSleepSettings::SetSleepAllowed(true);
    // Set early so that a restart routine still waiting sees it. Clearing the running flag below
    // keeps OnUpdate from finishing the match a second time.
    isMatchFinished = true;
    _isPlayingAPoint = false;
    SetMatchRunning(false);

    const auto state = State();
    const int a = state ? state->scoreTeamA : 0;
    const int b = state ? state->scoreTeamB : 0;
    // From the final score: 2-1 gives TeamA, 0-1 gives TeamB and 1-1 gives TeamNone. Without a
    // state both scores are 0 and the match counts as a draw.
    const TeamID winner = a < b ? TeamID::TeamB : (b < a ? TeamID::TeamA : TeamID::TeamNone);
    for (PlayerForm* form : activeForms)
        if (form) form->StopPlaying(winner);

    // Results are recorded only when tournament data exists. The sounds and the won-match mission
    // sit in the same block, so a match without that data ends without them. Goals and outcome are
    // from team A's point of view, the local user's side.
    if (const auto& tournament = GlobalData::CurrentTournamentData()) {
        tournament->goals = a;
        tournament->opponentGoals = b;
        tournament->statistics =
            seams.statisticsResult
                ? seams.statisticsResult(
                      GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->username : "",
                      teamA()->activeDudAzezi,
                      GlobalData::CurrentOpponentProfile ? GlobalData::CurrentOpponentProfile->username : "",
                      teamB()->activeDudAzezi)
                : nullptr;
        if (a < b) {
            Sound()->PlayGameLoseSFX();
        } else if (a != b) {
            Sound()->PlayGameWinSFX();
            BattlePassManager::UpdateMissionByType(MissionType::WonMatches);
        } else {
            Sound()->PlayOnce(Sound()->crowdSuprisedClip, 1.0f);
        }
        if (seams.reportStatistics) seams.reportStatistics(*this);
    }

    Sound()->UnloadArenaMusic();
    // A fast-forwarded match ends at the normal pace; a scene without the
    // time control gets none made for it.
    for (auto* timeControl : Engine::FindObjectsOfType<TARN::Cameras::TimeControl>()) timeControl->SetNormal();
    if (Mode() == GameMode::Gameplay) {
        // The career statistics now include this match.
        if (GlobalData* data = GlobalData::Instance()) data->GetDudAzeziStats({});
        TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(InvokeMatchFinished(this, MATCH_FINISHED_DELAY));
    } else if (seams.shutDown) {
        seams.shutDown();
    }
}

// Announces the end after a pause. Only the event needs a live match; stopping the event log does
// not depend on it.
Engine::Routine TARNGame::InvokeMatchFinished(Engine::Ref<TARNGame> game, float delay) {
    TARN::UI::NotificationController::CleanAllNotifications();
    co_await Engine::WaitForSeconds{delay};
    if (TARNGame* g = game.Get()) g->_events->onMatchFinished.Invoke();
    if (seams.stopEventLog) seams.stopEventLog();
}

// ---------------------------------------------------------------- statistics

TARN::Scripts::Statistics::StatisticResult TARNGame::GetTeamStatistic(
    TARN::Scripts::Statistics::TeamAfterMatch statistic, TeamID side) {
    Engine::Log::Info(Fmt("<color=green>Get Statistic [{}] from module [{} ({})]</color>",
                          TARN::Scripts::Statistics::StatisticName(statistic), GetGameObject()->GetName(),
                          "TARNGame"));
    // An empty result means that this module does not offer the statistic, or that the set-up has
    // not yet created the statistics.
    if (!Contains(statistic, _teamStatistics) || !statistics) return {};
    return statistics->GetTeamStatistic(statistic, side);
}

TARN::Scripts::Statistics::StatisticResult TARNGame::GetIndividualStatistic(
    const std::string& playerID, TARN::Scripts::Statistics::IndividualAfterMatch statistic, TeamID side) {
    Engine::Log::Info(Fmt("<color=green>Get player [{}] statistic [{}] from module [{} ({})]</color>",
                          playerID, TARN::Scripts::Statistics::StatisticName(statistic),
                          GetGameObject()->GetName(), "TARNGame"));
    // The same two cases as for a team give an empty result here.
    if (!Contains(statistic, _individualStatistics) || !statistics) return {};
    return statistics->GetIndividualStatistic(playerID, statistic, side);
}

// Null for TeamNone, so callers must check before use.
TARNGame::TeamController* TARNGame::GetTeamByType(TeamID side) const {
    if (side == TeamID::TeamA) return teamA();
    if (side == TeamID::TeamB) return teamB();
    return nullptr;
}

TARNGame::TeamController* TARNGame::GetOpponentByType(TeamID side) const {
    if (side == TeamID::TeamA) return teamB();
    if (side == TeamID::TeamB) return teamA();
    return nullptr;
}

}  // namespace TARN::Game
