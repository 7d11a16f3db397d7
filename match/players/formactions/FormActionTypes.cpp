#include "match/players/formactions/FormActionTypes.h"

#include "engine/kernel/TypeRegistry.h"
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

void RegisterFormActionTypes() {
    static const bool registered = [] {
        using Engine::TypeRegistry;
        TARN::CommonAI::Conditions::RegisterUtilityConditionTypes();
        TypeRegistry::Register<FormActionsList>("FormActionsList");
        TypeRegistry::Register<FormActionsController>("FormActionsController");
        TypeRegistry::Register<FormAction_ChasePlayerWithBall>("FormAction_ChasePlayerWithBall");
        TypeRegistry::Register<FormAction_ClearBall>("FormAction_ClearBall");
        TypeRegistry::Register<FormAction_Debunch>("FormAction_Debunch");
        TypeRegistry::Register<FormAction_Idle>("FormAction_Idle");
        TypeRegistry::Register<FormAction_KickOff>("FormAction_KickOff");
        TypeRegistry::Register<FormAction_KnockedDown>("FormAction_KnockedDown");
        TypeRegistry::Register<FormAction_StandStill>("FormAction_StandStill");
        TypeRegistry::Register<FormAction_StandingMiniStun>("FormAction_StandingMiniStun");
        TypeRegistry::Register<FormAction_MoveCentralArea>("FormAction_MoveCentralArea");
        TypeRegistry::Register<FormAction_MoveCoverGoal>("FormAction_MoveCoverGoal");
        TypeRegistry::Register<FormAction_MoveDefensive>("FormAction_MoveDefensive");
        TypeRegistry::Register<FormAction_MoveOffensive>("FormAction_MoveOffensive");
        TypeRegistry::Register<FormAction_MoveOffensiveArea>("FormAction_MoveOffensiveArea");
        TypeRegistry::Register<FormAction_MoveToDefensiveArea>("FormAction_MoveToDefensiveArea");
        TypeRegistry::Register<FormAction_MoveToOpenSpaceNearby>("FormAction_MoveToOpenSpaceNearby");
        TypeRegistry::Register<FormAction_MoveToPredictedBall>("FormAction_MoveToPredictedBall");
        TypeRegistry::Register<FormAction_MoveWithBall>("FormAction_MoveWithBall");
        TypeRegistry::Register<FormAction_PassToClosest>("FormAction_PassToClosest");
        TypeRegistry::Register<FormAction_PassToOffensive>("FormAction_PassToOffensive");
        TypeRegistry::Register<FormAction_PassToOffensiveOpen>("FormAction_PassToOffensiveOpen");
        TypeRegistry::Register<FormAction_PassToOffensiveOpenOverhead>(
            "FormAction_PassToOffensiveOpenOverhead");
        TypeRegistry::Register<FormAction_PassToOffensiveOpenRicochet>(
            "FormAction_PassToOffensiveOpenRicochet");
        TypeRegistry::Register<FormAction_PassToOffensiveOverhead>("FormAction_PassToOffensiveOverhead");
        TypeRegistry::Register<FormAction_PassToOffensiveRicochet>("FormAction_PassToOffensiveRicochet");
        TypeRegistry::Register<FormAction_PassToSafest>("FormAction_PassToSafest");
        TypeRegistry::Register<FormAction_PassToSafestRicochet>("FormAction_PassToSafestRicochet");
        TypeRegistry::Register<FormAction_RicochetShot>("FormAction_RicochetShot");
        TypeRegistry::Register<FormAction_Shoot>("FormAction_Shoot");
        TypeRegistry::Register<FormAction_SuperShot>("FormAction_SuperShot");
        TypeRegistry::Register<FormAction_SuperSize>("FormAction_SuperSize");
        TypeRegistry::Register<FormAction_SuperTeleport>("FormAction_SuperTeleport");
        TypeRegistry::Register<FormAction_Tackle>("FormAction_Tackle");
        return true;
    }();
    (void)registered;
}

}  // namespace TARN::Player::Actions
