/*
 * Binds the match's visual components to the text names that templates use for them. The binding
 * has to be in place before a template that names one of these types is built. StageEffects adds
 * several of the same components directly by their C++ type, which needs no name.
 */
#include "match/vfx/VisualTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "match/cameras/CameraDirector.h"
#include "match/cameras/Camera_Abstract.h"
#include "match/cameras/CamerasSystem.h"
#include "match/cameras/TARNCameraHeightExt.h"
#include "match/cameras/TimeControl.h"
#include "match/cameras/VirtualCamera.h"
#include "match/vfx/ArenaDecorations.h"
#include "match/vfx/BallVFX.h"
#include "match/vfx/ForceFieldCollider.h"
#include "match/vfx/ForceFieldVisuals.h"
#include "match/vfx/FormVFX.h"
#include "match/vfx/PlayerAnimationEvents.h"
#include "match/vfx/MatchVisualIntro.h"
#include "match/vfx/PlayerFormSkin.h"
#include "match/vfx/SetGlobalVector.h"
#include "match/vfx/WorldScoreboard.h"

namespace TARN::Visuals {

// The strings are separate from the class names, so renaming a class leaves templates working,
// while changing a string breaks those that use it. A new component that templates should name
// needs its own line here.
void RegisterVisualTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Cameras::VirtualCamera>("VirtualCamera");
    TypeRegistry::Register<Cameras::CameraDirector>("CameraDirector");
    TypeRegistry::Register<Cameras::Camera_Auto>("Camera_Auto");
    TypeRegistry::Register<Cameras::Camera_Game>("Camera_Game");
    TypeRegistry::Register<Cameras::Camera_Strategy>("Camera_Strategy");
    TypeRegistry::Register<Cameras::TARNCameraHeightExt>("TARNCameraHeightExt");
    TypeRegistry::Register<Cameras::CamerasSystem>("CamerasSystem");
    TypeRegistry::Register<Cameras::TimeControl>("TimeControl");
    TypeRegistry::Register<ForceFieldCollider>("ForceFieldCollider");
    TypeRegistry::Register<ForceFieldVisuals>("ForceFieldVisuals");
    TypeRegistry::Register<BallVFX>("BallVFX");
    TypeRegistry::Register<WorldScoreboard>("WorldScoreboard");
    TypeRegistry::Register<RetroFutureGoalEffects>("RetroFutureGoalEffects");
    TypeRegistry::Register<ArenaPFX>("ArenaPFX");
    TypeRegistry::Register<ArenaPFXManager>("ArenaPFXManager");
    TypeRegistry::Register<FloatingElement>("FloatingElement");
    TypeRegistry::Register<LightsScaler>("LightsScaler");
    // The name leaves out the namespace, here and for the Player::Visuals types below, so short
    // names must stay unique across all namespaces registered here.
    TypeRegistry::Register<Scripts::Misc::SetGlobalVector>("SetGlobalVector");
    TypeRegistry::Register<MatchVisualIntro>("MatchVisualIntro");
    TypeRegistry::Register<PlayerFormSkin>("PlayerFormSkin");
    TypeRegistry::Register<Player::Visuals::FormVFX>("FormVFX");
    TypeRegistry::Register<Player::Visuals::PlayerAnimationEvents>("PlayerAnimationEvents");
}

}  // namespace TARN::Visuals
