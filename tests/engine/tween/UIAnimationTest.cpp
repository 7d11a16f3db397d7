// UI animation clips: curves drive component floats and transforms, events
// fire once per pass of the play head, Once clips stop at their end, and
// re-enabling an auto-playing object plays the clip again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/tween/clips/UIAnimation.h"
#include "engine/tween/clips/UIAnimationBindings.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::AnimationCurve;
using Engine::UIAnimation;
using Engine::UIAnimationClip;
using Engine::UIClipWrapMode;

// Stands in for a transition's event receiver and a graphic's alpha.
struct Fader : Engine::Behaviour {
    float alpha = 1.0f;  // written through the field table
    float glow = 0.0f;   // written through a registered setter
    int started = 0;
    int closed = 0;
    void OnStarted() { ++started; }
    void DispatchReachedClosed() { ++closed; }
    static void DescribeFields(auto& t) { t.Field("alpha", &Fader::alpha); }
};

class UIAnimationTest : public TweenFixture {
protected:
    static void SetUpTestSuite() {
        Engine::TypeRegistry::Register<Fader>("TestFader");
        Engine::UIAnimationBindings::RegisterEvent("OnStarted", &Fader::OnStarted);
        Engine::UIAnimationBindings::RegisterEvent("DispatchReachedClosed", &Fader::DispatchReachedClosed);
        Engine::UIAnimationBindings::RegisterProperty(
            "TestFader", "glow", [](Engine::Component& c, float v) { static_cast<Fader&>(c).glow = v; });
    }

    // An inactive object with a fader and a child "Panel", playing `clip` once activated.
    UIAnimation* Player(UIAnimationClip& clip, bool unscaled = false) {
        Engine::GameObject* root = Engine::GameObject::Create("Transition");
        root->SetActive(false);
        Engine::GameObject::Create("Panel")->GetTransform()->SetParent(root->GetTransform(), false);
        fader = root->AddComponent<Fader>();
        auto* player = root->AddComponent<UIAnimation>();
        player->clip = &clip;
        player->useUnscaledTime = unscaled;
        root->SetActive(true);
        return player;
    }
    Engine::Transform* Panel() const { return fader->GetTransform()->Find("Panel"); }

    Fader* fader = nullptr;
};

TEST_F(UIAnimationTest, AOnceClipDrivesItsCurvesFiresEachEventOnceAndStopsAtItsEnd) {
    UIAnimationClip clip;
    clip.wrapMode = UIClipWrapMode::Once;
    clip.curves = {{"Panel", "Transform", "localScale.x", AnimationCurve::Linear(0, 0, 1, 1)},
                   {"", "TestFader", "alpha", AnimationCurve::Linear(0, 1, 1, 0)},
                   {"", "TestFader", "glow", AnimationCurve::Linear(0, 0, 1, 2)}};
    clip.events = {{0.5f, "DispatchReachedClosed"}, {0.0f, "OnStarted"}, {0.3f, "NobodyListens"}};
    UIAnimation* player = Player(clip);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Panel()->GetLocalScale().x, 0.0f) << "the first frame is applied at once";

    Frames(30);  // 0.6 s
    EXPECT_NEAR(Panel()->GetLocalScale().x, 0.6f, 1e-3f);
    EXPECT_NEAR(fader->alpha, 0.4f, 1e-3f);
    EXPECT_NEAR(fader->glow, 1.2f, 1e-3f);
    EXPECT_EQ(fader->started, 1);
    EXPECT_EQ(fader->closed, 1);

    Frames(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Panel()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_EQ(fader->started, 1);
    EXPECT_EQ(fader->closed, 1);
}

TEST_F(UIAnimationTest, ALoopingClipOnTheUnscaledClockFiresOnEveryLoopWhileTheGameIsPaused) {
    UIAnimationClip clip;
    clip.length = 0.2f;
    clip.wrapMode = UIClipWrapMode::Loop;
    clip.events = {{0.1f, "DispatchReachedClosed"}};
    UIAnimation* player = Player(clip, true);
    Engine::Time::SetTimeScale(0.0);
    Frames(50);  // 1 s of real time: five loops
    EXPECT_EQ(fader->closed, 5);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(UIAnimationTest, ReenablingAnAutoPlayingObjectPlaysItsClipAgain) {
    UIAnimationClip clip;
    clip.length = 0.1f;
    clip.events = {{0.0f, "OnStarted"}};
    UIAnimation* player = Player(clip);
    Frames(10);
    EXPECT_FALSE(player->IsPlaying());
    fader->GetGameObject()->SetActive(false);
    fader->GetGameObject()->SetActive(true);
    EXPECT_TRUE(player->IsPlaying());
    Frames(1);
    EXPECT_EQ(fader->started, 2);
}

}  // namespace
