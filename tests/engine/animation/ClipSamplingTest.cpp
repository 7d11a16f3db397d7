#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"
#include "tests/engine/animation/AnimationFixture.h"

using namespace Engine;
using namespace AnimationTests;

namespace {

BoneTrack PositionTrack(KeyInterpolation mode) {
    BoneTrack track;
    track.bone = "Hips";
    track.interpolation = mode;
    track.positionKeys = {{0.5f, {0, 0, 0}}, {1.0f, {2, 4, 0}}, {2.0f, {2, 0, 6}}};
    return track;
}

}  // namespace

TEST(ClipSampling, KeysInterpolateAndHoldTheirEnds) {
    struct Case {
        KeyInterpolation mode;
        float time;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {KeyInterpolation::Linear, 0.0f, {0, 0, 0}},   // before the first key: held
        {KeyInterpolation::Linear, 0.75f, {1, 2, 0}},  // half-way through the first span
        {KeyInterpolation::Linear, 1.0f, {2, 4, 0}},   // on a key
        {KeyInterpolation::Linear, 1.25f, {2, 3, 1.5f}},
        {KeyInterpolation::Linear, 9.0f, {2, 0, 6}},  // after the last key: held
        {KeyInterpolation::Step, 0.99f, {0, 0, 0}},
        {KeyInterpolation::Step, 1.5f, {2, 4, 0}},
        {KeyInterpolation::Step, 2.0f, {2, 0, 6}},
    };
    const BonePose bind{{7, 7, 7}, AboutY(30.0f), {2, 2, 2}};
    for (const Case& c : cases) {
        const BonePose p = PositionTrack(c.mode).Sample(c.time, bind);
        SCOPED_TRACE(testing::Message() << "t=" << c.time << " step=" << (c.mode == KeyInterpolation::Step));
        EXPECT_NEAR(p.position.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.position.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.position.z, c.expected.z, 1e-5f);
        // Channels without keys come from the bind pose.
        EXPECT_NEAR(Yaw(p.rotation), 30.0f, 1e-3f);
        EXPECT_EQ(p.scale, glm::vec3(2.0f));
    }
}

TEST(ClipSampling, RotationsSlerpTheShortWay) {
    struct Case {
        float from, to, time, expectedYaw;
        bool negateTarget;  // the same rotation written as -q
    };
    const Case cases[] = {
        {0.0f, 90.0f, 0.5f, 45.0f, false},
        {0.0f, 90.0f, 0.25f, 22.5f, false},
        {0.0f, 90.0f, 0.5f, 45.0f, true},
        // 170 to -170 is 20 degrees through 180, not 340 through 0.
        {170.0f, -170.0f, 0.5f, 180.0f, false},
        {10.0f, 10.0001f, 0.5f, 10.0f, false},  // nearly equal keys must not divide by ~0
    };
    for (const Case& c : cases) {
        BoneTrack track;
        track.bone = "Head";
        const glm::quat target = c.negateTarget ? -AboutY(c.to) : AboutY(c.to);
        track.rotationKeys = {{0.0f, AboutY(c.from)}, {1.0f, target}};
        const glm::quat q = track.Sample(c.time, {}).rotation;
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.time);
        EXPECT_NEAR(std::fabs(Yaw(q)), std::fabs(c.expectedYaw), 1e-2f);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // Constant angular speed: the angle to the start grows linearly.
        if (!c.negateTarget && c.from == 0.0f) {
            EXPECT_NEAR(Yaw(q), c.to * c.time, 1e-2f);
        }
    }
}

TEST(ClipSampling, BadSetUpIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto track = [](std::vector<VectorKey> keys) {
        BoneTrack t;
        t.bone = "Hips";
        t.positionKeys = std::move(keys);
        return t;
    };
    AnimationClip clip("Character_Rig|Walk", 1.0f, true);
    EXPECT_THROW(clip.AddTrack(track({{0.5f, {}}, {0.2f, {}}})), std::invalid_argument);  // out of order
    EXPECT_THROW(clip.AddTrack(track({{0.5f, {}}, {0.5f, {}}})), std::invalid_argument);  // same time twice
    EXPECT_THROW(clip.AddTrack(track({{nan, {}}})), std::invalid_argument);
    EXPECT_THROW(clip.AddTrack(track({{-1.0f, {}}})), std::invalid_argument);
    BoneTrack zeroRotation;
    zeroRotation.bone = "Head";
    zeroRotation.rotationKeys = {{0.0f, glm::quat(0, 0, 0, 0)}};
    EXPECT_THROW(clip.AddTrack(zeroRotation), std::invalid_argument);
    clip.AddTrack(track({{0.0f, {}}}));
    EXPECT_THROW(clip.AddTrack(track({{0.0f, {}}})), std::invalid_argument);  // second track of a bone
    EXPECT_THROW(clip.AddEvent("late", 1.5f), std::invalid_argument);
    EXPECT_THROW(clip.AddEvent("nan", nan), std::invalid_argument);
    EXPECT_THROW(AnimationClip("bad", -1.0f), std::invalid_argument);

    // Events come back in time order whatever order they were added in.
    clip.AddEvent("b", 0.5f);
    clip.AddEvent("a", 0.1f);
    clip.AddEvent("b2", 0.5f);
    ASSERT_EQ(clip.GetEvents().size(), 3u);
    EXPECT_EQ(clip.GetEvents()[0].name, "a");
    EXPECT_EQ(clip.GetEvents()[1].name, "b");
    EXPECT_EQ(clip.GetEvents()[2].name, "b2");
}

TEST(Skeleton, FindsBonesAndRefusesBrokenHierarchies) {
    auto rig = MakeRig();
    EXPECT_EQ(rig->FindBone("Head"), kHead);
    EXPECT_EQ(rig->FindBone("head"), -1);  // names are exact
    EXPECT_EQ(rig->FindBone("Tail"), -1);
    EXPECT_TRUE(rig->IsInSubtree(kHead, kHips));
    EXPECT_FALSE(rig->IsInSubtree(kLeg, kSpine));
    EXPECT_THROW(rig->AddBone("Head", kRoot, {}), std::invalid_argument);  // duplicate
    EXPECT_THROW(rig->AddBone("Arm", 9, {}), std::invalid_argument);       // parent not yet defined
    // The default inverse bind undoes the bind pose: the head sits 3 up.
    const glm::vec4 head = rig->GetBone(kHead).inverseBind * glm::vec4(0, 3, 0, 1);
    EXPECT_NEAR(glm::length(glm::vec3(head)), 0.0f, 1e-5f);
}
