#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/engine/animation/AnimatorFixture.h"

using namespace Engine;
using namespace AnimationTests;

namespace {

std::shared_ptr<AnimationClip> WithEvents(std::shared_ptr<AnimationClip> clip,
                                          std::vector<std::pair<std::string, float>> events) {
    for (auto& [name, time] : events) clip->AddEvent(name, time);
    return clip;
}

}  // namespace

TEST_F(AnimatorTest, LoopingClipsWrapAndNonLoopingOnesHoldTheirEnd) {
    auto loop = TurnClip("Loop", "Head", 90.0f, 1.0f, true);
    RecordEnd(animator->Play(loop));
    animator->Evaluate(1.25f);
    EXPECT_NEAR(animator->GetNormalizedTime(0), 0.25f, 1e-5f);
    EXPECT_NEAR(YawOf(kHead), 22.5f, 1e-2f);
    animator->Evaluate(2.0f);  // two more wraps in one step
    EXPECT_EQ(heard, (std::vector<std::string>{"end:Loop", "end:Loop", "end:Loop"}));

    heard.clear();
    auto once = TurnClip("Once", "Head", 90.0f);
    RecordEnd(animator->Play(once));
    for (int i = 0; i < 10; ++i) animator->Evaluate(0.3f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 1.0f);
    EXPECT_NEAR(YawOf(kHead), 90.0f, 1e-2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"end:Once"}));  // once per play, not per frame at the end
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardsWithEventsInReverse) {
    auto clip =
        WithEvents(TurnClip("Pass", "Head", 90.0f), {{"start", 0.0f}, {"a", 0.2f}, {"b", 0.5f}, {"c", 0.8f}});
    AnimationState* state = animator->Play(clip);
    RecordEnd(state);
    state->SetNormalizedTime(1.0f);
    animator->SetLayerSpeed(0, -1.0f);
    animator->Evaluate(0.3f);
    EXPECT_NEAR(state->GetTime(), 0.7f, 1e-5f);
    EXPECT_NEAR(YawOf(kHead), 63.0f, 1e-2f);
    for (int i = 0; i < 5; ++i) animator->Evaluate(0.3f);
    EXPECT_FLOAT_EQ(state->GetTime(), 0.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "b", "a", "start", "end:Pass"}));

    // Speeds multiply: a negative state speed under a negative layer plays forwards.
    heard.clear();
    state->SetSpeed(-2.0f);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(state->GetTime(), 0.2f, 1e-5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingWhateverTheStep) {
    // 9.75 s of a 1 s loop: the start event at 0 and each wrap after it, the
    // mid event in every pass, nine ends.
    for (const auto& [step, steps] :
         std::vector<std::pair<float, int>>{{0.05f, 195}, {0.25f, 39}, {0.75f, 13}, {3.25f, 3}, {9.75f, 1}}) {
        SCOPED_TRACE(step);
        heard.clear();
        animator->StopAll();
        auto clip = WithEvents(TurnClip("Run", "Hips", 90.0f, 1.0f, true), {{"foot", 0.0f}, {"mid", 0.5f}});
        RecordEnd(animator->Play(clip));
        for (int i = 0; i < steps; ++i) animator->Evaluate(step);
        std::map<std::string, int> counts;
        for (const std::string& name : heard) ++counts[name];
        EXPECT_EQ(counts["foot"], 10);
        EXPECT_EQ(counts["mid"], 10);
        EXPECT_EQ(counts["end:Run"], 9);
    }

    // A non-looping clip stepped past its end in one frame: each event once, then the end.
    heard.clear();
    auto shot = WithEvents(TurnClip("Shoot", "Head", 90.0f), {{"kick", 0.4f}, {"last", 1.0f}});
    RecordEnd(animator->Play(shot));
    animator->Evaluate(5.0f);
    animator->Evaluate(5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"kick", "last", "end:Shoot"}));
    // Restarting the held state plays it, and its end, again.
    animator->GetCurrentState(0)->SetNormalizedTime(0.0f);
    animator->Evaluate(2.0f);
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(AnimatorTest, CrossFadeMovesWeightsAtFixedSpeed) {
    auto a = HoldClip("A", "Head", 0.0f);
    auto b = WithEvents(HoldClip("B", "Head", 90.0f), {{"b-event", 0.05f}});
    animator->Play(WithEvents(a, {{"a-event", 0.3f}}));
    animator->Evaluate(0.1f);
    animator->CrossFade(b, 0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentClip(0), b.get());

    struct Step {
        float dt, weightA, weightB;
    };
    const Step steps[] = {{0.1f, 0.75f, 0.25f}, {0.1f, 0.5f, 0.5f}};
    for (const Step& s : steps) {
        animator->Evaluate(s.dt);
        const auto states = animator->GetStates(0);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_NEAR(states[0]->GetWeight(), s.weightA, 1e-5f);
        EXPECT_NEAR(states[1]->GetWeight(), s.weightB, 1e-5f);
        const float yaw = YawOf(kHead);
        EXPECT_GT(yaw, 90.0f * s.weightB - 5.0f);
        EXPECT_LT(yaw, 90.0f * s.weightB + 5.0f);
    }
    // The fading-out clip stays silent: its event at 0.3 s was passed mid-fade.
    EXPECT_EQ(heard, (std::vector<std::string>{"b-event"}));

    // Taken back mid-fade, A keeps its weight and climbs from there: half-way
    // needs half the duration.
    animator->CrossFade(a, 0.4f);
    EXPECT_NEAR(animator->GetCurrentState(0)->GetWeight(), 0.5f, 1e-5f);
    animator->Evaluate(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetStates(0).size(), 1u);  // B faded out and went
    EXPECT_NEAR(YawOf(kHead), 0.0f, 1e-3f);

    // Cross-fading to the clip that already plays continues it.
    const float before = animator->GetCurrentState(0)->GetTime();
    AnimationState* again = animator->CrossFade(a, 0.4f);
    EXPECT_FLOAT_EQ(again->GetTime(), before);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, UpperLayerDrivesOnlyMaskedBonesAtItsWeight) {
    struct Case {
        std::vector<std::string> mask;
        float weight;
        float head, leg;
    };
    const Case cases[] = {
        {{"Spine"}, 1.0f, 90.0f, 10.0f},
        {{"Spine"}, 0.5f, 50.0f, 10.0f},
        {{}, 1.0f, 90.0f, 90.0f},  // no mask: every bone
        {{"Spine"}, 0.0f, 10.0f, 10.0f},
        {{"Tail"}, 1.0f, 10.0f, 10.0f},  // an unknown bone drives nothing (warned)
    };
    auto base = std::make_shared<AnimationClip>("Base", 1.0f, true);
    for (const char* bone : {"Head", "Leg"})
        base->AddTrack({bone, KeyInterpolation::Linear, {}, {{0.0f, AboutY(10.0f)}}, {}});
    auto upper = std::make_shared<AnimationClip>("Wave", 1.0f, true);
    for (const char* bone : {"Head", "Leg"})
        upper->AddTrack({bone, KeyInterpolation::Linear, {}, {{0.0f, AboutY(90.0f)}}, {}});
    animator->Play(base, Animator::kBaseLayer);
    animator->Play(upper, Animator::kUpperLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weight " << c.weight << " mask size " << c.mask.size());
        animator->SetLayerMask(Animator::kUpperLayer, {c.mask});
        animator->SetLayerWeight(Animator::kUpperLayer, c.weight);
        animator->Evaluate(0.1f);
        EXPECT_NEAR(YawOf(kHead), c.head, 1e-2f);
        EXPECT_NEAR(YawOf(kLeg), c.leg, 1e-2f);
    }
    EXPECT_EQ(log.Count(LogType::Warning, "Tail"), 1u);
}

TEST_F(AnimatorTest, AdditiveLayerAddsMotionFromTheClipsFirstFrame) {
    animator->Play(HoldClip("Base", "Head", 30.0f));
    animator->SetLayerAdditive(Animator::kUpperLayer, true);
    // First frame 15 degrees, then up to 55: the motion added is what follows the first frame.
    auto nod = std::make_shared<AnimationClip>("Nod", 1.0f);
    nod->AddTrack({"Head",
                   KeyInterpolation::Linear,
                   {{0.0f, {0, 1, 0}}, {1.0f, {0, 3, 0}}},
                   {{0.0f, AboutY(15.0f)}, {1.0f, AboutY(55.0f)}},
                   {}});
    animator->Play(nod, Animator::kUpperLayer);
    struct Case {
        float layerWeight, step, yaw, height;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 30.0f, 1.0f},  // at the first frame nothing is added
        {1.0f, 0.5f, 50.0f, 2.0f},  // 30 + (35 - 15), bind height 1 + (2 - 1)
        {0.5f, 0.0f, 40.0f, 1.5f},
    };
    for (const Case& c : cases) {
        animator->SetLayerWeight(Animator::kUpperLayer, c.layerWeight);
        animator->Evaluate(c.step);
        EXPECT_NEAR(YawOf(kHead), c.yaw, 1e-2f);
        EXPECT_NEAR(animator->GetPose()[kHead].position.y, c.height, 1e-4f);
    }
    // The base layer has nothing below it to add to.
    animator->SetLayerAdditive(Animator::kBaseLayer, true);
    EXPECT_FALSE(animator->IsLayerAdditive(Animator::kBaseLayer));
    EXPECT_EQ(log.Count(LogType::Error, "cannot be additive"), 1u);
}

TEST_F(AnimatorTest, InPlaceClipsKeepTheRootOnTheSpot) {
    auto walk = std::make_shared<AnimationClip>("Character_Rig|Walk", 1.0f, true);
    walk->AddTrack({"Root", KeyInterpolation::Linear, {{0.0f, {1, 0, 2}}, {1.0f, {5, 2, 10}}}, {}, {}});
    walk->AddTrack({"Leg", KeyInterpolation::Linear, {{0.0f, {0, 1, 0}}, {1.0f, {4, 1, 4}}}, {}, {}});
    struct Case {
        bool inPlace;
        glm::vec3 root;
    };
    for (const Case& c : {Case{false, {3, 1, 6}}, Case{true, {1, 1, 2}}}) {
        walk->SetInPlace(c.inPlace);
        animator->StopAll();
        animator->Play(walk);
        animator->Evaluate(0.5f);
        const auto pose = animator->GetPose();
        EXPECT_NEAR(glm::distance(pose[kRoot].position, c.root), 0.0f, 1e-5f) << "in place " << c.inPlace;
        // Vertical root motion stays, and other bones keep their own translation.
        EXPECT_NEAR(glm::distance(pose[kLeg].position, glm::vec3(2, 1, 2)), 0.0f, 1e-5f);
    }
}

TEST_F(AnimatorTest, CallbacksMayReplaceClipsOrDestroyTheAnimator) {
    auto first = WithEvents(TurnClip("First", "Head", 90.0f), {{"swap", 0.2f}, {"never", 0.6f}});
    auto second = TurnClip("Second", "Head", -90.0f);
    animator->SetEventListener([&](const AnimationEvent& e, AnimationState&) {
        heard.push_back(e.name);
        if (e.name == "swap") animator->Play(second);  // destroys First's state mid-delivery
    });
    animator->Play(first);
    animator->Evaluate(1.0f);
    // "never" and First's end belonged to a state the callback replaced.
    EXPECT_EQ(heard, (std::vector<std::string>{"swap"}));
    EXPECT_EQ(animator->GetCurrentClip(0), second.get());

    // An action that removes its state when it ends hands the bones back to
    // the layer below.
    AnimationState* action = animator->Play(TurnClip("Action", "Head", 40.0f), Animator::kUpperLayer);
    action->onEnd = [&, action] { animator->Stop(action); };
    animator->Evaluate(0.5f);
    EXPECT_NEAR(YawOf(kHead), 20.0f, 1e-2f);
    animator->Evaluate(1.0f);
    EXPECT_EQ(animator->GetCurrentState(Animator::kUpperLayer), nullptr);
    animator->Evaluate(0.0f);
    EXPECT_NEAR(YawOf(kHead), -90.0f, 1e-2f);  // Second, held at its end

    Ref<Animator> handle(animator);
    AnimationState* last = animator->GetCurrentState(0);
    last->SetNormalizedTime(0.0f);
    last->onEnd = [&] { DestroyImmediate(object); };
    animator->Evaluate(2.0f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(AnimationSystem::RegisteredCount(), 0u);
}

TEST_F(AnimatorTest, BadRequestsAreRefusedWithAnError) {
    EXPECT_EQ(animator->Play(nullptr), nullptr);
    EXPECT_EQ(animator->CrossFade(HoldClip("A", "Head", 0.0f), 0.2f, 2), nullptr);
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    EXPECT_EQ(bare->Play(HoldClip("A", "Head", 0.0f)), nullptr);
    EXPECT_EQ(log.CountErrors(), 3u);
    // A clip whose tracks name bones the rig lacks plays and moves nothing.
    AnimationState* state = animator->Play(HoldClip("Tail", "Tail", 45.0f));
    ASSERT_NE(state, nullptr);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(YawOf(kHead), 0.0f, 1e-5f);
}
