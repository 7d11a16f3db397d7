#pragma once
// A small rig for the animation tests and the clips they play on it:
//
//   Root -> Hips -> Spine -> Head
//                -> Leg
//
// Bind pose: every bone one unit above its parent, no rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"

namespace AnimationTests {

enum RigBone { kRoot = 0, kHips, kSpine, kHead, kLeg };

inline std::shared_ptr<Engine::Skeleton> MakeRig() {
    auto rig = std::make_shared<Engine::Skeleton>();
    const Engine::BonePose up{{0.0f, 1.0f, 0.0f}};
    rig->AddBone("Root", -1, {});
    rig->AddBone("Hips", kRoot, up);
    rig->AddBone("Spine", kHips, up);
    rig->AddBone("Head", kSpine, up);
    rig->AddBone("Leg", kHips, up);
    return rig;
}

inline glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Degrees of yaw of a rotation about y (the tests only turn about y).
inline float Yaw(const glm::quat& q) {
    const glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
}

// A clip that turns `bone` about y from 0 to `degrees` over its length.
inline std::shared_ptr<Engine::AnimationClip> TurnClip(const std::string& name, const std::string& bone,
                                                       float degrees, float length = 1.0f,
                                                       bool loop = false) {
    auto clip = std::make_shared<Engine::AnimationClip>(name, length, loop);
    Engine::BoneTrack track;
    track.bone = bone;
    track.rotationKeys = {
        {0.0f, AboutY(0.0f)}, {length * 0.5f, AboutY(degrees * 0.5f)}, {length, AboutY(degrees)}};
    clip->AddTrack(std::move(track));
    return clip;
}

// A clip that holds `bone` at a fixed yaw.
inline std::shared_ptr<Engine::AnimationClip> HoldClip(const std::string& name, const std::string& bone,
                                                       float degrees, float length = 1.0f) {
    auto clip = std::make_shared<Engine::AnimationClip>(name, length, true);
    Engine::BoneTrack track;
    track.bone = bone;
    track.rotationKeys = {{0.0f, AboutY(degrees)}};
    clip->AddTrack(std::move(track));
    return clip;
}

}  // namespace AnimationTests
