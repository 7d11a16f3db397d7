/*
 * Resolves one rig's clips by name and wraps twelve of them as actions that are looked up by ID.
 * The constructor runs Reset, which builds the embedded actions afresh; ApplyActionSettings copies
 * tuning from another map onto them, so it has to be repeated after a later Reset. Custom actions
 * live in a list that several maps may share, and OnCustomActionsChanged numbers them behind the
 * embedded ones.
 */
#include "characters/animator/VidAdurMotionMap.h"

#include <stdexcept>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/base/CharacterAnimatorBase.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"

namespace Corvane::Characters::DudAzezi {

using Corvane::Character::DudAzezi::ActionPlayMode;

VidAdurMotionMap::VidAdurMotionMap(Corvane::Character::CharacterAnimatorBase* animator)
    : _animator(animator) {
    CustomActions = std::make_shared<std::vector<std::shared_ptr<CustomActionMotion>>>();
    if (!animator) throw std::invalid_argument("Cannot instantiate an VidAdurMotionMap with null animator");
    Reset();
}

void VidAdurMotionMap::Reset() {
    Corvane::Character::CharacterAnimatorBase* animator = _animator.Get();
    if (!animator) throw std::invalid_argument("Cannot reset an VidAdurMotionMap with null animator");
    const auto clip = [animator](const char* name) {
        // The clip search matches name endings, so the prefix with its bar anchors the match: a
        // clip "Character_Rig|FastRun" ends with "Run" but not with "Character_Rig|Run".
        return TARN::DudAzezi::VidAdurAnimator::ResolveClip(*animator, std::string("Character_Rig|") + name);
    };
    Idle_01 = clip("Idle_01");
    Idle_02 = clip("Idle_02");
    Idle_03 = clip("Idle_03");
    IdleExhasted = clip("IdleExhasted");
    IdlePuffed = clip("IdlePuffed");
    Walk = clip("Walk");
    WalkLeft = clip("WalkLeft");
    WalkRight = clip("WalkRight");
    Run = clip("Run");
    RunLeft = clip("RunLeft");
    RunRight = clip("RunRight");
    RotateLeft = clip("WalkOnSpotLeft");
    RotateRight = clip("WalkOnSpotRight");
    StrafeLeft = clip("WalkStrafeLeft");
    StrafeRight = clip("WalkStrafeRight");
    StrafeLeftFast = clip("RunStrafeLeft");
    StrafeRightFast = clip("RunStrafeRight");

    const auto action = [&](int id, const char* name) {
        return std::make_shared<ActionMotion>(id, clip(name), animator, ActionPlayMode::Additive, 1.0f);
    };
    Dizzy = action(1, "Dizzy");
    Jump = action(2, "IdleJump");
    Crouch = action(3, "IdleCrouch");
    Pass = action(4, "Pass");
    Charging = action(5, "Charging");
    Stealing = action(6, "Stealing");
    Blocking = action(7, "Blocking");
    Tackle = action(8, "Tackle");
    Shoot = action(9, "Shoot");
    PowerUp = action(10, "PowerUp");
    Celebrate = action(11, "Celebrate");
    Sad = action(12, "Sad");
    // OnCustomActionsChanged counts on from this list's size, so the list must hold all twelve for
    // custom IDs to start at 13.
    EmbeddedActions = {Dizzy,    Jump,   Crouch, Pass,    Charging,  Stealing,
                       Blocking, Tackle, Shoot,  PowerUp, Celebrate, Sad};
    if (!CustomActions) CustomActions = std::make_shared<std::vector<std::shared_ptr<CustomActionMotion>>>();
}

std::shared_ptr<ActionMotionBase> VidAdurMotionMap::GetActionMotion(int id) const {
    // Embedded actions are searched first, so a custom action with an ID from 1 to 12 would not be
    // found.
    for (const auto& action : EmbeddedActions)
        if (action && action->ID == id) return action;
    if (CustomActions)
        for (const auto& action : *CustomActions)
            if (action && action->ID == id) return action;
    const Corvane::Character::CharacterAnimatorBase* animator = _animator.Get();
    throw std::out_of_range("No Action with ID " + std::to_string(id) + " defined on " +
                            (animator ? animator->ToString() : std::string("null")));
}

void VidAdurMotionMap::ApplyActionSettings(const VidAdurMotionMap& source) {
    // Only the pointer is copied, so an action added through either map afterwards appears in
    // both. It is taken before the checks below and stays replaced even when one of them throws.
    CustomActions = source.CustomActions;
    std::string parentName = "null";
    if (const auto* animator = _animator.Get()) {
        const Engine::Transform* parent = animator->GetTransform()->GetParent();
        parentName = parent ? parent->GetGameObject()->GetName() : animator->GetGameObject()->GetName();
    }
    for (const auto& from : source.EmbeddedActions) {
        if (!from) continue;
        std::shared_ptr<ActionMotion> to;
        for (const auto& action : EmbeddedActions)
            if (action && action->ID == from->ID) to = action;
        const std::string what = "Action with ID " + std::to_string(from->ID);
        if (!to) throw std::runtime_error(what + " not defined on " + parentName);
        if (!to->Clip()) throw std::runtime_error(what + " is null on " + parentName);
        // The clip is left alone, so the target goes on playing its own rig's animation with the
        // source's tuning.
        to->mode = from->mode;
        to->blendWeight = from->blendWeight;
        to->speedModifier = from->speedModifier;
        to->normalizedTime = from->normalizedTime;
    }
}

void VidAdurMotionMap::CreateAction() {
    if (!CustomActions) CustomActions = std::make_shared<std::vector<std::shared_ptr<CustomActionMotion>>>();
    // ID 0 is provisional; the renumbering at the end replaces it, with 13 for the first custom
    // action.
    auto action = std::make_shared<CustomActionMotion>(0);
    action->_animator = _animator;
    action->speedModifier = 1.0f;
    action->blendWeight = 0.5f;
    CustomActions->push_back(std::move(action));
    OnCustomActionsChanged();
}

// Renumbers the whole list by position; an empty entry uses up no number. With twelve embedded
// actions, three custom ones get 13, 14 and 15. Take out the first and the next call turns 14 into
// 13, so an ID stored elsewhere may then name another motion.
void VidAdurMotionMap::OnCustomActionsChanged() {
    if (!CustomActions) return;
    int id = static_cast<int>(EmbeddedActions.size()) + 1;
    for (const auto& action : *CustomActions)
        if (action) action->ID = id++;
}

std::vector<std::string> VidAdurMotionMap::GetAnimationClips() const {
    std::vector<std::string> names;
    if (const auto* animator = _animator.Get())
        for (const auto& clip : animator->Clips)
            if (clip) names.push_back(clip->GetName());
    return names;
}

}  // namespace Corvane::Characters::DudAzezi
