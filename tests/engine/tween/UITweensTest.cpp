// Tweens and clip properties of UI elements go through the toolkit's setters.
#include <gtest/gtest.h>

#include "engine/tween/UITweens.h"
#include "engine/tween/clips/UIAnimation.h"
#include "engine/ui/UIComponents.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

// Runs UI tweens and a UI animation clip against real toolkit components and reads the results
// back through the components' getters. One test starts a position tween and an alpha tween
// together; the other lets an activated player component drive a group's alpha from a curve. Both
// step the shared frame loop, so the expected numbers follow from frame count times frame length.
class UITweensTest : public TweenFixture {};

TEST_F(UITweensTest, AnchoredPositionAndGroupAlphaTweenToTheirEnds) {
    Engine::UI::RegisterUIComponentTypes();
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    auto* rect = panel->AddComponent<Engine::UI::RectTransform>();
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    Engine::Tweens::AnchorPos(rect, {100, -40}, 0.1)->SetEase(Engine::Ease::Linear);
    Engine::Tweens::Fade(group, 0.0f, 0.1)->SetEase(Engine::Ease::Linear);
    // Three frames of 0.02 s are 0.06 s of 0.1 s, so linear progress is 0.6: x is 100 * 0.6 = 60
    // and alpha 1 - 0.6 = 0.4.
    Frames(3);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(group->GetAlpha(), 0.4f, 1e-3f);
    Frames(3);
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(100, -40));
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_EQ(Engine::Tweens::Kill(group), 0) << "ended tweens are gone";
}

TEST_F(UITweensTest, AClipFadesACanvasGroupThroughItsSetter) {
    Engine::UI::RegisterUIComponentTypes();
    Engine::RegisterUIAnimationProperties();
    Engine::UIAnimationClip clip;
    clip.curves = {{"", "CanvasGroup", "alpha", Engine::AnimationCurve::Linear(0, 1, 0.2f, 0)}};
    Engine::GameObject* cover = Engine::GameObject::Create("Cover");
    // Kept inactive until the clip is assigned, because activation is what starts playback.
    cover->SetActive(false);
    auto* group = cover->AddComponent<Engine::UI::CanvasGroup>();
    cover->AddComponent<Engine::UIAnimation>()->clip = &clip;
    cover->SetActive(true);
    Frames(5);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
}

}  // namespace
