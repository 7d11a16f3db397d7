#pragma once
// Runs the form actions of one pawn (a component on the pawn's object). It
// holds the pawn's archetype list and at most one running copy, and decides
// whether a requested action replaces the current one:
//   - the same type as the current action, while that is still running: it
//     goes on ("-Continued"); an ended one is run afresh, except that the
//     selection picking again a copy that ended in its start step (a pass
//     with no receiver) goes on with it;
//   - otherwise the switch happens only when forced, when there is no
//     current action, or when the current one has ended or can be
//     interrupted; else nothing changes ("-Aborted");
//   - a switch runs a fresh copy of the archetype on the pawn, named like
//     the archetype, and terminates and destroys the previous copy.
// An ended copy stays current until the next switch; each physics step
// while it is, the pawn's agents are marked to decide (through
// FormAction::seams), so a new decision follows every ended action.
//
// Main thread only, inside the step that asked for the action.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/FieldTable.h"
#include "match/players/formactions/FormActionsList.h"

namespace TARN::Game {
class TARNGame;
}
namespace TARN::Player {
class PlayerForm;
struct PlayerFormSeams;
}  // namespace TARN::Player

namespace TARN::Player::Actions {

class FormAction;

// The controller was used before it was bound to its pawn.
class FormActionsSetupError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FormActionsController : public Engine::Behaviour {
public:
    static constexpr bool USE_HARDCODED_EXTENDED_ACTIONS_LOGGING = true;
    static constexpr int MAX_STEPS_HARDCODED_ACTIONS_LOGGING = 1000;

    // The controller on the pawn's object, or null; remembered per pawn
    // while the pawn's components stay as they are (LookupCache).
    static FormActionsController* Of(const PlayerForm& form);

    // Binds the pawn and its match, indexes the archetypes by type and
    // initialises each. Two archetypes of one type are a set-up error.
    void Initialize(PlayerForm& form);

    // Runs the selection's best action, or idles when it has none.
    void SelectAndRunAction();
    // Switches to the archetype of `type` under the rule in the class comment.
    // Throws FormActionsSetupError before Initialize.
    void ChangeToAction(std::type_index type, bool force);
    template <typename T>
    void ChangeToAction(bool force) {
        ChangeToAction(std::type_index(typeid(T)), force);
    }
    // Whether the pawn's action list holds an archetype of `type`.
    bool HasAction(std::type_index type) const;
    template <typename T>
    bool HasAction() const {
        return HasAction(std::type_index(typeid(T)));
    }
    // Each physics step (from the pawn's): a decision follows an ended action.
    void Tick();
    // Ends the current action (the pawn is reset).
    void Terminate();

    // True while there is no current action, else the running copy's flag.
    bool CanBeInterrupted() const;
    bool CanCatchTheBall() const;
    bool CanBeKnockedDown() const;

    // The first archetype of the list of exactly `type`; null when none.
    FormAction* GetArchetype(std::type_index type) const;
    template <typename T>
    T* GetArchetype() const {
        return static_cast<T*>(GetArchetype(std::type_index(typeid(T))));
    }

    // A toggle: when off, every later request is replaced by `type`; when on,
    // forcing stops.
    void ForceAction(std::type_index type);

    // The running (or last ended) copy; null until the first switch.
    FormAction* currentAction() const { return _currentAction.get(); }
    // The registered type name of the current copy; "" while none.
    std::string CurrentActionTypeName() const;
    PlayerForm* form() const { return _form.Get(); }
    FormActionsList* actionArchetypes() const { return _actionArchetypes.Get(); }
    void SetActionArchetypes(FormActionsList* list) { _actionArchetypes = list; }

    bool forceAction = false;
    std::optional<std::type_index> actionToForce;  // the type forced while forceAction is on

    // Fills the action slots of the pawn's seams (catching, knock-downs, the
    // forced kick-off and knock-down switches, the per-step tick, the reset,
    // the running type's name) and binds the controller when a pawn
    // initialises, keeping whatever initialisation was already there. Each
    // slot finds the controller on the pawn's object.
    static void InstallPawnSeams(PlayerFormSeams& seams);

    static void DescribeFields(auto& t) {
        t.Field("_actionArchetypes", &FormActionsController::_actionArchetypes);
    }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<FormAction> MakeCopy(FormAction& archetype) const;
    bool RepeatsFailedStart(std::type_index type) const;
    void LogMarker(const char* suffix) const;

    Engine::Ref<FormActionsList> _actionArchetypes;  // designer reference
    std::shared_ptr<FormAction> _currentAction;      // the running copy, or the last ended one
    Engine::Ref<PlayerForm> _form;
    Engine::Ref<TARN::Game::TARNGame> _game;
    std::unordered_map<std::type_index, FormAction*> _archetypesByType;
};

}  // namespace TARN::Player::Actions
