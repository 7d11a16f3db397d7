/*
 * Plays clips on a stack of layers and turns them into one local pose per bone, then into skin
 * matrices. SetSkeleton comes first, since Play and CrossFade refuse to work without a skeleton.
 * They create or reuse states, and Evaluate advances those, blends the layers from the base
 * upwards into _pose, copies it to the bound Transforms and only then runs callbacks. Skin
 * matrices are built on demand and cached by frame number, with _skinFrame set to -1 whenever the
 * pose or skeleton changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"

namespace Engine {
namespace {

BonePose LocalPoseOf(const Transform& t) {
    return {t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale()};
}

// Divides per axis and leaves 1, meaning no scale change, where the divisor is 0, so no infinity
// or NaN reaches a bone. For example (3, 2, 5) over (2, 0, 5) gives (1.5, 1, 1).
glm::vec3 SafeRatio(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 r(1.0f);
    for (int i = 0; i < 3; ++i)
        if (b[i] != 0.0f) r[i] = a[i] / b[i];
    return r;
}

}  // namespace

Animator::Animator() = default;

// Disable, destroy and destruction each unregister; removing an animator that is not in the list
// does nothing, so the repeats are harmless.
Animator::~Animator() {
    AnimationSystem::Unregister(this);
}

void Animator::OnEnable() {
    AnimationSystem::Register(this);
}

void Animator::OnDisable() {
    AnimationSystem::Unregister(this);
}

void Animator::OnDestroy() {
    AnimationSystem::Unregister(this);
}

// ----- binding -----

void Animator::SetSkeleton(std::shared_ptr<const Skeleton> skeleton, AnimatorBinding binding) {
    // States hold bone indices and reference poses taken from the old skeleton, so they must go
    // before it is replaced.
    StopAll();
    _skeleton = std::move(skeleton);
    _boneTransforms.clear();
    _pose.clear();
    _skinFrame = -1;
    if (!_skeleton) return;

    const std::size_t count = _skeleton->GetBoneCount();
    _pose.reserve(count);
    // Starting from the bind pose gives UpdateSkinMatrices a valid pose even before the first
    // Evaluate.
    for (const Bone& bone : _skeleton->GetBones()) _pose.push_back(bone.bindPose);
    _boneTransforms.resize(count);
    // Masks survive a change of skeleton, but their per-bone weights follow its bone order and
    // have to be resolved again.
    for (Layer& layer : _layers) layer.maskWeights = layer.mask.Resolve(*_skeleton);

    // Without Transform binding the references stay empty, so WritePose skips the bones and
    // skinning works from _pose alone.
    if (binding != AnimatorBinding::Transforms || !GetGameObject()) return;
    // First Transform of each name, depth-first from this object.
    std::unordered_map<std::string, Transform*> byName;
    for (Transform* t : GetGameObject()->GetComponentsInChildren<Transform>(true))
        byName.try_emplace(t->GetGameObject()->GetName(), t);
    std::string missing;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = _skeleton->GetBones()[i].name;
        const auto it = byName.find(name);
        if (it != byName.end())
            _boneTransforms[i] = it->second;
        else
            missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty())
        Log::Warning("Animator on " + GetGameObject()->GetName() + " found no object for bones " + missing +
                     "; they are posed without one");
}

Transform* Animator::GetBoneTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(_boneTransforms.size())) return nullptr;
    return _boneTransforms[static_cast<std::size_t>(index)].Get();
}

// ----- playback -----

Animator::Layer* Animator::LayerAt(int layer) {
    return layer >= 0 && layer < kLayerCount ? &_layers[static_cast<std::size_t>(layer)] : nullptr;
}

const Animator::Layer* Animator::LayerAt(int layer) const {
    return layer >= 0 && layer < kLayerCount ? &_layers[static_cast<std::size_t>(layer)] : nullptr;
}

// Shared gate of Play and CrossFade. The clip is tested first because the skeleton message reads
// its name.
bool Animator::CheckPlay(const std::shared_ptr<const AnimationClip>& clip, int layer) const {
    const std::string owner = GetGameObject() ? GetGameObject()->GetName() : std::string("an animator");
    if (!clip) {
        Log::Error("Animator on " + owner + " was asked to play no clip");
        return false;
    }
    if (!_skeleton) {
        Log::Error("Animator on " + owner + " has no skeleton to play " + clip->GetName() + " on");
        return false;
    }
    if (!LayerAt(layer)) {
        Log::Error("Animator on " + owner + " has no layer " + std::to_string(layer));
        return false;
    }
    return true;
}

// Matches by clip object, not by name. Play and CrossFade search here before making a state, which
// keeps a clip to one state per layer.
AnimationState* Animator::FindState(Layer& layer, const AnimationClip* clip) const {
    for (const auto& state : layer.states)
        if (state->_clip.get() == clip) return state.get();
    return nullptr;
}

// Needs a skeleton and a valid layer index, which CheckPlay has confirmed. Bone names are looked
// up once here, so sampling each frame works with plain indices. The new state has weight 0 until
// the caller fades it in.
AnimationState* Animator::MakeState(std::shared_ptr<const AnimationClip> clip, int layerIndex) {
    auto state = std::make_unique<AnimationState>(std::move(clip), layerIndex);
    const auto tracks = state->_clip->GetTracks();
    state->_trackBones.reserve(tracks.size());
    state->_reference.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const int bone = _skeleton->FindBone(tracks[i].bone);
        // A missing bone is stored as -1 rather than left out, because _trackBones and _reference
        // are indexed by track number. The blending loops skip such tracks.
        state->_trackBones.push_back(bone);
        const BonePose bind = bone >= 0 ? _skeleton->GetBone(bone).bindPose : BonePose{};
        state->_reference.push_back(tracks[i].Sample(0.0f, bind));
        if (bone >= 0 && bone == _skeleton->GetRootMotionBone())
            state->_rootMotionTrack = static_cast<int>(i);
    }
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    layer.states.push_back(std::move(state));
    // States are held by unique_ptr, so this pointer stays good when the vector grows; it dies
    // with the state.
    return layer.states.back().get();
}

// Switches at once: the other states of the layer are destroyed, including those still fading out.
// If the clip already has a state there, it is reused with its current time and speed, so playing
// it again does not rewind it.
AnimationState* Animator::Play(std::shared_ptr<const AnimationClip> clip, int layerIndex) {
    if (!CheckPlay(clip, layerIndex)) return nullptr;
    Layer& layer = *LayerAt(layerIndex);
    AnimationState* state = FindState(layer, clip.get());
    if (!state) state = MakeState(std::move(clip), layerIndex);
    std::erase_if(layer.states, [state](const auto& s) { return s.get() != state; });
    state->FadeTo(1.0f, 0.0f);
    state->onEnd = nullptr;
    layer.current = state;
    return state;
}

AnimationState* Animator::CrossFade(std::shared_ptr<const AnimationClip> clip, float duration,
                                    int layerIndex) {
    // Written as a negated test so that a NaN duration also ends up as a plain Play.
    if (!(duration > 0.0f)) return Play(std::move(clip), layerIndex);
    if (!CheckPlay(clip, layerIndex)) return nullptr;
    Layer& layer = *LayerAt(layerIndex);
    AnimationState* state = FindState(layer, clip.get());
    if (!state) state = MakeState(std::move(clip), layerIndex);
    // Fades run at 1 / duration per second, not from the current weight over the full duration.
    // With a duration of 0.5 s, a state interrupted at weight 0.4 is gone after 0.2 s, while a new
    // one needs the whole 0.5 s.
    for (const auto& other : layer.states)
        if (other.get() != state) other->FadeTo(0.0f, duration);
    state->FadeTo(1.0f, duration);
    state->onEnd = nullptr;
    layer.current = state;
    return state;
}

// Removes the state immediately, without a fade or an end callback. The pointer passed in is
// dangling afterwards.
void Animator::Stop(AnimationState* state) {
    if (!state) return;
    Layer* layer = LayerAt(state->_layer);
    if (!layer) return;
    // Must be cleared along with the state, since current is a raw pointer into the list being
    // erased from.
    if (layer->current == state) layer->current = nullptr;
    std::erase_if(layer->states, [state](const auto& s) { return s.get() == state; });
}

void Animator::Stop(int layerIndex) {
    if (Layer* layer = LayerAt(layerIndex)) {
        layer->states.clear();
        layer->current = nullptr;
    }
}

void Animator::StopAll() {
    for (int i = 0; i < kLayerCount; ++i) Stop(i);
}

// ----- layers -----

float Animator::GetLayerWeight(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Layer* l = LayerAt(layer)) l->weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerSpeed(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->speed : 0.0f;
}

void Animator::SetLayerSpeed(int layer, float speed) {
    if (Layer* l = LayerAt(layer)) l->speed = speed;
}

void Animator::SetLayerMask(int layer, BoneMask mask) {
    Layer* l = LayerAt(layer);
    if (!l) return;
    l->mask = std::move(mask);
    // Without a skeleton there are no bones to resolve against; SetSkeleton does it later from the
    // stored mask.
    l->maskWeights = _skeleton ? l->mask.Resolve(*_skeleton) : std::vector<float>{};
}

const BoneMask& Animator::GetLayerMask(int layer) const {
    // A static empty mask gives the returned reference something lasting to refer to when the
    // layer does not exist.
    static const BoneMask kNone;
    const Layer* l = LayerAt(layer);
    return l ? l->mask : kNone;
}

void Animator::SetLayerAdditive(int layer, bool additive) {
    if (layer == kBaseLayer && additive) {
        // Nothing lies below the base layer to add to.
        Log::Error("the base animation layer cannot be additive");
        return;
    }
    if (Layer* l = LayerAt(layer)) l->additive = additive;
}

bool Animator::IsLayerAdditive(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->additive;
}

// ----- state -----

AnimationState* Animator::GetCurrentState(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->current : nullptr;
}

const AnimationClip* Animator::GetCurrentClip(int layer) const {
    const AnimationState* state = GetCurrentState(layer);
    return state ? state->_clip.get() : nullptr;
}

float Animator::GetNormalizedTime(int layer) const {
    const AnimationState* state = GetCurrentState(layer);
    return state ? state->GetNormalizedTime() : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    const Layer* l = LayerAt(layer);
    if (!l) return false;
    return std::any_of(l->states.begin(), l->states.end(), [](const auto& s) { return s->IsFading(); });
}

std::vector<AnimationState*> Animator::GetStates(int layer) const {
    std::vector<AnimationState*> out;
    if (const Layer* l = LayerAt(layer))
        for (const auto& s : l->states) out.push_back(s.get());
    return out;
}

// ----- stepping -----

void Animator::RemoveFadedStates(Layer& layer) {
    // The current state stays even at weight 0, and so does one whose target is above 0, so a
    // cross-fade that has just begun is not removed before it gains weight.
    std::erase_if(layer.states, [&layer](const auto& s) {
        return s.get() != layer.current && s->_weight <= 0.0f && s->_targetWeight <= 0.0f;
    });
}

// One step: fade, advance, drop finished states, pose, then callbacks. Speeds scale clip time but
// not fades: with animator speed 2, layer speed 0.5 and state speed 3, a step of 0.1 s moves the
// clip by 0.3 s and the fade by 0.1 s.
void Animator::Evaluate(float deltaTime) {
    if (!_skeleton) return;
    bool playing = false;
    for (Layer& layer : _layers) {
        const float layerSpeed = _speed * layer.speed;
        for (const auto& state : layer.states) {
            state->UpdateFade(deltaTime);
            // Only the current state reports. Notices are queued rather than run here, because a
            // callback could change the state list during this loop.
            state->Advance(deltaTime * layerSpeed * state->_speed, state.get() == layer.current, _notices);
        }
        RemoveFadedStates(layer);
        playing = playing || !layer.states.empty();
    }
    // With nothing playing the bones are left to whoever else moves them.
    if (playing) {
        SamplePose();
        WritePose();
        // Matrices fetched earlier in this frame were built from the previous pose and must be
        // rebuilt.
        _skinFrame = -1;
    }
    Deliver();
}

// Rebuilds the pose from the bind pose on every step, so nothing accumulates between frames.
// Layers apply in index order and each one sees the result of those below it.
void Animator::SamplePose() {
    const std::size_t count = _pose.size();
    for (std::size_t b = 0; b < count; ++b) _pose[b] = _skeleton->GetBones()[b].bindPose;
    for (const Layer& layer : _layers) {
        if (layer.states.empty() || layer.weight <= 0.0f) continue;
        if (layer.additive)
            ApplyAdditiveLayer(layer);
        else
            BlendOverrideLayer(layer);
    }
}

// Averages the layer's states per bone, then blends that average over the pose from the layers
// below. A bone that no contributing state animates keeps the lower pose.
void Animator::BlendOverrideLayer(const Layer& layer) {
    const std::size_t count = _pose.size();
    _accPosition.assign(count, glm::vec3(0.0f));
    // All zeros, not the identity rotation, because this is the start of a weighted sum.
    _accRotation.assign(count, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    _accScale.assign(count, glm::vec3(0.0f));
    _accWeight.assign(count, 0.0f);
    for (const auto& state : layer.states) {
        const float w = state->_weight;
        if (w <= 0.0f) continue;
        const auto tracks = state->_clip->GetTracks();
        const bool inPlace = state->_clip->IsInPlace();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const int bone = state->_trackBones[i];
            if (bone < 0) continue;
            const auto b = static_cast<std::size_t>(bone);
            BonePose p = tracks[i].Sample(state->_time, _skeleton->GetBones()[b].bindPose);
            // Only x and z are pinned to the pose at time 0; the height still follows the clip.
            if (inPlace && static_cast<int>(i) == state->_rootMotionTrack) {
                p.position.x = state->_reference[i].position.x;
                p.position.z = state->_reference[i].position.z;
            }
            // Sum rotations on one hemisphere, or opposite signs cancel out.
            const glm::quat q = glm::dot(_pose[b].rotation, p.rotation) < 0.0f ? -p.rotation : p.rotation;
            _accPosition[b] += w * p.position;
            _accRotation[b] = _accRotation[b] + q * w;
            _accScale[b] += w * p.scale;
            _accWeight[b] += w;
        }
    }
    for (std::size_t b = 0; b < count; ++b) {
        // Dividing by the total separates the average from its strength. A lone state at weight
        // 0.25 with position x = 4 sums to 1, and 1 / 0.25 restores 4, which is then blended in at
        // a quarter. States at 0.25 and 0.75 with x = 0 and 4 average to 3 at full strength.
        const float total = _accWeight[b];
        if (total <= 0.0f) continue;
        // A bone without a resolved mask weight counts as fully included.
        const float mask = b < layer.maskWeights.size() ? layer.maskWeights[b] : 1.0f;
        const float alpha = layer.weight * mask * std::min(total, 1.0f);
        if (alpha <= 0.0f) continue;
        // Normalizing the rotation sum also removes the weight total, so unlike position and scale
        // it needs no division.
        const BonePose blended{_accPosition[b] / total, glm::normalize(_accRotation[b]),
                               _accScale[b] / total};
        _pose[b] = Blend(_pose[b], blended, alpha);
    }
}

// Adds each state's change since time 0 on top of the pose below. Unlike the override blend,
// weights are not averaged: states take effect one after another and their changes stack.
void Animator::ApplyAdditiveLayer(const Layer& layer) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    for (const auto& state : layer.states) {
        const float w = state->_weight * layer.weight;
        if (w <= 0.0f) continue;
        const auto tracks = state->_clip->GetTracks();
        const bool inPlace = state->_clip->IsInPlace();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const int bone = state->_trackBones[i];
            if (bone < 0) continue;
            const auto b = static_cast<std::size_t>(bone);
            const float alpha = w * (b < layer.maskWeights.size() ? layer.maskWeights[b] : 1.0f);
            if (alpha <= 0.0f) continue;
            const BonePose& ref = state->_reference[i];
            BonePose p = tracks[i].Sample(state->_time, _skeleton->GetBones()[b].bindPose);
            if (inPlace && static_cast<int>(i) == state->_rootMotionTrack) {
                p.position.x = ref.position.x;
                p.position.z = ref.position.z;
            }
            // The clip's motion away from its first frame, in the bone's own frame.
            const glm::quat delta = glm::inverse(ref.rotation) * p.rotation;
            BonePose& out = _pose[b];
            // With a reference of 1, a sample of 3 and alpha 0.5, position gains 1. Scale is
            // relative instead: a reference of 2 and a sample of 3 give a ratio of 1.5, so at
            // alpha 0.5 the bone is scaled by 1.25.
            out.position += alpha * (p.position - ref.position);
            out.rotation = glm::normalize(out.rotation * Slerp(identity, delta, alpha));
            out.scale *= glm::mix(glm::vec3(1.0f), SafeRatio(p.scale, ref.scale), alpha);
        }
    }
}

void Animator::WritePose() {
    for (std::size_t b = 0; b < _boneTransforms.size(); ++b) {
        Transform* t = _boneTransforms[b].Get();
        // Covers bones that never had an object as well as those whose object has since been
        // destroyed.
        if (!t) continue;
        t->SetLocalPosition(_pose[b].position);
        t->SetLocalRotation(_pose[b].rotation);
        t->SetLocalScale(_pose[b].scale);
    }
}

// Runs the queued event and end callbacks in the order they were recorded. An exception is logged
// and the remaining notices are still delivered.
void Animator::Deliver() {
    if (_notices.empty()) return;
    // A callback may play clips (destroying states), destroy this animator
    // or even step it again, so work on a copy and check liveness each time.
    std::vector<AnimationState::Notice> notices;
    // Swapping empties the member first, so a nested Evaluate records into its own list and cannot
    // deliver these notices twice.
    notices.swap(_notices);
    const Ref<Animator> self(this);
    for (const AnimationState::Notice& notice : notices) {
        if (!self) break;
        AnimationState* state = notice.state.Get();
        if (!state) continue;  // replaced by an earlier callback of this frame
        try {
            if (notice.event) {
                if (_eventListener) {
                    // Called through a copy, because the listener may replace itself or destroy
                    // this animator while it runs; onEnd is copied for the same reason.
                    const EventListener listener = _eventListener;
                    listener(*notice.event, *state);
                }
            } else if (state->onEnd) {
                const std::function<void()> onEnd = state->onEnd;
                onEnd();
            }
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // The buffer is handed back only if this animator still exists and no newer notices are
    // waiting, which the swap would otherwise lose.
    if (self && _notices.empty()) {
        notices.clear();
        _notices.swap(notices);  // keep the capacity for the next frame
    }
}

// ----- skinning -----

void Animator::UpdateSkinMatrices() {
    _skinFrame = Time::frameCount();
    if (!_skeleton) {
        _boneWorld.clear();
        _skin.clear();
        return;
    }
    const auto bones = _skeleton->GetBones();
    _boneWorld.resize(bones.size());
    _skin.resize(bones.size());
    const Transform* self = GetTransform();
    const glm::mat4 selfWorld = self ? self->GetLocalToWorldMatrix() : glm::mat4(1.0f);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = bones[i].parent;
        // Bound bones are read back from their Transforms, not from _pose, so changes made to them
        // after WritePose are included.
        const Transform* t = i < _boneTransforms.size() ? _boneTransforms[i].Get() : nullptr;
        if (t) {
            const Transform* parentT = parent >= 0 ? GetBoneTransform(parent) : nullptr;
            // The usual rig mirrors the skeleton, and then the parent's world
            // matrix is already known; otherwise ask the Transform.
            _boneWorld[i] = parentT && t->GetParent() == parentT
                                ? _boneWorld[static_cast<std::size_t>(parent)] * LocalPoseOf(*t).ToMatrix()
                                : t->GetLocalToWorldMatrix();
        } else {
            // A bone without an object follows its parent's matrix, or this object's for a root,
            // using the sampled pose.
            const glm::mat4& parentWorld =
                parent >= 0 ? _boneWorld[static_cast<std::size_t>(parent)] : selfWorld;
            _boneWorld[i] = parentWorld * _pose[i].ToMatrix();
        }
        // The inverse bind is applied first and takes a vertex into the bone's space. If it shifts
        // x by -2 and the bone now sits at x = 5, a vertex at 2 ends up at 5.
        _skin[i] = _boneWorld[i] * bones[i].inverseBind;
    }
}

// Shares one cache with GetSkinMatrices, so whichever is called first in a frame computes both.
// Later calls return the same matrices until the frame number changes or _skinFrame is reset. The
// span views a member vector, so fetch it again rather than keeping it.
std::span<const glm::mat4> Animator::GetBoneWorldMatrices() {
    if (_skinFrame != Time::frameCount()) UpdateSkinMatrices();
    return _boneWorld;
}

std::span<const glm::mat4> Animator::GetSkinMatrices() {
    if (_skinFrame != Time::frameCount()) UpdateSkinMatrices();
    return _skin;
}

}  // namespace Engine
