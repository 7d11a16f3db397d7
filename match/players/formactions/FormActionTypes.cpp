/*
 * Registers the action kinds, their conditions, the actions list and the controller through one
 * call that takes effect once. An action kind gets two entries: its type under a name in the
 * TypeRegistry, and a copier of its designer fields in the table behind FindDesignerCopy.
 * RegisterKind makes both together, so a kind listed here cannot have one without the other. A new
 * kind needs its header included here and its own line in RegisterFormActionTypes.
 */
#include "match/players/formactions/FormActionTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "match/players/formactions/FormActionCopy.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/FormActionsList.h"
#include "match/players/formactions/conditions/UtilityConditions.h"
#include "match/players/formactions/general/FormAction_ChasePlayerWithBall.h"
#include "match/players/formactions/general/FormAction_ClearBall.h"
#include "match/players/formactions/general/FormAction_Debunch.h"
#include "match/players/formactions/general/FormAction_Idle.h"
#include "match/players/formactions/general/FormAction_KickOff.h"
#include "match/players/formactions/general/FormAction_KnockedDown.h"
#include "match/players/formactions/general/FormAction_StandStill.h"
#include "match/players/formactions/general/FormAction_StandingMiniStun.h"
#include "match/players/formactions/move/FormAction_MoveCentralArea.h"
#include "match/players/formactions/move/FormAction_MoveCoverGoal.h"
#include "match/players/formactions/move/FormAction_MoveDefensive.h"
#include "match/players/formactions/move/FormAction_MoveOffensive.h"
#include "match/players/formactions/move/FormAction_MoveOffensiveArea.h"
#include "match/players/formactions/move/FormAction_MoveToDefensiveArea.h"
#include "match/players/formactions/move/FormAction_MoveToOpenSpaceNearby.h"
#include "match/players/formactions/move/FormAction_MoveToPredictedBall.h"
#include "match/players/formactions/move/FormAction_MoveWithBall.h"
#include "match/players/formactions/pass/FormAction_PassToClosest.h"
#include "match/players/formactions/pass/FormAction_PassToOffensive.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpen.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenOverhead.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOpenRicochet.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveOverhead.h"
#include "match/players/formactions/pass/FormAction_PassToOffensiveRicochet.h"
#include "match/players/formactions/pass/FormAction_PassToSafest.h"
#include "match/players/formactions/pass/FormAction_PassToSafestRicochet.h"
#include "match/players/formactions/shot/FormAction_RicochetShot.h"
#include "match/players/formactions/shot/FormAction_Shoot.h"
#include "match/players/formactions/shot/FormAction_SuperShot.h"
#include "match/players/formactions/shot/FormAction_SuperSize.h"
#include "match/players/formactions/shot/FormAction_SuperTeleport.h"
#include "match/players/formactions/shot/FormAction_Tackle.h"

namespace TARN::Player::Actions {
namespace {

// An action kind: its type and the copy of its designer fields.
template <typename T>
void RegisterKind(const char* name) {
    // The name and the type arrive separately and the compiler does not compare them, so a
    // mistyped name still builds and registers T under the wrong text.
    Engine::TypeRegistry::Register<T>(name);
    // Keyed by typeid(T), which matches the exact class alone: a class derived from T does not
    // find T's copier and needs its own entry. This line also instantiates T::DescribeFields for
    // the copier, so T must be fully defined here.
    RegisterDesignerCopy<T>();
}

}  // namespace

void RegisterFormActionTypes() {
    // The initialiser runs on the first call and later calls skip it; a call from another thread
    // meanwhile waits for it. If a registration throws, the static stays unset and the next call
    // starts again from the top. Nothing in the lambda may call RegisterFormActionTypes, as
    // re-entering a running initialiser is undefined.
    static const bool registered = [] {
        using Engine::TypeRegistry;
        // An action's _conditions list holds conditions, so this one call covers the actions and
        // what their tests are built from.
        TARN::CommonAI::Conditions::RegisterUtilityConditionTypes();
        // The list and the controller are registered by type alone; this function gives them no
        // copier.
        TypeRegistry::Register<FormActionsList>("FormActionsList");
        TypeRegistry::Register<FormActionsController>("FormActionsController");
        // For the copiers the order of these lines does not matter, since each kind writes under
        // its own typeid.
        RegisterKind<FormAction_ChasePlayerWithBall>("FormAction_ChasePlayerWithBall");
        RegisterKind<FormAction_ClearBall>("FormAction_ClearBall");
        RegisterKind<FormAction_Debunch>("FormAction_Debunch");
        RegisterKind<FormAction_Idle>("FormAction_Idle");
        RegisterKind<FormAction_KickOff>("FormAction_KickOff");
        RegisterKind<FormAction_KnockedDown>("FormAction_KnockedDown");
        RegisterKind<FormAction_StandStill>("FormAction_StandStill");
        RegisterKind<FormAction_StandingMiniStun>("FormAction_StandingMiniStun");
        RegisterKind<FormAction_MoveCentralArea>("FormAction_MoveCentralArea");
        RegisterKind<FormAction_MoveCoverGoal>("FormAction_MoveCoverGoal");
        RegisterKind<FormAction_MoveDefensive>("FormAction_MoveDefensive");
        RegisterKind<FormAction_MoveOffensive>("FormAction_MoveOffensive");
        RegisterKind<FormAction_MoveOffensiveArea>("FormAction_MoveOffensiveArea");
        RegisterKind<FormAction_MoveToDefensiveArea>("FormAction_MoveToDefensiveArea");
        RegisterKind<FormAction_MoveToOpenSpaceNearby>("FormAction_MoveToOpenSpaceNearby");
        RegisterKind<FormAction_MoveToPredictedBall>("FormAction_MoveToPredictedBall");
        RegisterKind<FormAction_MoveWithBall>("FormAction_MoveWithBall");
        RegisterKind<FormAction_PassToClosest>("FormAction_PassToClosest");
        // A variant is a kind of its own: FormAction_PassToOffensive, its Overhead and its
        // Ricochet have three typeids and so three separate copiers.
        RegisterKind<FormAction_PassToOffensive>("FormAction_PassToOffensive");
        RegisterKind<FormAction_PassToOffensiveOpen>("FormAction_PassToOffensiveOpen");
        RegisterKind<FormAction_PassToOffensiveOpenOverhead>(
            "FormAction_PassToOffensiveOpenOverhead");
        RegisterKind<FormAction_PassToOffensiveOpenRicochet>(
            "FormAction_PassToOffensiveOpenRicochet");
        RegisterKind<FormAction_PassToOffensiveOverhead>("FormAction_PassToOffensiveOverhead");
        RegisterKind<FormAction_PassToOffensiveRicochet>("FormAction_PassToOffensiveRicochet");
        RegisterKind<FormAction_PassToSafest>("FormAction_PassToSafest");
        RegisterKind<FormAction_PassToSafestRicochet>("FormAction_PassToSafestRicochet");
        RegisterKind<FormAction_RicochetShot>("FormAction_RicochetShot");
        RegisterKind<FormAction_Shoot>("FormAction_Shoot");
        RegisterKind<FormAction_SuperShot>("FormAction_SuperShot");
        RegisterKind<FormAction_SuperSize>("FormAction_SuperSize");
        RegisterKind<FormAction_SuperTeleport>("FormAction_SuperTeleport");
        RegisterKind<FormAction_Tackle>("FormAction_Tackle");
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace TARN::Player::Actions
