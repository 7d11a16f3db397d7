/*
 * Chooses and plays a character's clips each frame on two layers, locomotion and actions. OnUpdate
 * checks the controller, its inputState and its Settings, then sets _locomotionSpeed, picks and
 * plays the locomotion clip, and last starts a requested action. _activeAction links the layers:
 * while an action that is not Additive is active, locomotion clips are held back, and EndAction
 * lifts that and turns the controller's input on again. Idle clips and the random motions are
 * found by name in _clipStore, so InitializeDependencies has to fill it before they are looked up.
 */
#include "characters/animator/VidAdurAnimator.h"

#include <cstdio>
#include <stdexcept>

#include "characters/animator/ClipLibrary.h"
#include "characters/base/CharacterControllerBase.h"
#include "characters/base/InputState.h"
#include "characters/controllers/VidAdurCharacterController.h"
#include "core/callbacks/CallbackManager.h"
#include "core/util/MathUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::DudAzezi {

namespace {

using Corvane::CharacterInput::DiscreteMovement;
using Corvane::Settings::LateralMoveType;
using Corvane::Settings::MovementType;
using QEL::Core::Util::MathUtil;

// Compared with a squared length, so it stands for a move vector 0.00001 long.
constexpr float kMinSqrMove = 1e-10f;
constexpr float kIdleSpeed = 0.1f;

bool HasChildNamed(const Engine::Transform& t, std::string_view name) {
    for (std::size_t i = 0; i < t.GetChildCount(); ++i) {
        const Engine::Transform* child = t.GetChild(i);
        if (child->GetGameObject()->GetName() == name || HasChildNamed(*child, name)) return true;
    }
    return false;
}

std::string Numbered(const char* prefix, int n) {
    // Pads to two digits: 3 becomes 03 and 12 stays 12. Clip names must be padded the same way,
    // since callers compare them exactly.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return std::string(prefix) + digits;
}

}  // namespace

// --- clips ---

void VidAdurAnimator::SetClips(const std::vector<ClipPtr>& clips) {
    // The store keeps the clips alive, while Clips holds handles to the same objects, so both are
    // replaced together.
    _clipStore = clips;
    Clips.clear();
    for (const ClipPtr& clip : _clipStore) Clips.emplace_back(const_cast<Engine::AnimationClip*>(clip.get()));
}

// Matches the end of the name, unlike ClipSet::Find, and the first hit in store order wins: asking
// for Run would also accept FastRun if that came earlier. Null entries are skipped.
VidAdurAnimator::ClipPtr VidAdurAnimator::FindClip(std::string_view name) const {
    for (const ClipPtr& clip : _clipStore)
        if (clip && clip->GetName().ends_with(name)) return clip;
    return nullptr;
}

// Gives back an owning pointer for any kind of animator. A VidAdurAnimator searches its own store;
// for others GetClip yields only an object pointer, so the matching shared_ptr is looked up by
// address in the default rig's set. A clip from elsewhere gives null.
VidAdurAnimator::ClipPtr VidAdurAnimator::ResolveClip(const CharacterAnimatorBase& animator,
                                                      std::string_view name) {
    if (const auto* own = dynamic_cast<const VidAdurAnimator*>(&animator)) return own->FindClip(name);
    const Engine::Object* object = animator.GetClip(name);
    if (!object) return nullptr;
    for (const ClipPtr& clip : ClipLibrary::Load().clips)
        if (clip.get() == object) return clip;
    return nullptr;
}

void VidAdurAnimator::BindSkeleton(const ClipSet& clips) {
    Engine::Animator* animator = _animancer.Get();
    if (!animator || animator->GetSkeleton() || !clips.skeleton) return;
    const Engine::Skeleton& skeleton = *clips.skeleton;
    // The root motion bone serves as a sample: if a descendant carries its name, the rig is taken
    // to exist as transforms and the animator is bound to those, otherwise to a pose buffer.
    const std::string& probe = skeleton.GetBone(skeleton.GetRootMotionBone()).name;
    const bool hasBones = HasChildNamed(*GetTransform(), probe);
    animator->SetSkeleton(
        clips.skeleton, hasBones ? Engine::AnimatorBinding::Transforms : Engine::AnimatorBinding::PoseBuffer);
}

// --- lifecycle ---

void VidAdurAnimator::InitializeDependencies() {
    CharacterAnimatorBase::InitializeDependencies();
    Engine::GameObject* go = GetGameObject();
    Engine::Animator* engineAnimator = go->GetComponent<Engine::Animator>();
    if (!engineAnimator) engineAnimator = go->AddComponent<Engine::Animator>();
    _animancer = engineAnimator;
    Animator = engineAnimator;

    // A store filled through SetClips before this point skips both the default rig and the
    // skeleton binding.
    if (_clipStore.empty()) {
        const ClipSet& generated = ClipLibrary::Load();
        if (Clips.empty())
            SetClips(generated.clips);
        else  // a template's list: keep it, and the generated clips it names
            for (const auto& ref : Clips)
                for (const ClipPtr& clip : generated.clips)
                    if (clip.get() == ref.Get()) _clipStore.push_back(clip);
        BindSkeleton(generated);
    }
    engineAnimator->SetLayerMask(ACTION_LAYER, _actionLayerMask);
    engineAnimator->SetLayerAdditive(ACTION_LAYER, false);
    // Made after the store is filled, because the map is given this animator to work with; a map
    // that is already assigned stays.
    if (!Motions) Motions = std::make_shared<VidAdurMotionMap>(this);
    SetRandomIdleClip();
    Engine::Transform* t = GetTransform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void VidAdurAnimator::OnStart() {
    CharacterAnimatorBase::OnStart();
    // One interval per animator, so a crowd of VurAvur do not change idles in step.
    const float interval = MathUtil::GetRandomNumber(1.5f, 2.0f);
    QEL::Core::Callbacks::CallbackManager::Add(
        this, interval, QEL::Core::Callbacks::Action::Bind(this, &VidAdurAnimator::SetRandomIdleClip));
}

void VidAdurAnimator::OnUpdate() {
    CharacterAnimatorBase::OnUpdate();
    Corvane::Character::CharacterControllerBase* controller = Controller.Get();
    if (!controller) throw std::runtime_error("Controller is null on " + GetGameObject()->GetName());
    if (!controller->inputState) throw std::runtime_error("Controller.inputState is null");
    if (!controller->Settings) throw std::runtime_error("Controller.Settings is null");
    // When strafing in Arcade mode the model's local rotation is reset each frame, so it faces the
    // way its parent does.
    if (controller->movementType == MovementType::Arcade &&
        controller->lateralMoveType == LateralMoveType::Strafe)
        GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Speed comes before movement, as AnimateMovement hands _locomotionSpeed to the layer; in the
    // other order each change would show a frame late.
    UpdateAnimationSpeed();
    AnimateMovement();
    AnimateActions();
}

// --- locomotion ---

void VidAdurAnimator::UpdateAnimationSpeed() {
    Corvane::Character::CharacterControllerBase& controller = *Controller.Get();
    const Corvane::Character::InputState& input = *controller.inputState;
    const float s = controller.GetMovementSpeed();
    const float m = controller.Settings->animationSpeedMultiplier;
    // The animator as a whole stays at 1; pace is set per layer, so locomotion and actions can run
    // at different speeds.
    if (Engine::Animator* animator = _animancer.Get()) animator->SetSpeed(1.0f);
    switch (controller.movementType) {
        case MovementType::Arcade: {
            float value = 1.0f;
            switch (input.discreteMovement) {
                case DiscreteMovement::Forward:
                case DiscreteMovement::Right:
                case DiscreteMovement::Left:
                case DiscreteMovement::ForwardLeft:
                case DiscreteMovement::ForwardRight:
                    // With a speed of 2 and a multiplier of 0.5 the clip plays at 1.0. The
                    // backward cases below turn that into -1.0, which runs the same clip in
                    // reverse, unless the character turns to face its direction.
                    value = s * m;
                    break;
                case DiscreteMovement::Back:
                case DiscreteMovement::BackLeft:
                case DiscreteMovement::BackRight:
                    // Turning to face the way it goes, a character walks forwards.
                    value = (controller.lateralMoveType == LateralMoveType::RotateInDirection ? s : -s) * m;
                    break;
                case DiscreteMovement::Idle:
                case DiscreteMovement::RotateLeft:
                case DiscreteMovement::RotateRight:
                    value = 1.0f;
                    break;
                default:
                    throw std::out_of_range("discreteMovement");
            }
            _locomotionSpeed = value;
            break;
        }
        case MovementType::MoveRotate:
            if (input.lateralMovement > 0.0f)
                _locomotionSpeed = s * m;
            else if (input.lateralMovement < 0.0f)
                _locomotionSpeed = -s * m;
            else
                _locomotionSpeed = 1.0f;
            break;
        case MovementType::Directional: {
            // z decides the sign before x is looked at: move (1, 0, -1) plays at -s * m, while (1,
            // 0, 0) plays at s * m when strafing and at 1 otherwise.
            const glm::vec3& move = input.move;
            const float sqr = move.x * move.x + move.y * move.y + move.z * move.z;
            if (sqr < kMinSqrMove)
                _locomotionSpeed = 1.0f;
            else if (move.z > 0.0f)
                _locomotionSpeed = s * m;
            else if (move.z < 0.0f)
                _locomotionSpeed = -s * m;
            else if (move.x != 0.0f)
                _locomotionSpeed = controller.lateralMoveType == LateralMoveType::Strafe ? s * m : 1.0f;
            else
                _locomotionSpeed *= m;
            break;
        }
        case MovementType::Custom:
            _locomotionSpeed = m;
            break;
        default:
            throw std::out_of_range("movementType");
    }
}

VidAdurAnimator::ClipPtr VidAdurAnimator::GetClipForCurrentState() {
    Corvane::Character::CharacterControllerBase& controller = *Controller.Get();
    const Corvane::Character::InputState& input = *controller.inputState;
    const VidAdurMotionMap& map = *Motions;
    const bool running = input.isRunning;
    // Judged before any input, so a character slower than 0.1 idles even while the input asks it
    // to move or turn.
    if (controller.GetMovementSpeed() < kIdleSpeed) return GetIdleClip();
    switch (controller.movementType) {
        case MovementType::Arcade:
            switch (input.discreteMovement) {
                case DiscreteMovement::Idle:
                    return GetIdleClip();
                case DiscreteMovement::Forward:
                case DiscreteMovement::Back:
                    return running ? map.Run : map.Walk;
                case DiscreteMovement::Left:
                case DiscreteMovement::ForwardLeft:
                case DiscreteMovement::BackLeft:
                case DiscreteMovement::RotateLeft:
                    return running ? map.RunLeft : map.WalkLeft;
                case DiscreteMovement::Right:
                case DiscreteMovement::ForwardRight:
                case DiscreteMovement::BackRight:
                case DiscreteMovement::RotateRight:
                    return running ? map.RunRight : map.WalkRight;
                default:
                    throw std::out_of_range("discreteMovement");
            }
        case MovementType::MoveRotate:
            // No forward or backward input leaves turning or strafing alone: the sign of rotation
            // picks the side, negative for left, and lateralMoveType picks rotate or strafe clips.
            if (input.lateralMovement == 0.0f) {
                if (input.rotation == 0.0f) return GetIdleClip();
                const bool left = input.rotation < 0.0f;
                if (controller.lateralMoveType == LateralMoveType::RotateInDirection)
                    return left ? map.RotateLeft : map.RotateRight;
                if (running) return left ? map.StrafeLeftFast : map.StrafeRightFast;
                return left ? map.StrafeLeft : map.StrafeRight;
            }
            if (input.rotation == 0.0f) return running ? map.Run : map.Walk;
            if (input.rotation < 0.0f) return running ? map.RunLeft : map.WalkLeft;
            return running ? map.RunRight : map.WalkRight;
        case MovementType::Directional: {
            const glm::vec3& move = input.move;
            if (move.x * move.x + move.y * move.y + move.z * move.z < kMinSqrMove) return GetIdleClip();
            if (move.x == 0.0f) return running ? map.Run : map.Walk;
            if (move.z != 0.0f) {
                if (move.x > 0.0f) return running ? map.RunRight : map.WalkRight;
                return running ? map.RunLeft : map.WalkLeft;
            }
            if (controller.lateralMoveType == LateralMoveType::RotateInDirection)
                return move.x < 0.0f ? map.RotateLeft : map.RotateRight;
            return move.x < 0.0f ? map.StrafeLeft : map.StrafeRight;
        }
        case MovementType::Custom:
            return GetIdleClip();
        default:
            throw std::out_of_range("movementType");
    }
}

void VidAdurAnimator::AnimateMovement() {
    const ClipPtr clip = GetClipForCurrentState();
    if (clip == Motions->Idle_01) _locomotionSpeed = 1.0f;
    PlayLocomotionClip(clip);
}

VidAdurAnimator::ClipPtr VidAdurAnimator::GetIdleClip() const {
    const auto* controller = dynamic_cast<const VidAdurCharacterController*>(Controller.Get());
    // The higher limit is tested first, because 0.9 passes both tests: 0.9 gives IdleExhasted, 0.7
    // IdlePuffed, and 0.6 or less the current random idle. A controller of another type fails the
    // cast and goes straight to the random idle.
    if (controller && controller->State.FatigueEnabled) {
        if (controller->State.Fatigue > 0.8f) return Motions->IdleExhasted;
        if (controller->State.Fatigue > 0.6f) return Motions->IdlePuffed;
    }
    return _defaultIdleAnimation;
}

void VidAdurAnimator::SetRandomIdleClip() {
    const int n = MathUtil::GetRandomNumber(1, IDLE_COUNT);
    const std::string name = Numbered(IDLE_PREFIX, n);
    // Cleared before the search, so a name missing from the store leaves null rather than the
    // previous idle.
    _defaultIdleAnimation = nullptr;
    for (const ClipPtr& clip : _clipStore)
        if (clip && clip->GetName() == name) {
            _defaultIdleAnimation = clip;
            break;
        }
}

// --- actions ---

void VidAdurAnimator::AnimateActions() {
    Corvane::Character::InputState& input = *Controller->inputState;
    // One request is served per frame, jump before crouch before actionIndex. The requests that
    // lose are not cleared here, so they can still be served on a later frame.
    if (input.jump) {
        PlayAction(std::static_pointer_cast<ActionMotionBase>(Motions->Jump));
        input.jump = false;
    } else if (input.crouch) {
        PlayAction(std::static_pointer_cast<ActionMotionBase>(Motions->Crouch));
        input.crouch = false;
    } else if (input.actionIndex >= 1) {
        const int id = input.actionIndex;
        // Cleared whatever happens: an ID the map lacks would otherwise fail again every frame.
        input.actionIndex = 0;
        try {
            PlayAction(id);
        } catch (const std::out_of_range& e) {
            // insert reports whether the ID is new, so each unknown ID is logged once per animator
            // however often it is requested.
            if (_reportedUnknownActions.insert(id).second) Engine::Log::Error(e.what());
        }
    }
}

void VidAdurAnimator::PlayAction(int id) {
    PlayAction(GetActionMotion(id));
}

std::shared_ptr<VidAdurAnimator::ActionMotionBase> VidAdurAnimator::GetActionMotion(int id) const {
    if (!Motions)
        throw std::out_of_range("No Action with ID " + std::to_string(id) + " defined on " + ToString());
    return Motions->GetActionMotion(id);
}

VidAdurAnimator::ClipPtr VidAdurAnimator::GetActionClip(int id) const {
    return GetActionMotion(id)->Clip();
}

void VidAdurAnimator::PlayAction(std::shared_ptr<ActionMotionBase> action) {
    if (!action) throw std::invalid_argument("Cannot Play null ActionMotionBase");
    // Set before any clip starts: PlayLocomotionClip reads _activeAction to hold back, and
    // PlayActionClip reads _actionSpeed for its layer.
    _activeAction = action;
    _actionSpeed = action->speedModifier;
    // Input goes off for InPlace only; the other modes turn it on, even if an earlier action had
    // switched it off.
    if (auto* controller = Controller.Get())
        controller->InputEnabled = action->mode != ActionPlayMode::InPlace;
    // Stopping comes before the new clip starts, since StopAllClips is not limited to one layer
    // and would end it too.
    if (action->mode != ActionPlayMode::Additive) StopAllClips();
    const float weight = action->mode == ActionPlayMode::Additive ? action->blendWeight : 1.0f;
    if (!action->Clip()) {
        // The end event of a clip that never plays never comes: end the action now.
        Engine::Log::Error("unable to play null clip on " + ParentName());
        EndAction();
        return;
    }
    PlayActionClip(action->Clip(), action->normalizedTime, weight, [this] { EndAction(); });
}

void VidAdurAnimator::EndAction() {
    // Clearing this lets PlayLocomotionClip play again on the next update. EndAction runs from the
    // clip's end event, and directly from PlayAction when the clip is null.
    _activeAction = nullptr;
    _actionSpeed = 1.0f;
    if (auto* controller = Controller.Get()) controller->InputEnabled = true;
}

std::shared_ptr<VidAdurAnimator::CustomActionMotion> VidAdurAnimator::RandomMotion(const char* prefix,
                                                                                   int count) const {
    const std::string name = Numbered(prefix, MathUtil::GetRandomNumber(1, count));
    ClipPtr found;
    for (const ClipPtr& clip : _clipStore)
        if (clip && clip->GetName() == name) {
            found = clip;
            break;
        }
    // A clip that was not found is passed on as null; PlayAction then logs it and ends the action
    // at once, so input is not left off.
    auto motion = std::make_shared<CustomActionMotion>(0, found);
    motion->_animator = const_cast<VidAdurAnimator*>(this);
    motion->mode = ActionPlayMode::InPlace;
    return motion;
}

std::shared_ptr<VidAdurAnimator::CustomActionMotion> VidAdurAnimator::GetRandomCelebrationMotion() const {
    return RandomMotion(CELEBRATE_PREFIX, CELEBRATION_COUNT);
}

std::shared_ptr<VidAdurAnimator::CustomActionMotion> VidAdurAnimator::GetRandomTantrumMotion() const {
    return RandomMotion(TANTRUM_PREFIX, TANTRUM_COUNT);
}

void VidAdurAnimator::PlayRandomIdleClip() {
    SetRandomIdleClip();
    // Without an idle clip the null call is made only for its log line. Its result must be
    // dropped: PlayClip returns the layer's current state for a null clip, and the code below
    // would move that state's time.
    if (!_defaultIdleAnimation) {
        PlayClip(nullptr, LOCOMOTION_LAYER, 1.0f, {});
        return;
    }
    if (Engine::AnimationState* state = PlayClip(_defaultIdleAnimation, LOCOMOTION_LAYER, 1.0f, {}))
        state->SetNormalizedTime(Engine::Random::value());
}

void VidAdurAnimator::PlayRandomCelebration() {
    // Hides locomotion during the celebration. The weight returns to 1 with the next locomotion
    // clip, which PlayLocomotionClip holds back until EndAction because the motion is InPlace.
    if (Engine::Animator* animator = _animancer.Get()) animator->SetLayerWeight(LOCOMOTION_LAYER, 0.0f);
    if (auto* controller = Controller.Get()) controller->InputEnabled = false;
    PlayAction(GetRandomCelebrationMotion());
}

void VidAdurAnimator::PlayRandomTantrum() {
    if (Engine::Animator* animator = _animancer.Get()) animator->SetLayerWeight(LOCOMOTION_LAYER, 0.0f);
    if (auto* controller = Controller.Get()) controller->InputEnabled = false;
    PlayAction(GetRandomTantrumMotion());
}

void VidAdurAnimator::StopAllClips() {
    if (Engine::Animator* animator = _animancer.Get()) animator->StopAll();
}

// --- playback ---

Engine::AnimationState* VidAdurAnimator::PlayClip(const ClipPtr& clip, int layer, float weight,
                                                  std::function<void()> onComplete) {
    Engine::Animator* animator = _animancer.Get();
    if (!animator) return nullptr;
    if (!clip) {
        Engine::Log::Error("unable to play null clip on " + ParentName());
        return animator->GetCurrentState(layer);
    }
    const auto* controller = Controller.Get();
    const float fade =
        (controller && controller->Settings) ? controller->Settings->animationTransitionTime : 0.0f;
    Engine::AnimationState* state = animator->CrossFade(clip, fade, layer);
    animator->SetLayerWeight(layer, weight);
    if (state && onComplete) {
        // The handles are asked again when the clip ends, after onComplete has run, since that
        // callback may have changed the animator or the state by then.
        Engine::Ref<Engine::Animator> owner = animator;
        Engine::Ref<Engine::AnimationState> self = state;
        state->onEnd = [onComplete = std::move(onComplete), owner, self] {
            onComplete();
            if (Engine::Animator* a = owner.Get(); a && self) a->Stop(self.Get());
        };
    }
    return state;
}

Engine::AnimationState* VidAdurAnimator::PlayLocomotionClip(const ClipPtr& clip,
                                                            std::function<void()> onComplete) {
    // An Additive action lets locomotion go on under it; Override and InPlace block it, and
    // callers then get null.
    if (_activeAction && _activeAction->mode != ActionPlayMode::Additive) return nullptr;
    Engine::AnimationState* state = PlayClip(clip, LOCOMOTION_LAYER, 1.0f, std::move(onComplete));
    // Set on each call that gets this far, so a speed change shows even when the clip stays the
    // same.
    if (Engine::Animator* animator = _animancer.Get())
        animator->SetLayerSpeed(LOCOMOTION_LAYER, _locomotionSpeed);
    return state;
}

void VidAdurAnimator::PlayActionClip(const ClipPtr& clip, float normalizedTime, float layerWeight,
                                     std::function<void()> onComplete) {
    Engine::AnimationState* state = PlayClip(clip, ACTION_LAYER, layerWeight, std::move(onComplete));
    if (Engine::Animator* animator = _animancer.Get()) animator->SetLayerSpeed(ACTION_LAYER, _actionSpeed);
    // A fraction of the clip, not seconds: 0.25 in a 2 second clip starts at 0.5 seconds.
    if (state) state->SetNormalizedTime(normalizedTime);
}

// --- designer buttons ---

void VidAdurAnimator::PlayDebugClip() {
    // Bypasses PlayAction, so _activeAction, _actionSpeed and the controller's input stay as they
    // are; time 0 restarts the clip when the button is pressed again.
    if (Engine::AnimationState* state = PlayClip(_debugAnimationClip, ACTION_LAYER, 1.0f, {}))
        state->SetTime(0.0f);
}

void VidAdurAnimator::DoCacheMotions() {
    // Stores the pointer, not a copy of the map: later changes to the map's contents reach the
    // cache too.
    if (auto* controller = Controller.Get(); controller && controller->Settings)
        controller->Settings->CachedMotionMap = Motions;
}

void VidAdurAnimator::ApplyCache() {
    // Has to come first, because the assignment below goes through Controller and Settings
    // unchecked.
    if (!MotionCacheExists()) {
        Engine::Log::Warning("No Cached Motion Map found");
        return;
    }
    Motions = Controller->Settings->CachedMotionMap;
}

bool VidAdurAnimator::MotionCacheExists() const {
    const auto* controller = Controller.Get();
    return controller && controller->Settings && controller->Settings->CachedMotionMap;
}

std::string VidAdurAnimator::ParentName() const {
    const Engine::Transform* parent = GetTransform()->GetParent();
    return parent ? parent->GetGameObject()->GetName() : GetGameObject()->GetName();
}

}  // namespace TARN::DudAzezi
