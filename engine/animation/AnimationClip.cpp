/*
 * Holds an animation as one track of keys per bone plus a time-sorted list of events, and samples
 * a track at a given time. Input is checked on the way in: AddTrack and AddEvent throw
 * std::invalid_argument, so stored tracks have strictly rising key times and unit rotations.
 * Sampling treats each channel alone: without keys it takes the bind pose, outside the keys it
 * holds the end value, and between two keys it steps or blends.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Index of the last key at or before `time` and the fraction towards the
// next one. Callers handle the ends (before the first / after the last key).
template <typename Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`; the one before it is the wanted key. With keys at 0,
    // 1 and 3 and time 2, i is 1 and the fraction is (2 - 1) / (3 - 1) = 0.5. Without the callers'
    // end tests, i or i + 1 could fall outside the keys.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

glm::vec3 SampleVector(const std::vector<VectorKey>& keys, float time, KeyInterpolation mode,
                       const glm::vec3& none) {
    if (keys.empty()) return none;
    // These two tests also settle a channel with a single key, which has no next key to blend
    // with.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto [i, u] = Locate(keys, time);
    if (mode == KeyInterpolation::Step) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, u);
}

glm::quat SampleRotation(const std::vector<RotationKey>& keys, float time, KeyInterpolation mode,
                         const glm::quat& none) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto [i, u] = Locate(keys, time);
    if (mode == KeyInterpolation::Step) return keys[i].value;
    return Slerp(keys[i].value, keys[i + 1].value, u);
}

template <typename Key>
void CheckKeys(const std::vector<Key>& keys, const std::string& bone, const char* channel) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float t = keys[i].time;
        // Equal times are refused too, which keeps the span between neighbouring keys above zero.
        if (!std::isfinite(t) || t < 0.0f || (i > 0 && t <= keys[i - 1].time))
            throw std::invalid_argument(std::string(channel) + " key " + std::to_string(i) + " of bone " +
                                        bone + " is out of time order");
    }
}

}  // namespace

// Blending can leave a rotation slightly off unit length, so the result is normalised.
BonePose BoneTrack::Sample(float time, const BonePose& bind) const {
    return {SampleVector(positionKeys, time, interpolation, bind.position),
            glm::normalize(SampleRotation(rotationKeys, time, interpolation, bind.rotation)),
            SampleVector(scaleKeys, time, interpolation, bind.scale)};
}

AnimationClip::AnimationClip(std::string name, float length, bool loop) : _length(length), _loop(loop) {
    // A length of zero is allowed; such a clip takes events only at time 0.
    if (!std::isfinite(length) || length < 0.0f)
        throw std::invalid_argument("clip " + name + " has an invalid length");
    SetName(std::move(name));
}

void AnimationClip::AddTrack(BoneTrack track) {
    // The checks all run before the track is stored, so a throw leaves the clip unchanged.
    if (FindTrack(track.bone))
        throw std::invalid_argument("clip " + GetName() + " has two tracks for " + track.bone);
    CheckKeys(track.positionKeys, track.bone, "position");
    CheckKeys(track.rotationKeys, track.bone, "rotation");
    CheckKeys(track.scaleKeys, track.bone, "scale");
    // The negated comparison also catches a NaN length. Normalising changes the clip's own copy,
    // as the track is passed by value.
    for (RotationKey& key : track.rotationKeys) {
        // A zero quaternion is no rotation at all and would sample as NaN.
        if (!(glm::length(key.value) > 1e-6f))
            throw std::invalid_argument("rotation key of bone " + track.bone + " is not a rotation");
        key.value = glm::normalize(key.value);
    }
    _tracks.push_back(std::move(track));
}

const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    for (const BoneTrack& track : _tracks)
        if (track.bone == bone) return &track;
    return nullptr;
}

void AnimationClip::AddEvent(std::string name, float time) {
    if (!std::isfinite(time) || time < 0.0f || time > _length)
        throw std::invalid_argument("event " + name + " of clip " + GetName() + " lies outside the clip");
    // Inserting after events of equal time keeps those in the order they were added.
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, AnimationEvent{time, std::move(name)});
}

}  // namespace Engine
