#pragma once
// The animator of every VurAvur. Each frame it reads its controller's
// InputState and cross-fades layer 0 to the locomotion clip of the current
// movement (idle, walk, run, turn on the spot, strafe, tired idles), and
// plays on layer 1 the action asked for (jump, crouch, or the motion whose ID
// stands in actionIndex). It also plays the random idles, celebrations and
// tantrums the match and the 3D views ask for.
//
// Playback is the engine Animator on the same object (added when missing);
// the rig's clips come from the generated clip file unless the template
// filled Clips. When the engine animator has no skeleton yet it is bound to
// the clip file's skeleton: to the bone objects below, or to a pose buffer
// when the rig has none.
//
// Two faults are handled instead of left to stall the character: an action
// whose clip the rig lacks ends at once (its end would never come, and an
// InPlace action would keep the input off for good), and an actionIndex that
// names no motion is logged once per ID and cleared.
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "characters/animator/ActionMotionBase.h"
#include "characters/animator/VidAdurMotionMap.h"
#include "characters/base/CharacterAnimatorBase.h"
#include "characters/base/CharacterControllerBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneMask.h"

namespace TARN::DudAzezi {

struct ClipSet;

class VidAdurAnimator : public Corvane::Character::CharacterAnimatorBase {
public:
    using ActionMotionBase = Corvane::Character::DudAzezi::ActionMotionBase;
    using CustomActionMotion = Corvane::Character::DudAzezi::CustomActionMotion;
    using ActionPlayMode = Corvane::Character::DudAzezi::ActionPlayMode;
    using ClipPtr = Corvane::Character::DudAzezi::ClipPtr;
    using VidAdurMotionMap = Corvane::Characters::DudAzezi::VidAdurMotionMap;

    enum class AnimationLayer { Locomotion = 0, Action = 1 };
    static constexpr int LOCOMOTION_LAYER = 0;
    static constexpr int ACTION_LAYER = 1;
    static constexpr const char* IDLE_PREFIX = "Character_Rig|Idle_";
    static constexpr const char* CELEBRATE_PREFIX = "Character_Rig|Celebrate_";
    static constexpr const char* TANTRUM_PREFIX = "Character_Rig|Tantrum_";
    static constexpr int IDLE_COUNT = 10;
    static constexpr int CELEBRATION_COUNT = 22;
    static constexpr int TANTRUM_COUNT = 4;

    ClipPtr _defaultIdleAnimation;                    // the current random idle; may be none
    float _locomotionSpeed = 1.0f;                    // speed of layer 0
    float _actionSpeed = 1.0f;                        // speed of layer 1
    Engine::BoneMask _actionLayerMask;                // bones layer 1 drives; empty: all
    std::shared_ptr<ActionMotionBase> _activeAction;  // playing now; none between actions
    Engine::Ref<Engine::Animator> _animancer;
    std::shared_ptr<VidAdurMotionMap> Motions;  // made by Reset at creation when none is set
    ClipPtr _debugAnimationClip;

    // --- clips ---
    // Replaces the rig's clips (Clips and the playable copies behind them).
    void SetClips(const std::vector<ClipPtr>& clips);
    // The first clip whose name ends with `name`, or null.
    ClipPtr FindClip(std::string_view name) const;
    // The same for any animator: a VidAdurAnimator's own clips, else the
    // generated clip whose object the base's GetClip answers.
    static ClipPtr ResolveClip(const CharacterAnimatorBase& animator, std::string_view name);

    // --- actions ---
    void PlayAction(std::shared_ptr<ActionMotionBase> action) override;
    // Throws std::out_of_range for an ID the map lacks.
    void PlayAction(int id);
    std::shared_ptr<ActionMotionBase> GetActionMotion(int id) const;
    ClipPtr GetActionClip(int id) const;

    void PlayRandomIdleClip();
    void PlayRandomCelebration();
    void PlayRandomTantrum();
    void StopAllClips();

    // --- playback ---
    Engine::AnimationState* PlayLocomotionClip(const ClipPtr& clip, std::function<void()> onComplete = {});
    void PlayActionClip(const ClipPtr& clip, float normalizedTime, float layerWeight,
                        std::function<void()> onComplete);
    Engine::AnimationState* PlayClip(const ClipPtr& clip, int layer, float weight,
                                     std::function<void()> onComplete);

    ClipPtr GetClipForCurrentState();
    ClipPtr GetIdleClip() const;
    void SetRandomIdleClip();
    std::shared_ptr<CustomActionMotion> GetRandomCelebrationMotion() const;
    std::shared_ptr<CustomActionMotion> GetRandomTantrumMotion() const;

    // --- designer buttons ---
    void PlayDebugClip();
    void DoPlayRandomCelebration() { PlayRandomCelebration(); }
    void DoCacheMotions();
    void ApplyCache();
    bool MotionCacheExists() const;

    static void DescribeFields(auto& t) {
        CharacterAnimatorBase::DescribeFields(t);
        t.Field("_locomotionSpeed", &VidAdurAnimator::_locomotionSpeed)
            .Field("_actionSpeed", &VidAdurAnimator::_actionSpeed)
            .Field("_actionLayerMask", &VidAdurAnimator::_actionLayerMask);
    }

protected:
    void InitializeDependencies() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateAnimationSpeed();
    void AnimateMovement();
    void AnimateActions();
    void EndAction();
    std::shared_ptr<CustomActionMotion> RandomMotion(const char* prefix, int count) const;
    std::string ParentName() const;
    void BindSkeleton(const ClipSet& clips);

    std::vector<ClipPtr> _clipStore;  // keeps the clips behind the weak Clips list alive
    std::set<int> _reportedUnknownActions;
};

}  // namespace TARN::DudAzezi
