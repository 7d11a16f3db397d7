#pragma once
// Plays skeletal clips on a GameObject. The Animator binds to a Skeleton and
// either to the bone Transforms below its object (found by bone name) or, for
// rigs without bone objects, to its own pose buffer. The AnimationSystem
// steps every enabled Animator once per frame, after Update and the frame's
// routines and before LateUpdate: it advances the clips, writes the blended
// pose into the bones and then delivers events and end callbacks. LateUpdate
// therefore sees this frame's pose and may override bones (a head turned to
// the ball); skin matrices are built from the bones afterwards, so such an
// override reaches the skinned mesh.
//
// Layers: layer 0 (kBaseLayer) is the body; layer 1 (kUpperLayer) is drawn
// over it with its own weight and bone mask, either overriding the bones it
// drives or, in additive mode, adding the motion of its clips relative to
// their first frame. Within a layer one state is current (the one last
// played); CrossFade fades it in while the others fade out, each weight
// moving at a fixed speed (a full fade takes the duration). Where a layer's
// states cover less than full weight, the layer below (for layer 0, the bind
// pose) shows through.
//
// Playing a clip that is already the layer's current state continues it
// (time kept); set the answered state's time to restart it.
//
// Speeds multiply: animator x layer x state. A negative product plays
// backwards. Fades run on the animator's clock, unaffected by speeds.
//
// The skeleton is bound in code (SetSkeleton); a copy made by Instantiate
// takes the designer fields only and must be bound again.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/BoneMask.h"
#include "engine/animation/BonePose.h"
#include "engine/animation/Skeleton.h"
#include "engine/kernel/Behaviour.h"

namespace Engine {

class Transform;

enum class AnimatorBinding {
    Transforms,  // bones are Transforms below the animator's object, by name
    PoseBuffer,  // no bone objects: the pose lives in the animator only
};

class Animator final : public Behaviour {
public:
    static constexpr int kBaseLayer = 0;
    static constexpr int kUpperLayer = 1;
    static constexpr int kLayerCount = 2;

    // Event of a clip reached by the current state of a layer.
    using EventListener = std::function<void(const AnimationEvent& event, AnimationState& state)>;

    Animator();
    ~Animator() override;

    // --- binding ---
    // Binds to `skeleton` and drops every playing state. With Transforms,
    // each bone is the first Transform of that name below this object (the
    // object itself included); a bone without one is kept in the pose buffer
    // and reported once as a warning.
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton,
                     AnimatorBinding binding = AnimatorBinding::Transforms);
    const Skeleton* GetSkeleton() const { return _skeleton.get(); }
    // The Transform bone `index` writes to; null in a pose buffer.
    Transform* GetBoneTransform(int index) const;

    // --- playback ---
    // Plays `clip` on `layer` at full weight at once, removing the layer's
    // other states. Answers the state (null, with an error, for a null clip,
    // a missing skeleton or a bad layer).
    AnimationState* Play(std::shared_ptr<const AnimationClip> clip, int layer = kBaseLayer);
    // Fades `clip` in over `duration` seconds while the layer's other states
    // fade out (duration <= 0 is Play). A clip still fading out is taken back
    // where it is, time and weight kept.
    AnimationState* CrossFade(std::shared_ptr<const AnimationClip> clip, float duration,
                              int layer = kBaseLayer);
    // Removes one state (a layer whose current state goes plays nothing
    // until the next Play); safe inside that state's own callbacks.
    void Stop(AnimationState* state);
    void Stop(int layer);
    void StopAll();

    // --- layers ---
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1
    float GetLayerSpeed(int layer) const;
    void SetLayerSpeed(int layer, float speed);
    // Which bones the layer drives; an empty mask drives all.
    void SetLayerMask(int layer, BoneMask mask);
    const BoneMask& GetLayerMask(int layer) const;
    // Additive mode for the upper layer; layer 0 cannot be additive.
    void SetLayerAdditive(int layer, bool additive);
    bool IsLayerAdditive(int layer) const;

    // Overall speed of every layer.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Step on the unscaled clock (views that must move while the game is
    // paused).
    bool GetUseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

    // --- state ---
    // The layer's current state (last played), null when the layer is empty.
    AnimationState* GetCurrentState(int layer) const;
    const AnimationClip* GetCurrentClip(int layer) const;
    // Normalised time of the current state, 0 when the layer is empty.
    float GetNormalizedTime(int layer) const;
    // True while any state of the layer is still fading.
    bool IsInTransition(int layer) const;
    // Every state of the layer, the current one included.
    std::vector<AnimationState*> GetStates(int layer) const;

    void SetEventListener(EventListener listener) { _eventListener = std::move(listener); }

    // --- stepping and the pose ---
    // Advances by `deltaTime` seconds, writes the pose and delivers events
    // and ends. The AnimationSystem calls it with the frame's time.
    void Evaluate(float deltaTime);
    // The last pose written, local per bone. In a pose buffer, LateUpdate
    // code edits bones through EditPose.
    std::span<const BonePose> GetPose() const { return _pose; }
    std::span<BonePose> EditPose() { return _pose; }

    // Skinning. Bone world matrices are read from the bone Transforms (pose
    // buffer: from this object's Transform and the pose), so they include
    // any LateUpdate override. Skin matrices are bone world x inverse bind:
    // they take a vertex of the mesh in its bind space straight to world
    // space, so the renderer draws skinned vertices with view x projection
    // only (no model matrix). One matrix per skeleton bone, in bone order.
    // UpdateSkinMatrices recomputes; the getters compute once per frame on
    // first use (the AnimationSystem asks for them in the render phase when
    // there is a window), so read them after LateUpdate.
    void UpdateSkinMatrices();
    std::span<const glm::mat4> GetBoneWorldMatrices();
    std::span<const glm::mat4> GetSkinMatrices();

    static void DescribeFields(auto& t) {
        t.Field("speed", &Animator::_speed).Field("useUnscaledTime", &Animator::_useUnscaledTime);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Layer {
        std::vector<std::unique_ptr<AnimationState>> states;
        AnimationState* current = nullptr;
        float weight = 1.0f;
        float speed = 1.0f;
        bool additive = false;
        BoneMask mask;
        std::vector<float> maskWeights;  // per bone, resolved against the skeleton
    };

    bool CheckPlay(const std::shared_ptr<const AnimationClip>& clip, int layer) const;
    Layer* LayerAt(int layer);
    const Layer* LayerAt(int layer) const;
    AnimationState* FindState(Layer& layer, const AnimationClip* clip) const;
    AnimationState* MakeState(std::shared_ptr<const AnimationClip> clip, int layer);
    void RemoveFadedStates(Layer& layer);
    void SamplePose();
    void BlendOverrideLayer(const Layer& layer);
    void ApplyAdditiveLayer(const Layer& layer);
    void WritePose();
    void Deliver();

    std::shared_ptr<const Skeleton> _skeleton;
    std::vector<Ref<Transform>> _boneTransforms;  // per bone; empty Ref in a pose buffer
    std::array<Layer, kLayerCount> _layers;
    float _speed = 1.0f;
    bool _useUnscaledTime = false;
    EventListener _eventListener;

    std::vector<BonePose> _pose;
    // Scratch of SamplePose, per bone, kept to avoid allocating each frame.
    std::vector<glm::vec3> _accPosition;
    std::vector<glm::quat> _accRotation;
    std::vector<glm::vec3> _accScale;
    std::vector<float> _accWeight;
    std::vector<AnimationState::Notice> _notices;

    std::vector<glm::mat4> _boneWorld;
    std::vector<glm::mat4> _skin;
    std::int64_t _skinFrame = -1;  // frame the matrices were computed in; -1 = stale
};

}  // namespace Engine
