#pragma once
// One thing a footballer pawn can do for a while: run to a spot, pass,
// shoot, tackle, lie knocked down. Each kind is a class; each action the
// designers set up is a data asset of that class (its archetype, one file
// under Match/FormActions). An archetype is never run: the pawn's
// FormActionsController makes a fresh copy for every run, and the copy
//   Run      binds itself to the pawn and the match,
//   Begin    does its synchronous start step (it may end itself there),
//   routine  plays out CustomExecutionRoutine as one routine hosted by the
//            pawn, advancing with frames, physics steps and game time,
//   ends     when the routine finishes, when it calls Terminate itself, or
//            when the controller replaces it. OnTerminated runs exactly once.
//
// The designer flags are read from the archetype by the selection
// (isEnabled, the condition list) and from the running copy by the
// controller (canBeInterrupted, canBeKnockedDown, canCatchTheBall), which
// starts with the archetype's values and may change them while it runs.
//
// When the match event log records, a copy notes "<Name>-Started" and
// "<Name>-Ended" in the pawn's clock-log list, its asset name without the
// "FormAction_" prefix.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/Routine.h"
#include "match/players/formactions/FormActionSeams.h"
#include "match/players/formactions/UtilityCondition.h"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine
namespace TARN::BallLogic {
class Ball;
}
namespace TARN::Config {
class GameplaySettings;
}
namespace TARN::Game {
class TARNGame;
}
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::Player::Actions {

class FormAction : public Engine::DataAsset {
public:
    using UtilityCondition = TARN::CommonAI::Conditions::UtilityCondition;

    static constexpr const char* NAME_PREFIX = "FormAction_";

    // Class-wide slots for the parts of the match built elsewhere.
    static inline FormActionSeams seams;

    // --- designer-set ---
    bool isEnabled = false;         // the action may run at all (read from the archetype)
    bool canBeInterrupted = false;  // the controller may replace the running copy
    bool canBeKnockedDown = false;  // a knock-down takes effect while it runs
    bool canCatchTheBall = false;   // the pawn may take a free ball while it runs

    // --- set by the run ---
    bool isTerminated = false;          // the copy has ended
    bool endedInBegin = false;          // it ended in its start step: no routine ever ran
    Engine::Ref<FormAction> archetype;  // the asset this copy was made from; null on an archetype

    // Binds the loaded gameplay settings. Called on every archetype when a
    // pawn's controller initialises, and by Run on a copy that has none.
    void Initialize();

    // Whether the action may run for `form` now: enabled, every condition
    // holds (in list order, stopping at the first false), and the action's
    // own test agrees. Asked of archetypes.
    bool CanExecuteForForm(const PlayerForm& form) const;
    // The action's own extra test; true unless a kind overrides it.
    virtual bool CanExecuteCustom(const PlayerForm& form) const { return true; }

    // Starts this copy on `parentForm`. Only the controller calls it, on a
    // fresh copy of `archetypeAsset`.
    void Run(TARN::Game::TARNGame* game, PlayerForm* parentForm, FormAction* archetypeAsset);
    // Ends the copy: stops its routine, runs OnTerminated, logs "-Ended".
    // Safe to call any number of times; only the first call does anything.
    void Terminate();

    const std::vector<std::shared_ptr<UtilityCondition>>& conditions() const { return _conditions; }
    std::vector<std::shared_ptr<UtilityCondition>>& conditions() { return _conditions; }

    // The asset name without the "FormAction_" prefix, as the match log
    // writes it ("FormAction_PassToClosest" -> "PassToClosest").
    std::string LogName() const;
    static std::string StripPrefix(const std::string& assetName);

    // Bindings of a running copy (null on an archetype, or once gone).
    PlayerForm* parentForm() const;
    TARN::Game::TARNGame* game() const;
    TARN::BallLogic::Ball* ball() const;
    Engine::Transform* transform() const;
    Engine::Rigidbody* rigidbody() const;
    const std::shared_ptr<TARN::Config::GameplaySettings>& gameplaySettings() const {
        return _gameplaySettings;
    }
    const Engine::RoutineHandle& routine() const { return _routine; }

    static void DescribeFields(auto& t) {
        t.Field("isEnabled", &FormAction::isEnabled)
            .Field("canBeInterrupted", &FormAction::canBeInterrupted)
            .Field("canBeKnockedDown", &FormAction::canBeKnockedDown)
            .Field("canCatchTheBall", &FormAction::canCatchTheBall)
            .Field("_conditions", &FormAction::_conditions);
    }

protected:
    // The synchronous start step of the kind; it may end the copy at once
    // with Terminate, and then no routine starts.
    virtual void Begin() = 0;
    // The body of the kind, run to its end as a nested routine; the copy
    // ends when it returns. The base has nothing to do and ends at once.
    virtual Engine::Routine CustomExecutionRoutine();
    // The kind's clean-up (movement, layers, cool-downs, its log record).
    virtual void OnTerminated() {}

    // For kinds whose behaviour is not in this build yet: logs once per kind
    // that the action is not available and ends the copy at once.
    void EndAsNotAvailableYet();

    // --- steps the kinds share ---
    // Stop the pawn: it may not move and stops running.
    void StopPawn();
    // Release the pawn: it may move again.
    void ReleasePawn();
    // Face direction d: the pass direction on the blackboard, and the pawn
    // turns to it at its next physics step.
    void FaceDirection(const glm::vec3& direction);
    // Mark the receiver of a pass: it turns toward the ball for a while.
    void MarkReceiver(PlayerForm& receiver);
    // Log an action record: the event, this copy's name and the outcome.
    void LogActionRecord(const std::string& eventID, bool wasSuccessful,
                         std::vector<ActionRecordEntity> agentEntities = {});
    // A direction of length at most 1e-5 normalises to zero.
    static glm::vec3 SafeNormalize(const glm::vec3& v);
    // Appends "<LogName><suffix>" to the pawn's clock-log actions while the
    // match event log records.
    void AddClockLogMarker(const char* suffix) const;

    std::vector<std::shared_ptr<UtilityCondition>> _conditions;  // all must hold to run

private:
    // Keeps the copy alive until the routine's frame goes, so a copy the
    // controller drops from inside its own routine is never used after free.
    static Engine::Routine ExecutionRoutine(std::shared_ptr<FormAction> self);

    friend class FormActionsController;
    // The controller's shared hold of this copy, for the routine's keep-alive.
    std::weak_ptr<FormAction> _self;

    Engine::Ref<PlayerForm> _parentForm;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<TARN::Game::TARNGame> _game;
    Engine::Ref<TARN::BallLogic::Ball> _ball;
    std::shared_ptr<TARN::Config::GameplaySettings> _gameplaySettings;
    Engine::RoutineHandle _routine;
};

}  // namespace TARN::Player::Actions
