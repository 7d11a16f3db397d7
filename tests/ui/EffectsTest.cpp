// Button, toggle and start-up effects: where their tweens come to rest, how
// an interrupted fade restarts, and which ones wait for the main screen.
#include <gtest/gtest.h>

#include "app/sound/SoundManager.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/common/GlobalUIFlags.h"
#include "ui/effects/ButtonEffects.h"
#include "ui/effects/MaterialEffects.h"
#include "ui/effects/StartupMotion.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;

// Effects are attached to widgets on a shared canvas, driven by hand-sent pointer events or by
// activating their objects, and judged by what they leave on the image, text, transform or
// material. Enter and Exit call the handlers directly, while Seconds and Frames from the base
// fixture move the clock that the tweens run on. Checks made with no wait in between therefore
// demand an immediate effect, and checks after a wait demand the resting value. Objects whose
// settings matter at start-up are built inactive, filled in and only then activated.
class EffectsTest : public WidgetTest {
protected:
    EffectsTest() { canvas = MakeCanvas("Canvas"); }
    // Every enter handler on the object is called, so two effects on one button both react to a
    // single Enter.
    void Enter(Engine::Component* c) {
        PointerEventData e;
        for (auto* h : c->GetGameObject()->GetComponents<IPointerEnterHandler>()) h->OnPointerEnter(e);
    }
    void Exit(Engine::Component* c) {
        PointerEventData e;
        for (auto* h : c->GetGameObject()->GetComponents<IPointerExitHandler>()) h->OnPointerExit(e);
    }
    Canvas* canvas = nullptr;
};

TEST_F(EffectsTest, HoverFadesEndOnTheirColourAndAnInterruptedFadeStartsFromItsFarEnd) {
    Button* button = MakeButton(canvas, "Button", {0, 0}, {100, 40});
    auto* effect = button->GetGameObject()->AddComponent<BtnEffect_ImageSwapColor>();
    effect->_imageBG = static_cast<Image*>(button->targetGraphic.Get());
    effect->_imageColorNormal = Color{0, 0, 1, 1};
    effect->_imageColorHover = Color{1, 0, 0, 1};
    // Adding the component to an active object enabled it before its colours were assigned, so it
    // is switched off and on to run the enabling step again with them.
    effect->SetEnabled(false);
    effect->SetEnabled(true);  // enabling applies the normal colour
    Image* image = effect->_imageBG.Get();
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1}));

    Enter(button);
    // The comparison after this wait is exact, so the fade must have finished within 0.2 s and
    // written its target itself, not a value close to it.
    Seconds(0.2);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));

    Exit(button);
    Frames(1);
    Enter(button);  // kills the way out; starts again from normal
    Frames(1);
    // One frame after leaving, the image is still almost fully red. A fade that carried on from
    // there would keep red near 1, so a value under 0.5 shows a restart from blue, where red is 0.
    EXPECT_LT(image->GetColor().r, 0.5f);
    Seconds(0.2);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));

    // The text version fades its text's colour the same way.
    auto* label = MakeRect(button, "Label")->GetGameObject()->AddComponent<Text>();
    auto* textEffect = button->GetGameObject()->AddComponent<BtnEffect_TextSwapColor>();
    textEffect->_textMesh = label;
    textEffect->_imageColorHover = Color{1, 1, 0, 1};
    // This Enter also reaches the image effect, which ends on red again; the last check of the
    // test relies on that.
    Enter(button);
    Seconds(0.2);
    EXPECT_EQ(label->GetColor(), (Color{1, 1, 0, 1}));

    // Interaction goes off before the exit is sent. The image then stays red instead of fading to
    // blue, so the exit started no tween.
    button->SetInteractable(false);  // a disabled button shows no hover
    Exit(button);
    Seconds(0.2);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(EffectsTest, ScaleEffectsSnapOnEnableAndRestAtTheirTargets) {
    Button* button = MakeButton(canvas, "Button", {0, 0}, {100, 40});
    // A scale of 3 is neither the resting nor the hover size, so reading 1 right after
    // AddComponent, with no frame between, proves that enabling sets the scale itself.
    button->GetTransform()->SetLocalScale(glm::vec3(3.0f));
    auto* scale = button->GetGameObject()->AddComponent<BtnEffect_Scale>();
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().x, 1.0f);
    Enter(button);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().y, 1.1f);
    Exit(button);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().x, 1.0f);
    (void)scale;

    Image* icon = MakeImage(canvas, "Icon", {0, 0}, {40, 40});
    icon->GetGameObject()->AddComponent<SizeOnHover>();
    Enter(icon);
    EXPECT_FLOAT_EQ(icon->GetTransform()->GetLocalScale().x, 1.15f);  // at once
    Exit(icon);
    EXPECT_FLOAT_EQ(icon->GetTransform()->GetLocalScale().x, 1.0f);

    auto* sound = TARN::Audio::SoundManager::Instance();
    icon->GetGameObject()->AddComponent<SoundOnHover>()->clip = "Sfx/Hover";
    Enter(icon);
    // Stops the test here when nothing was played, because back() on an empty list is undefined.
    ASSERT_FALSE(sound->RecentOneShots().empty());
    EXPECT_EQ(sound->RecentOneShots().back().clip, "Sfx/Hover");
}

TEST_F(EffectsTest, StartupMotionWaitsForTheMainScreenAndPopsWhilePaused) {
    GameObject* slideGo = MakeInactive(canvas, "Slide");
    auto* slide = slideGo->AddComponent<MoveOnStartup>();
    slide->waitForTransitionEvent = true;
    slide->initialX = -200;
    slide->endX = 0;
    slide->delay = 0.1f;
    slide->duration = 0.2f;
    slideGo->SetActive(true);
    // Delay and duration add up to 0.3 s, so a slide that ignored the flag would have arrived long
    // before 1 s.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(slideGo->GetTransform()->GetLocalPosition().x, -200.0f);
    GlobalUIFlags::onScreenTransitionFinished().Invoke();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(slideGo->GetTransform()->GetLocalPosition().x, 0.0f);
    // The event is global and outlives the slide, so disabling the object has to take its listener
    // off again.
    slideGo->SetActive(false);
    EXPECT_EQ(GlobalUIFlags::onScreenTransitionFinished().ListenerCount(), 0u);

    // With the time scale at 0 the pop must still run, which it can do only on unscaled time. The
    // checks fall at 0.9 s, inside the 1 s delay, and at 1.6 s, past the end at 1.5 s.
    Engine::Time::SetTimeScale(0.0);
    GameObject* popGo = MakeInactive(canvas, "Pop");
    popGo->AddComponent<ScaleOnStartup>();  // defaults: 0 to 1 after 1 s, over 0.5 s
    popGo->SetActive(true);
    EXPECT_FLOAT_EQ(popGo->GetTransform()->GetLocalScale().x, 0.0f);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(popGo->GetTransform()->GetLocalScale().x, 0.0f);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(popGo->GetTransform()->GetLocalScale().x, 1.0f);
}

TEST_F(EffectsTest, ToggleLooksAndSpriteSwapsFollowTheirValueAndIgnoreBadIndices) {
    Toggle* toggle = MakeToggle(canvas, "Toggle");
    // Set silently and before the effects exist, so they get no change event and must read the
    // toggle's value on their first frame.
    toggle->SetIsOnWithoutNotify(true);
    Image* onMark = MakeImage(toggle, "On", {0, 0}, {10, 10});
    Image* offMark = MakeImage(toggle, "Off", {0, 0}, {10, 10});
    auto* pair = toggle->GetGameObject()->AddComponent<ToggleEffect_GraphicPairToggler>();
    pair->on = onMark;
    pair->off = offMark;
    auto a = SolidSprite(Color{1, 0, 0, 1}), b = SolidSprite(Color{0, 1, 0, 1});
    auto* swap = toggle->GetGameObject()->AddComponent<ToggleEffect_ImageSpriteSwap>();
    swap->image = onMark;
    swap->onSprite = a;
    swap->offSprite = b;
    Frames(1);  // right before the first change
    EXPECT_TRUE(onMark->IsEnabled());
    EXPECT_FALSE(offMark->IsEnabled());
    EXPECT_EQ(onMark->GetSprite(), a);
    toggle->SetIsOn(false);
    EXPECT_FALSE(onMark->IsEnabled());
    EXPECT_TRUE(offMark->IsEnabled());
    EXPECT_EQ(onMark->GetSprite(), b);

    GameObject* go = MakeInactive(canvas, "Swapper");
    Image* image = go->AddComponent<Image>();
    auto* swapper = go->AddComponent<SpriteSwapper>();
    swapper->sprites = {a, b};
    go->SetActive(true);
    EXPECT_EQ(image->GetSprite(), a);  // the first at creation
    // With two sprites, 2 is the first index past the end and -1 lies below the start; both must
    // leave the current sprite alone.
    for (int bad : {2, -1}) {
        swapper->SetSpriteIndex(bad);
        EXPECT_EQ(image->GetSprite(), a) << bad;
    }
    swapper->SetSpriteIndex(1);
    EXPECT_EQ(image->GetSprite(), b);

    auto* events = MakeRect(canvas, "Events")->GetGameObject()->AddComponent<MonoEvents>();
    std::vector<std::string> seen;
    events->onEnable.AddListener([&] { seen.push_back("enable"); });
    events->onDisable.AddListener([&] { seen.push_back("disable"); });
    events->onSetActive.AddListener([&](bool on) { seen.push_back(on ? "active" : "inactive"); });
    // The listeners were added after the component was first enabled, so only this off and on is
    // recorded. In both directions the enable or disable event comes before the SetActive one.
    events->GetGameObject()->SetActive(false);
    events->GetGameObject()->SetActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"disable", "inactive", "enable", "active"}));
    Engine::DestroyImmediate(events->GetGameObject());  // before `seen` goes
}

TEST_F(EffectsTest, LinkButtonsOpenOnlyWebAddresses) {
    Button* button = MakeButton(canvas, "Link", {0, 0}, {100, 40});
    auto* link = button->GetGameObject()->AddComponent<BtnOpenLink>();
    // The last entry begins like a web address but holds a space and a line break, so the scheme
    // alone does not get a link accepted.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "https://bad host/\n"}) {
        link->link = refused;
        EXPECT_FALSE(link->OnClick()) << refused;
    }
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    link->SetEnabled(false);
    link->SetEnabled(true);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);  // one listener however often it is enabled
}

TEST_F(EffectsTest, TheScanLineSweepsThreeSecondsInAndThenOnItsInterval) {
    GameObject* go = MakeInactive(canvas, "ScanLine");
    auto material = std::make_shared<Engine::Material>("UI/Default");
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
    auto* scan = go->AddComponent<UIEffect_ScanLine>();
    // Equal ends leave one possible interval, which makes the times predictable: the first sweep
    // at 3 s, the next at 3 + 5 = 8 s.
    scan->minMaxTime = {5.0f, 5.0f};
    scan->offsetSpeed = {0.5f, -1.0f};
    go->SetActive(true);
    auto progress = [&] { return material->GetFloat("_AnimationProgress"); };

    Seconds(2.9);
    EXPECT_EQ(progress(), 0.0f);  // the first sweep waits 3 s
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeOffset"), 0.5f);
    // The clock is now at 3.5 s, half a second into the sweep; the wide bounds leave room for
    // frame steps.
    Seconds(0.6);
    EXPECT_GT(progress(), 0.3f);
    EXPECT_LT(progress(), 0.8f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(progress(), 1.0f);  // a sweep ends on its last value
    Seconds(3.3);                       // 7.8 s: the next sweep starts at 8 s
    EXPECT_FLOAT_EQ(progress(), 1.0f);
    // At 8.2 s the new sweep is 0.2 s old, so progress has dropped from 1 to a low value. The
    // drift checked next is -1.0 a second over the whole 8.2 s, not restarted by a sweep.
    Seconds(0.4);
    EXPECT_LT(progress(), 0.5f);
    EXPECT_NEAR(material->GetFloat("_bgcoordY"), -8.2f, 0.1f);  // the background drifts every frame
}

}  // namespace
}  // namespace WidgetTests
