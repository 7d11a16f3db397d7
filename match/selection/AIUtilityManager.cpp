/*
 * Ranks a pawn's policy-chosen actions by the scores its brains last produced and picks one for
 * its controller. Initialize fixes the policy order and sizes the per-action arrays; a selection
 * then fills ranks and runnable flags by policy index, mirrors them onto the pawn's blackboard,
 * sorts indices rather than actions, and walks that order handing out rewards or penalties. The
 * arrays are members reused by every selection, so one selection must end before the next begins.
 * Score i, action i and flag i have to refer to the same action throughout.
 */
#include "match/selection/AIUtilityManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/DudAzezIkill.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "match/brains/QELBrain.h"
#include "match/brains/QELPlayer.h"
#include "match/game/GameMode.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormAction_InputControlled.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/FormActionsList.h"

TARN_REGISTER_TYPE(TARN::CommonAI::AIUtilityManager, "AIUtilityManager")

namespace TARN::CommonAI {

using QEL::AI::Game::GameMode;
using TARN::Player::PlayerForm;
using TARN::Player::Actions::FormActionsController;

namespace {

// A score that is not a number ranks below every other, so the order stays
// a strict weak order whatever a policy returns.
float RankOf(float score) {
    return std::isnan(score) ? -std::numeric_limits<float>::infinity() : score;
}

}  // namespace

// The scene search runs only when no instance is registered, and a component is added only when
// that search finds nothing either, so an existing manager is not doubled.
AIUtilityManager* AIUtilityManager::Ensure() {
    if (!isNull() || Engine::FindObjectOfType<AIUtilityManager>()) return Instance();
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    if (!game) return nullptr;
    return game->GetGameObject()->AddComponent<AIUtilityManager>();
}

void AIUtilityManager::Initialize() {
    if (!_actionsMap) _actionsMap = Engine::Resources::Load<FormActionsList>(DEFAULT_ACTIONS_LIST);
    // Emptied before the list is checked, so a failed load leaves zero actions and a later
    // selection returns null instead of using pointers from an earlier list.
    _controlledActionsList.clear();
    if (const FormActionsList* list = _actionsMap.Get())
        _controlledActionsList = list->ControlledActionsInPolicyOrder();
    else
        Engine::Log::Error(std::string("AIUtilityManager: no form actions list (") + DEFAULT_ACTIONS_LIST +
                           ")");
    if (_controlledActionsList.size() > static_cast<std::size_t>(QEL::AI::Brain::QELBrain::ACTIONS_COUNT))
        Engine::Log::Error("AIUtilityManager: " + std::to_string(_controlledActionsList.size()) +
                           " policy-chosen actions, but the policies score " +
                           std::to_string(QEL::AI::Brain::QELBrain::ACTIONS_COUNT));
    // The three arrays hold one slot per action. The selection indexes them without bounds checks,
    // so they must be resized whenever the action list changes.
    _workingActionsList.resize(_controlledActionsList.size());
    for (std::size_t i = 0; i < _workingActionsList.size(); ++i) _workingActionsList[i] = i;
    _ranks.assign(_controlledActionsList.size(), 0.0f);
    _runnable.assign(_controlledActionsList.size(), 0);
    _initialized = true;
}

std::vector<std::string> AIUtilityManager::ControlledActionNames(const FormActionsList& list) {
    std::vector<std::string> names;
    for (const FormAction_InputControlled* action : list.ControlledActionsInPolicyOrder())
        names.push_back(action->GetName());
    return names;
}

std::vector<std::string> AIUtilityManager::DefaultControlledActionNames() {
    const FormActionsList* list = Engine::Resources::Load<FormActionsList>(DEFAULT_ACTIONS_LIST);
    return list ? ControlledActionNames(*list) : std::vector<std::string>{};
}

AIUtilityManager::FormAction* AIUtilityManager::GetBestUtilityAction(TARN::Game::TARNGame* game,
                                                                     PlayerForm& form) {
    return GetBestFromAllSpaceScored(game, form);
}

AIUtilityManager::FormAction* AIUtilityManager::GetBestFromAllSpaceScored(TARN::Game::TARNGame*,
                                                                          PlayerForm& form) {
    if (!_initialized) Initialize();
    const QEL::AI::Player::QELPlayer* player = form.Player.Get();
    const QEL::AI::Brain::QELBrain* brain1 = player ? player->Brain1.Get() : nullptr;
    if (!brain1 || brain1->debugContinuousInputs().empty()) return nullptr;
    const std::vector<float>& out1 = brain1->debugContinuousInputs();
    const std::size_t count = _controlledActionsList.size();
    if (out1.size() < count) {
        Engine::Log::Error("AIUtilityManager: the policy of " + brain1->brainId + " gives " +
                           std::to_string(out1.size()) + " scores for " + std::to_string(count) + " actions");
        return nullptr;
    }

    const GameMode mode = QEL::AI::Game::CurrentGameMode();
    const QEL::AI::Brain::QELBrain* brain2 =
        mode == GameMode::Gameplay && player ? player->Brain2.Get() : nullptr;
    const std::vector<float>* out2 = brain2 ? &brain2->debugContinuousInputs() : nullptr;
    const TARN::DudAzezIkillsBlend* skills = form.vidAdurConfig ? form.vidAdurConfig->skills.get() : nullptr;
    const float w = skills ? skills->blend : 1.0f;

    // The blackboard's map sorts its names byte by byte, as policy order
    // does, so walking the two together finds each entry with one
    // comparison; a name out of step is looked up (or added) by name.
    auto& scoredActions = form.actionsBlackboard.scoredActions;
    auto slot = scoredActions.begin();
    for (std::size_t i = 0; i < count; ++i) {
        FormAction_InputControlled* action = _controlledActionsList[i];
        // With w 0.75, Brain1 giving 0.8 and Brain2 0.4, the score is 0.6 + 0.1 = 0.7. An index
        // beyond Brain2's output, which may be empty, keeps Brain1's score.
        const float score = out2 && out2->size() > i ? out1[i] * w + (1.0f - w) * (*out2)[i] : out1[i];
        // Asked once per action and kept, so the walk below acts on the same answer the blackboard
        // shows.
        const bool runnable = action->CanExecuteForForm(form);
        // NaN is replaced in the rank alone; the blackboard entry keeps the raw score.
        _ranks[i] = RankOf(score);
        _runnable[i] = runnable;
        // The end test must come first, since the end iterator cannot be dereferenced. try_emplace
        // hands back an existing entry unchanged and adds one only when the name is new.
        if (slot == scoredActions.end() || slot->first != action->GetName())
            slot = scoredActions.try_emplace(action->GetName()).first;
        TARN::Player::FormScoredAction& scored = slot->second;
        ++slot;
        scored.score = score;
        scored.isEnabled = runnable;
    }

    // Policy order first, then a stable sort: ties resolve the same way on
    // every machine. An insertion sort is stable and needs no buffer.
    for (std::size_t i = 0; i < count; ++i) {
        const float rank = _ranks[i];
        std::size_t j = i;
        // Ranks 0.2, 0.9, 0.5 give the index orders 0, then 1 0, then 1 2 0. The strict comparison
        // stops at an equal rank, which keeps ties in policy order. Only slots below i are read,
        // so the order left by the previous selection does not matter.
        for (; j > 0 && _ranks[_workingActionsList[j - 1]] < rank; --j)
            _workingActionsList[j] = _workingActionsList[j - 1];
        _workingActionsList[j] = i;
    }

    form.actionsBlackboard.selectedAction.reset();
    const FormActionsController* controller = FormActionsController::Of(form);
    const bool canBeInterrupted = !controller || controller->CanBeInterrupted();

    FormAction_InputControlled* selected = nullptr;
    if (mode == GameMode::Training) {
        if (count > 0) {
            FormAction_InputControlled* top = _controlledActionsList[_workingActionsList.front()];
            if (_runnable[_workingActionsList.front()]) {
                selected = top;
                if (canBeInterrupted)
                    top->ApplyTriggerIncentive(form);
                else
                    top->ApplyDiscardPenalty(form);
            } else {
                top->ApplyDiscardPenalty(form);
            }
        }
    } else if (canBeInterrupted) {
        // With the top action blocked, the second runnable and a third below it, the first is
        // penalised, the second rewarded and selected, and the third left alone.
        for (std::size_t index : _workingActionsList) {
            FormAction_InputControlled* action = _controlledActionsList[index];
            if (_runnable[index]) {
                selected = action;
                action->ApplyTriggerIncentive(form);
                break;
            }
            action->ApplyDiscardPenalty(form);
        }
    } else {
        for (std::size_t index : _workingActionsList) {
            FormAction_InputControlled* action = _controlledActionsList[index];
            // The !selected test keeps the first hit, the highest-ranked runnable action, while
            // the loop goes on to penalise the rest.
            if (_runnable[index] && !selected) selected = action;
            action->ApplyDiscardPenalty(form);
        }
    }

    // Built on an empty owner, the shared pointer points at the action without owning it: dropping
    // it deletes nothing, and holding it does not keep the action alive.
    if (selected)
        form.actionsBlackboard.selectedAction =
            std::shared_ptr<FormAction>(std::shared_ptr<void>(), selected);
    return selected;
}

}  // namespace TARN::CommonAI
