/*
 * Spawns one side's pawns and then serves the match from one list, activeDudAzezi: the kick-off
 * draw, the rewards and the three sorted lists start from it. Initialize fills that list together
 * with the parallel handles in _pawns, so it has to run before the rest is useful. Each frame
 * OnUpdate removes destroyed pawns and sorts the lists by PerceivedDistance. The list holds raw
 * pointers, so the handles decide which pawns still exist.
 */
#include "match/teams/TeamController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "core/config/Configs.h"
#include "core/extensions/CSExtensions.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/World.h"
#include "match/arena/Arena.h"
#include "match/ball/Ball.h"
#include "match/config/ConfigTraining.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"

namespace TARN::Teams {

using QEL::AI::Game::GameMode;
using QEL::AI::Training::Config::AgentConfig;
using QEL::AI::Training::Config::ConfigTraining;
using TARN::Game::MatchSetupException;

namespace {

// Text for error and log messages; a value outside the enum also reads as TeamNone.
const char* SideName(TeamID side) {
    switch (side) {
        case TeamID::TeamA:
            return "TeamA";
        case TeamID::TeamB:
            return "TeamB";
        case TeamID::TeamNone:
            break;
    }
    return "TeamNone";
}

// Both teams share one array in the run's configuration, team A at 0 to 3 and team B at 4 to 7:
// pawn 2 of team B reads entry 6.
std::size_t RunIndex(TeamID side, std::size_t index) {
    return side == TeamID::TeamA ? index : index + TeamController::PAWNS_PER_TEAM;
}

// The run's configuration: the one the match was initialised with (a
// training run), else the one loaded into the settings (an evaluation run).
std::shared_ptr<ConfigTraining> RunConfiguration() {
    if (TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance())
        if (game->runConfig) return game->runConfig;
    // A std::out_of_range from the settings becomes null, which Initialize turns into a
    // MatchSetupException that names the configuration file.
    try {
        return QEL::AI::Training::Config::Configs::Get<ConfigTraining>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

void TeamController::Initialize(TeamID side, const SpawnerList& spawners, const LineUp& lineUp) {
    _side = side;
    activeDudAzezi.clear();
    _pawns.clear();
    playersSortedByBallProximity.clear();
    playersSortedByOppGoalProximity.clear();
    playersSortedByOwnGoalProximity.clear();

    // Unset spawner slots are dropped here, so the modulo in the spawn loop counts usable points
    // only and never divides by zero after the check below.
    std::vector<QEL::AI::Player::QELPlayerSpawner*> points;
    for (const auto& spawner : spawners)
        if (spawner) points.push_back(spawner.Get());
    if (points.empty())
        throw MatchSetupException(std::string("Team ") + SideName(side) + " has no spawn points.");
    if (!playerTemplate)
        throw MatchSetupException(std::string("Team ") + SideName(side) +
                                  " has no player template to spawn.");

    const GameMode mode = QEL::AI::Game::CurrentGameMode();
    std::shared_ptr<ConfigTraining> training;
    // A player's match leaves the training pointer null, so later code may read it only under this
    // same mode test.
    if (mode != GameMode::Gameplay) {
        training = RunConfiguration();
        if (!training)
            throw MatchSetupException("A training or evaluation run needs its training configuration (" +
                                      std::string(ConfigTraining::FILE_NAME) + ").");
        // One side reads just four entries, but all are required, so a short configuration stops
        // whichever team is initialised first.
        if (training->agentConfigs.size() < ConfigTraining::AGENT_COUNT)
            throw MatchSetupException(
                "The training configuration has " + std::to_string(training->agentConfigs.size()) +
                " brain configurations; " + std::to_string(ConfigTraining::AGENT_COUNT) + " are needed.");
        training->EnsureAgentSkillLevels();
    }

    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        const std::shared_ptr<TARN::CharacterData>& listed = lineUp[i];
        if (!listed)
            throw MatchSetupException(std::string("Team ") + SideName(side) + "'s line-up has no record at " +
                                      std::to_string(i) + ".");

        Engine::GameObject* player = Spawn(*points[i % points.size()]);
        PlayerForm* form = player ? player->GetComponentInChildren<PlayerForm>(true) : nullptr;
        if (!form)
            throw MatchSetupException(std::string("Team ") + SideName(side) +
                                      "'s player template has no pawn.");

        const PlayerBrainSetup setup = MakeBrainSetup(mode, side, i, *listed, training.get());
        std::shared_ptr<TARN::CharacterData> record = listed;
        if (mode != GameMode::Gameplay) {
            const std::size_t at = RunIndex(side, i);
            // A level list that ends before this index gives level 1 instead of a read past its
            // end.
            const std::int32_t level =
                at < training->agentSkillLevels.size() ? training->agentSkillLevels[at] : 1;
            // Needs the set-up made above, whose first brain carries the genome for the copy.
            record = MakeRunRecord(*listed, setup.brain1, level);
        }
        // The seam runs before the pawn has its record and team from this controller, so its
        // handler has to work from the set-up it is given.
        if (seams.initializePlayer) seams.initializePlayer(*player, *form, setup);

        form->Initialize(record, this);
        form->PrepareToPlay();
        // Both lists grow together, in the same order, because PruneDestroyedPawns compares them
        // entry by entry. A pawn joins them only after it is prepared, so one that throws earlier
        // is never listed.
        activeDudAzezi.push_back(form);
        _pawns.emplace_back(form);
    }
}

// In a player's match the brains come from the ids of the record's two skills. In a run the record
// is not read: one configuration entry supplies the first brain and the id, and brain2 stays
// empty.
PlayerBrainSetup TeamController::MakeBrainSetup(GameMode mode, TeamID side, std::size_t index,
                                                const TARN::CharacterData& record,
                                                const ConfigTraining* training) {
    PlayerBrainSetup setup;
    setup.side = side;
    if (mode == GameMode::Gameplay) {
        setup.vidAdurId = record.id;
        const TARN::DudAzezIkillsBlend* skills = record.skills.get();
        setup.brain1 = AgentConfig(skills && skills->skill1 ? skills->skill1->id : std::string());
        setup.brain2 = AgentConfig(skills && skills->skill2 ? skills->skill2->id : std::string());
        return setup;
    }
    const std::size_t at = RunIndex(side, index);
    // Repeated here although Initialize checks the configuration too, since this method is public
    // and can be called on its own.
    if (!training || at >= training->agentConfigs.size())
        throw MatchSetupException("The training configuration has no brain configuration for pawn " +
                                  std::to_string(index) + " of " + SideName(side) + " (index " +
                                  std::to_string(at) + ").");
    setup.brain1 = training->agentConfigs[at];
    setup.vidAdurId = setup.brain1.modelId;
    // Learning takes both a training run and an entry that does not force inference, so an
    // evaluation run never learns.
    setup.brain1Learns = mode == GameMode::Training && !setup.brain1.forceInferenceInTraining;
    return setup;
}

std::shared_ptr<TARN::CharacterData> TeamController::MakeRunRecord(const TARN::CharacterData& record,
                                                                   const AgentConfig& brain,
                                                                   std::int32_t skillLevel) {
    // A copy down to the parts that change, so the shared record keeps its own.
    auto copy = std::make_shared<TARN::CharacterData>(record);
    copy->genome = std::make_shared<TARN::GenomeAttributes>(brain.genome);
    // Cloned from the outside in: copying the record copies only the pointer to its skills, and
    // copying those copies only the pointer to the first skill. Without both clones, setting the
    // level would write into the shared profile. A missing part is created with its defaults, so
    // the level always has a place to go.
    copy->skills = record.skills ? std::make_shared<TARN::DudAzezIkillsBlend>(*record.skills)
                                 : std::make_shared<TARN::DudAzezIkillsBlend>();
    copy->skills->skill1 = copy->skills->skill1 ? std::make_shared<TARN::DudAzezIkill>(*copy->skills->skill1)
                                                : std::make_shared<TARN::DudAzezIkill>();
    copy->skills->skill1->level = skillLevel;
    return copy;
}

Engine::GameObject* TeamController::Spawn(QEL::AI::Player::QELPlayerSpawner& spawner) {
    const Engine::Transform* at = spawner.GetTransform();
    Engine::GameObject* player =
        Engine::Instantiate(playerTemplate.Get(), at->GetPosition(), at->GetRotation(), GetTransform());
    // A spawner that serves a second pawn is already off by then; its transform is still read, so
    // the pose stays available.
    spawner.GetGameObject()->SetActive(false);
    return player;
}

void TeamController::SetForKickOff() {
    // Returns before a kicker is stored, so kickerForm keeps its earlier value.
    if (activeDudAzezi.empty()) {
        Engine::Log::Warning(std::string("Team ") + SideName(_side) + " has no pawn to take the kick-off.");
        return;
    }
    PlayerForm* kicker = CSExtensions::GetRandom(activeDudAzezi);
    // Held as a handle, so a kicker destroyed later is not reached through a stale pointer.
    _kickerForm = kicker;
    if (activeDudAzezi.size() > 1)
        kicker->SetForKickOff();
    else
        kicker->SetForKickOffSinglePlayer();
}

// The shared path of the five rewards. Pruning comes first because the seam takes each pawn by
// reference, and a destroyed one must not be dereferenced. A handler must not add or remove pawns
// of this team, as that would invalidate the loop.
void TeamController::ApplyIncentive(TeamIncentive incentive) {
    if (!seams.onPlayerIncentive) return;
    PruneDestroyedPawns();
    for (PlayerForm* form : activeDudAzezi) seams.onPlayerIncentive(*form, incentive);
}

void TeamController::ApplyIncentive_TeamLostPossession() {
    ApplyIncentive(TeamIncentive::TeamLostPossession);
}
void TeamController::ApplyIncentive_Possession5() {
    ApplyIncentive(TeamIncentive::TeamPossession5);
}
void TeamController::ApplyIncentive_Possession10() {
    ApplyIncentive(TeamIncentive::TeamPossession10);
}
void TeamController::ApplyIncentive_BallInTeamSide() {
    ApplyIncentive(TeamIncentive::BallInTeamSide10);
}
void TeamController::ApplyIncentive_BallInOppSide() {
    ApplyIncentive(TeamIncentive::BallInOppSide10);
}

// A smaller value means nearer. On the ground-distance path, a missing match, ball or arena gives
// 0, so the pawns tie instead of the call failing.
float TeamController::PerceivedDistance(const PlayerForm& form, ProximityTarget target) {
    if (seams.perceivedDistance) return seams.perceivedDistance(form, target);

    // The ground distance, which orders the pawns as the perception does.
    glm::vec3 to(0.0f);
    switch (target) {
        case ProximityTarget::Ball: {
            TARN::Game::TARNGame* game = form.game() ? form.game() : TARN::Game::TARNGame::Instance();
            const TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr;
            if (!ball) return 0.0f;
            to = ball->GetTransform()->GetPosition();
            break;
        }
        case ProximityTarget::OppositeGoal:
        case ProximityTarget::OwnGoal: {
            TARN::Game::TARNGame* game = form.game() ? form.game() : TARN::Game::TARNGame::Instance();
            const TARN::Arenas::Arena* arena = game ? game->arena() : nullptr;
            if (!arena) return 0.0f;
            to = target == ProximityTarget::OppositeGoal ? arena->GetOppositeGoalPosition(form)
                                                         : arena->GetOwnGoalPosition(form);
            break;
        }
    }
    const glm::vec3 from = form.GetTransform()->GetPosition();
    // Height is left out: differences of 3 in x and 4 in z give 5, however high the ball is.
    return glm::length(glm::vec2(to.x - from.x, to.z - from.z));
}

// Sorts nearest first. Up to 16 pawns are measured once each into an array on the stack; a longer
// list is sorted in place and measured inside the comparison. Pawns at equal distances may come
// out in either order, since std::sort is not stable.
void TeamController::SortBy(std::vector<PlayerForm*>& list, ProximityTarget target) {
    // Keys first: a comparison must not measure again (the seam may be costly).
    std::array<std::pair<float, PlayerForm*>, 16> keyed{};
    if (list.size() > keyed.size()) {
        std::sort(list.begin(), list.end(), [target](const PlayerForm* a, const PlayerForm* b) {
            return PerceivedDistance(*a, target) < PerceivedDistance(*b, target);
        });
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) keyed[i] = {PerceivedDistance(*list[i], target), list[i]};
    // Sorts only the filled front. The unused entries hold a null pointer with key 0 and would
    // otherwise move ahead of the real pawns.
    std::sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(list.size()),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// First checks that the handles still match the list, then drops the dead pawns from both. If pawn
// 1 of four is destroyed, the handles keep 0, 2 and 3, and the list is rebuilt from them in that
// order.
void TeamController::PruneDestroyedPawns() {
    // Compares addresses only and follows no pointer from the list, since one of them may be
    // dangling.
    const bool mirrored = _pawns.size() == activeDudAzezi.size() &&
                          std::equal(_pawns.begin(), _pawns.end(), activeDudAzezi.begin(),
                                     [](const Engine::Ref<PlayerForm>& pawn, const PlayerForm* form) {
                                         return pawn.Key() == form;
                                     });
    if (!mirrored) {
        // The list was edited from outside: its pawns were put there alive.
        _pawns.assign(activeDudAzezi.begin(), activeDudAzezi.end());
        return;
    }
    // A destroyed pawn's pointer may already be freed: only its handle can tell.
    if (std::none_of(_pawns.begin(), _pawns.end(), [](const auto& pawn) { return !pawn; })) return;
    std::erase_if(_pawns, [](const auto& pawn) { return !pawn; });
    activeDudAzezi.clear();
    for (const auto& pawn : _pawns) activeDudAzezi.push_back(pawn.Get());
}

void TeamController::SortPlayers() {
    // Has to come first: a removed pawn makes the sizes differ, and that triggers the refill which
    // takes its pointer out of the sorted lists before they are measured.
    PruneDestroyedPawns();
    // While the sizes agree, each list is sorted again from the order of its last sort, with no
    // copying.
    if (playersSortedByBallProximity.size() != activeDudAzezi.size() ||
        playersSortedByOppGoalProximity.size() != activeDudAzezi.size() ||
        playersSortedByOwnGoalProximity.size() != activeDudAzezi.size()) {
        playersSortedByBallProximity = activeDudAzezi;
        playersSortedByOppGoalProximity = activeDudAzezi;
        playersSortedByOwnGoalProximity = activeDudAzezi;
    }
    SortBy(playersSortedByBallProximity, ProximityTarget::Ball);
    SortBy(playersSortedByOppGoalProximity, ProximityTarget::OppositeGoal);
    SortBy(playersSortedByOwnGoalProximity, ProximityTarget::OwnGoal);
}

void TeamController::OnUpdate() {
    SortPlayers();
}

}  // namespace TARN::Teams
