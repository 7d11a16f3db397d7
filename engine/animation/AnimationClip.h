#pragma once
// A skeletal clip: per-bone tracks of position, rotation and scale keys, a
// length, a loop flag, named events at points of the clip and an in-place
// flag. Clips are engine objects known by name (the name is the clip's name
// in its source file, e.g. "Character_Rig|Walk"), shared read-only between
// every Animator that plays them; hold them by shared_ptr.
//
// Keys between two key times are interpolated (positions and scales
// linearly, rotations by shortest-path slerp) or held (Step). Before the
// first key and after the last a track holds its end value. A bone without a
// track is not touched by the clip; a track without keys of one channel gives
// the bone's bind value for that channel.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/BonePose.h"
#include "engine/base/Object.h"

namespace Engine {

enum class KeyInterpolation {
    Linear,  // lerp for vectors, slerp for rotations
    Step,    // the earlier key's value until the next key
};

struct VectorKey {
    float time = 0.0f;  // seconds from the clip's start
    glm::vec3 value{0.0f};
};

struct RotationKey {
    float time = 0.0f;  // seconds from the clip's start
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BoneTrack {
    std::string bone;  // bone name in the skeleton
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<VectorKey> positionKeys;    // may be empty: bind position
    std::vector<RotationKey> rotationKeys;  // may be empty: bind rotation
    std::vector<VectorKey> scaleKeys;       // may be empty: bind scale

    // The local pose at `time`; channels without keys come from `bind`.
    BonePose Sample(float time, const BonePose& bind) const;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, 0 to length
    std::string name;
};

class AnimationClip final : public Object {
public:
    // `length` in seconds, >= 0 (a clip of length 0 is a single pose).
    AnimationClip(std::string name, float length, bool loop = false);

    float GetLength() const { return _length; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    // In place: the root-motion bone (Skeleton::GetRootMotionBone) keeps the
    // horizontal (x, z) position it has at the clip's start, so a walk plays
    // on the spot and the character controller moves the object instead.
    bool IsInPlace() const { return _inPlace; }
    void SetInPlace(bool inPlace) { _inPlace = inPlace; }

    // Adds a track. Key times must be finite, increasing and not negative;
    // a second track for the same bone is a set-up error too
    // (std::invalid_argument both).
    void AddTrack(BoneTrack track);
    std::span<const BoneTrack> GetTracks() const { return _tracks; }
    // The track of a bone, null when the clip does not animate it.
    const BoneTrack* FindTrack(std::string_view bone) const;

    // Adds a named event; events are kept in time order (equal times keep
    // the order they were added). A time outside 0 to length is a set-up
    // error (std::invalid_argument).
    void AddEvent(std::string name, float time);
    std::span<const AnimationEvent> GetEvents() const { return _events; }

private:
    float _length = 0.0f;
    bool _loop = false;
    bool _inPlace = false;
    std::vector<BoneTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine
