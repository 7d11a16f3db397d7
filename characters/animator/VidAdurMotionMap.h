#pragma once
// The clip table of one VurAvur rig: named locomotion clips, twelve built-in
// actions with fixed IDs (1 Dizzy ... 12 Sad) and any number of
// designer-added actions numbered from 13.
#include <memory>
#include <string>
#include <vector>

#include "characters/animator/ActionMotionBase.h"
#include "engine/base/Object.h"

namespace Corvane::Character {
class CharacterAnimatorBase;
}

namespace Corvane::Characters::DudAzezi {

using Corvane::Character::DudAzezi::ActionMotion;
using Corvane::Character::DudAzezi::ActionMotionBase;
using Corvane::Character::DudAzezi::ClipPtr;
using Corvane::Character::DudAzezi::CustomActionMotion;

class VidAdurMotionMap {
public:
    static constexpr int kEmbeddedActionCount = 12;

    // Throws std::invalid_argument without an animator; then Reset().
    explicit VidAdurMotionMap(Corvane::Character::CharacterAnimatorBase* animator);

    std::vector<std::shared_ptr<ActionMotion>> EmbeddedActions;  // the twelve, in ID order
    Engine::Ref<Corvane::Character::CharacterAnimatorBase> _animator;
    ClipPtr Idle_01, Idle_02, Idle_03, IdlePuffed, IdleExhasted;
    ClipPtr Walk, WalkLeft, WalkRight, Run, RunLeft, RunRight;
    ClipPtr RotateLeft, RotateRight, StrafeLeft, StrafeRight, StrafeLeftFast, StrafeRightFast;
    std::shared_ptr<ActionMotion> Dizzy, Jump, Crouch, Pass, Charging, Stealing, Blocking, Tackle, Shoot,
        PowerUp, Celebrate, Sad;
    std::shared_ptr<std::vector<std::shared_ptr<CustomActionMotion>>>
        CustomActions;  // shared by ApplyActionSettings

    // Fills the clips and the twelve actions from the animator's clips
    // (a name the rig lacks leaves its field none); makes CustomActions when
    // there is none. Throws std::invalid_argument without an animator.
    void Reset();
    // The embedded action with that ID, else the custom one; throws
    // std::out_of_range "No Action with ID <id> defined on <animator>".
    std::shared_ptr<ActionMotionBase> GetActionMotion(int id) const;
    // Takes the source's custom actions (shared) and the play settings of its
    // embedded actions, matched by ID. Throws std::runtime_error for an ID
    // this map lacks or whose clip is none here.
    void ApplyActionSettings(const VidAdurMotionMap& source);

    // Designer operations.
    void CreateAction();
    void OnCustomActionsChanged();
    std::vector<std::string> GetAnimationClips() const;
};

}  // namespace Corvane::Characters::DudAzezi
