#include <gtest/gtest.h>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

using namespace Engine;
using namespace AnimationTests;

namespace {

// Turns the head towards something in LateUpdate, after the animation pose
// was written, and notes what it found there first.
class LookAt : public Behaviour {
public:
    Transform* head = nullptr;
    float seenYaw = -1.0f;
    void LateUpdate() override {
        seenYaw = Yaw(head->GetLocalRotation());
        head->SetLocalRotation(AboutY(45.0f));
    }
};

// Starts a clip in Update; the frame's pose must already show it.
class Starter : public Behaviour {
public:
    Animator* animator = nullptr;
    std::shared_ptr<AnimationClip> clip;
    void Update() override {
        if (clip) animator->Play(clip);
        clip = nullptr;
    }
};

class BoneObjectsTest : public AnimatorTest {
protected:
    BoneObjectsTest() {
        // Bone objects below "Body", named after the bones; "Leg" is missing.
        Transform* root =
            GameObject::Create("Root", GameObject::Create("Body", object->GetTransform())->GetTransform())
                ->GetTransform();
        Transform* hips = GameObject::Create("Hips", root)->GetTransform();
        Transform* spine = GameObject::Create("Spine", hips)->GetTransform();
        head = GameObject::Create("Head", spine)->GetTransform();
        for (Transform* t : {hips, spine, head}) t->SetLocalPosition({0, 1, 0});
        animator->SetSkeleton(rig, AnimatorBinding::Transforms);
    }
    Transform* head = nullptr;
};

}  // namespace

TEST_F(BoneObjectsTest, PoseIsWrittenBeforeLateUpdateSoOverridesReachSkinning) {
    EXPECT_EQ(animator->GetBoneTransform(kHead), head);
    EXPECT_EQ(animator->GetBoneTransform(kLeg), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, "Leg"), 1u);

    auto* starter = object->AddComponent<Starter>();
    starter->animator = animator;
    starter->clip = HoldClip("Idle", "Head", 90.0f);
    auto* look = object->AddComponent<LookAt>();
    look->head = head;

    app.Frame();
    EXPECT_NEAR(look->seenYaw, 90.0f, 1e-2f);  // LateUpdate saw this frame's pose
    EXPECT_NEAR(Yaw(head->GetLocalRotation()), 45.0f, 1e-2f);
    // The head's skin matrix carries the override: the bind-space point one
    // unit along x at the head turns by 45 degrees.
    const glm::mat4 skin = animator->GetSkinMatrices()[kHead];
    const glm::vec3 p = glm::vec3(skin * glm::vec4(1, 3, 0, 1));
    EXPECT_NEAR(p.x, std::cos(glm::radians(45.0f)), 1e-4f);
    EXPECT_NEAR(p.z, -std::sin(glm::radians(45.0f)), 1e-4f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);

    // Next frame the clip owns the bone again before LateUpdate runs.
    app.Frame();
    EXPECT_NEAR(look->seenYaw, 90.0f, 1e-2f);
}

TEST_F(BoneObjectsTest, SkinMatricesFollowTheObjectAndStopWithTheAnimator) {
    // At the bind pose every skin matrix maps a bind-space vertex onto itself,
    // moved with the object; the missing Leg hangs off the pose buffer.
    animator->Play(HoldClip("Idle", "Spine", 0.0f));
    object->GetTransform()->SetPosition({5, 0, 0});
    app.Frame();
    for (int bone : {kRoot, kHips, kHead, kLeg}) {
        const glm::vec3 p = glm::vec3(animator->GetSkinMatrices()[bone] * glm::vec4(0.5f, 2, 0, 1));
        EXPECT_NEAR(glm::distance(p, glm::vec3(5.5f, 2, 0)), 0.0f, 1e-4f) << "bone " << bone;
    }

    // A disabled animator is not stepped and leaves its bones alone.
    animator->SetEnabled(false);
    head->SetLocalRotation(AboutY(30.0f));
    app.Frame();
    EXPECT_NEAR(Yaw(head->GetLocalRotation()), 30.0f, 1e-3f);
    animator->SetEnabled(true);
    app.Frame();
    EXPECT_NEAR(Yaw(head->GetLocalRotation()), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, FramesStepOnTheScaledOrUnscaledClock) {
    AnimationState* state = animator->Play(TurnClip("Walk", "Hips", 90.0f, 10.0f, true));
    Time::SetTimeScale(0.0);
    app.Frame();
    EXPECT_FLOAT_EQ(state->GetTime(), 0.0f);
    animator->SetUseUnscaledTime(true);
    app.Frame();
    EXPECT_NEAR(state->GetTime(), Time::unscaledDeltaTime(), 1e-6);
    Time::SetTimeScale(1.0);
}
