#include "match/players/formactions/FormActionsController.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/PlayerFormSeams.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionCopy.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/players/formactions/general/FormAction_KickOff.h"
#include "match/players/formactions/general/FormAction_KnockedDown.h"

namespace TARN::Player::Actions {
namespace {

// The controller file is linked in by whatever uses the actions; its types
// and the data-only kinds register with it.
const bool g_typesRegistered = [] {
    RegisterFormActionTypes();
    return true;
}();

std::string TypeName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    return info ? info->name : std::string(type.name());
}

// Whether no two fields of the table share a name. A shared name is one
// member of the written object, read back into every field of that name, so
// such a table is copied as a whole object. Tables never change once built.
bool HasUniqueFieldNames(const Engine::FieldTableBase& table) {
    static std::unordered_map<const Engine::FieldTableBase*, bool> known;
    auto [it, added] = known.try_emplace(&table, true);
    if (added) {
        std::unordered_set<std::string_view> names;
        for (const auto& field : table.Fields())
            if (!names.insert(field.name).second) it->second = false;
    }
    return it->second;
}

FormActionsController* ControllerOf(const PlayerForm& form) {
    return FormActionsController::Of(form);
}

}  // namespace

FormActionsController* FormActionsController::Of(const PlayerForm& form) {
    // Asked several times per pawn and step, and at every decision.
    static Engine::LookupCache<FormActionsController> cache;
    const Engine::GameObject* pawn = form.GetGameObject();
    return pawn ? cache.Get(*pawn, [pawn] { return pawn->GetComponent<FormActionsController>(); }) : nullptr;
}

void FormActionsController::Initialize(PlayerForm& pawn) {
    _form = &pawn;
    _game = pawn.game();
    _archetypesByType.clear();
    FormActionsList* list = _actionArchetypes.Get();
    if (!list) {
        Engine::Log::Warning(GetName() + ": no form actions list; the pawn has no actions");
        return;
    }
    for (const auto& entry : list->actions) {
        FormAction* archetype = entry.Get();
        if (!archetype) continue;
        const std::type_index type(typeid(*archetype));
        if (!_archetypesByType.emplace(type, archetype).second)
            throw FormActionsSetupError(GetName() + ": two archetypes of type <" + TypeName(type) +
                                        "> in the form actions list");
        archetype->Initialize();
    }
}

void FormActionsController::SelectAndRunAction() {
    PlayerForm* pawn = _form.Get();
    FormAction* best =
        (pawn && FormAction::seams.selectBestAction) ? FormAction::seams.selectBestAction(*pawn) : nullptr;
    if (best && RepeatsFailedStart(std::type_index(typeid(*best))))
        LogMarker("-Continued");
    else if (best)
        ChangeToAction(std::type_index(typeid(*best)), false);
    else
        ChangeToAction<FormAction_Idle>(false);
    if (pawn && FormAction::seams.afterSelection) FormAction::seams.afterSelection(*pawn);
}

bool FormActionsController::RepeatsFailedStart(std::type_index type) const {
    // A copy that ended in its start step (a pass with no receiver) did
    // nothing to redo: the policy picking it again at the decisions that
    // follow is the same attempt, not a fresh failure, mood penalty and
    // record at every turn.
    return !forceAction && _currentAction && _currentAction->endedInBegin &&
           std::type_index(typeid(*_currentAction)) == type;
}

bool FormActionsController::HasAction(std::type_index type) const {
    if (FormActionsList* list = _actionArchetypes.Get())
        for (const auto& entry : list->actions)
            if (entry.Get() && std::type_index(typeid(*entry.Get())) == type) return true;
    return false;
}

void FormActionsController::ChangeToAction(std::type_index type, bool force) {
    PlayerForm* pawn = _form.Get();
    if (!pawn)
        throw FormActionsSetupError(GetName() +
                                    ": form is null. Confirm PlayerForm has correctly initialized");
    if (forceAction && actionToForce) type = *actionToForce;

    // Only a running copy goes on: an ended one of the requested type is
    // replaced by a fresh run, or a pawn whose policy picks the same pass
    // again (or that is knocked down twice) would stand doing nothing.
    if (_currentAction && !_currentAction->isTerminated && std::type_index(typeid(*_currentAction)) == type) {
        LogMarker("-Continued");
        return;
    }
    const bool allowed =
        force || !_currentAction || _currentAction->isTerminated || _currentAction->canBeInterrupted;
    if (!allowed) {
        LogMarker("-Aborted");
        return;
    }

    FormAction* archetype = nullptr;
    if (FormActionsList* list = _actionArchetypes.Get()) {
        for (const auto& entry : list->actions) {
            if (entry.Get() && std::type_index(typeid(*entry.Get())) == type) {
                archetype = entry.Get();
                break;
            }
        }
    }
    if (!archetype) {
        Engine::Log::Warning("No action of type <" + TypeName(type) +
                             "> was included in this form's archetypes");
        return;
    }
    // A disabled archetype is reported before the run test, which would
    // otherwise refuse it silently.
    if (!archetype->isEnabled) {
        Engine::Log::Warning("Action of type <" + TypeName(type) +
                             "> requested, but it's disabled in the archetype");
        return;
    }
    if (!archetype->CanExecuteForForm(*pawn)) return;

    std::shared_ptr<FormAction> copy = MakeCopy(*archetype);
    if (!copy) return;
    if (std::shared_ptr<FormAction> previous = std::move(_currentAction)) {
        previous->Terminate();
        // Handles to the old copy read null from here on; its memory goes
        // with the last holder (its routine's frame, when it is mid-step).
        Engine::DestroyImmediate(previous.get());
    }
    _currentAction = copy;
    // The blackboard names the archetype, which the designer data owns.
    pawn->actionsBlackboard.currentAction = std::shared_ptr<FormAction>(std::shared_ptr<void>(), archetype);
    copy->Run(_game.Get(), pawn, archetype);
    pawn->actionsBlackboard.AddActionCount(copy->GetName());
}

std::shared_ptr<FormAction> FormActionsController::MakeCopy(FormAction& archetype) const {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(std::type_index(typeid(archetype)));
    if (!info || !info->makeAsset) {
        Engine::Log::Error(GetName() + ": cannot copy the unregistered action " + archetype.GetName());
        return nullptr;
    }
    std::unique_ptr<Engine::DataAsset> made = info->makeAsset();
    auto* action = dynamic_cast<FormAction*>(made.get());
    if (!action) return nullptr;
    made.release();
    std::shared_ptr<FormAction> copy(action);
    // As designer data is copied, through the field table: the copy starts
    // with exactly the archetype's designer values and none of its run state.
    Engine::WriteContext write;
    Engine::ReadContext read;
    const void* from = info->fromObject(&archetype);
    void* to = info->fromObject(copy.get());
    if (!HasUniqueFieldNames(*info->fields)) {
        info->fields->ReadInto(to, info->fields->WriteFrom(from, write), read);
    } else if (const DesignerCopy typed = FindDesignerCopy(std::type_index(typeid(archetype)))) {
        // The kind's own copy, to the same result without JSON for plain values.
        typed(archetype, *copy);
    } else {
        // Each field through its own JSON value: the same values as a whole
        // object written and read back, without building that object.
        for (const Engine::FieldTableBase::FieldEntry& field : info->fields->Fields())
            field.read(to, field.write(from, write), read);
    }
    copy->SetName(archetype.GetName());
    copy->_self = copy;
    return copy;
}

void FormActionsController::Tick() {
    if (!_currentAction || !_currentAction->isTerminated) return;
    if (PlayerForm* pawn = _form.Get(); pawn && FormAction::seams.markAgentsToDecide)
        FormAction::seams.markAgentsToDecide(*pawn);
}

void FormActionsController::Terminate() {
    if (_currentAction) _currentAction->Terminate();
}

bool FormActionsController::CanBeInterrupted() const {
    return !_currentAction || _currentAction->canBeInterrupted;
}
bool FormActionsController::CanCatchTheBall() const {
    return !_currentAction || _currentAction->canCatchTheBall;
}
bool FormActionsController::CanBeKnockedDown() const {
    return !_currentAction || _currentAction->canBeKnockedDown;
}

FormAction* FormActionsController::GetArchetype(std::type_index type) const {
    FormActionsList* list = _actionArchetypes.Get();
    if (!list) return nullptr;
    for (const auto& entry : list->actions)
        if (entry.Get() && std::type_index(typeid(*entry.Get())) == type) return entry.Get();
    return nullptr;
}

void FormActionsController::ForceAction(std::type_index type) {
    if (!forceAction) {
        actionToForce = type;
        forceAction = true;
    } else {
        forceAction = false;
    }
}

std::string FormActionsController::CurrentActionTypeName() const {
    return _currentAction ? Engine::TypeRegistry::NameOf(*_currentAction) : std::string();
}

void FormActionsController::LogMarker(const char* suffix) const {
    if (!ClockLogBlackboard::recording || !_currentAction) return;
    PlayerForm* pawn = _form.Get();
    if (pawn && pawn->blackboard)
        pawn->blackboard->clockClockLogData.actionsInvokedSinceLastClock.push_back(_currentAction->LogName() +
                                                                                   suffix);
}

void FormActionsController::OnDestroy() {
    // The copy's routine runs on the pawn and would outlive its controller.
    if (_currentAction) {
        _currentAction->routine().Stop();
        Engine::DestroyImmediate(_currentAction.get());
        _currentAction.reset();
    }
}

void FormActionsController::InstallPawnSeams(PlayerFormSeams& seams) {
    auto previous = seams.initializeParts;
    seams.initializeParts = [previous](PlayerForm& form, TARN::Game::TARNGame* game) {
        if (FormActionsController* controller = ControllerOf(form)) controller->Initialize(form);
        if (previous) previous(form, game);
    };
    seams.canCatchTheBall = [](PlayerForm& form) {
        FormActionsController* controller = ControllerOf(form);
        return !controller || controller->CanCatchTheBall();
    };
    seams.canBeKnockedDown = [](PlayerForm& form) {
        FormActionsController* controller = ControllerOf(form);
        return !controller || controller->CanBeKnockedDown();
    };
    seams.changeToAction = [](PlayerForm& form, ForcedFormAction action) {
        FormActionsController* controller = ControllerOf(form);
        // Without a kick-off action the point never starts and the match
        // clock never runs: that is a broken pawn, not a slow kick-off.
        if (action == ForcedFormAction::KickOff && (!controller || !controller->HasAction<FormAction_KickOff>())) {
            Engine::Log::Error(form.GetGameObject()->GetName() +
                               " has no kick-off action in its action list: the match cannot start");
            return;
        }
        if (!controller) return;
        // The pawn's own switches are not forced: a running action may refuse.
        if (action == ForcedFormAction::KickOff)
            controller->ChangeToAction<FormAction_KickOff>(false);
        else
            controller->ChangeToAction<FormAction_KnockedDown>(false);
    };
    seams.endCurrentAction = [](PlayerForm& form) {
        if (FormActionsController* controller = ControllerOf(form)) controller->Terminate();
    };
    seams.actionsTick = [](PlayerForm& form) {
        if (FormActionsController* controller = ControllerOf(form)) controller->Tick();
    };
    seams.currentActionTypeName = [](const PlayerForm& form) {
        FormActionsController* controller = ControllerOf(form);
        return controller ? controller->CurrentActionTypeName() : std::string();
    };
}

}  // namespace TARN::Player::Actions
