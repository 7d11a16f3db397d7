// The 3D avatar view without a window: a drag spins the figure, which slows
// by itself; a second update re-dresses the same avatar; the portrait
// capturer makes one view per VurAvur of both teams, 200 units apart,
// skipping a side without a profile and keeping the first portrait of an id.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "characters/look/VidAdurAvatar.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "ui/data/TierVisualData.h"
#include "tests/ui/AvatarFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/vidadur/PlayerPreviewCapturer.h"

namespace WidgetTests {
namespace {

using TARN::UI::Components::VidAdur3DAvatarView;
using TARN::Util::PlayerPreviewCapturer;

// Tests work on avatar views that are either copied from the shipped portrait template or built
// bare, and on a capturer that turns the teams in GlobalData into portraits. A test hands a view
// its character, steps frames, then reads back the avatar, its angle or the log; DragBy feeds a
// pointer gesture in and Yaw measures the turn that follows. The teams sit in shared state outside
// the fixture, so they are set before each test and cleared after it, or they would carry over
// into the next one.
class AvatarViewTest : public WidgetTest {
protected:
    // The types are registered before a test loads a template that uses them. The teams come out
    // as ids a0 to a3 for the local side and b0 to b3 for the opponent.
    AvatarViewTest() {
        TARN::UI::RegisterWidgetTypes();
        PrepareAvatarBuilding();
        SetTwoTeams();
    }
    ~AvatarViewTest() override { ClearTeams(); }

    // A missing template is reported with EXPECT because ASSERT returns without a value and so
    // only compiles in a void function. The single-frame flag is set on the copy, before the
    // caller's first UpdateAvatar.
    VidAdur3DAvatarView* MakeView(bool singleFrame) {
        const GameObject* stored = Engine::Resources::LoadTemplate("UI/VidAdur/VidAdurPortrait");
        EXPECT_NE(stored, nullptr);
        GameObject* copy = Engine::Instantiate(stored);
        auto* view = copy->GetComponent<VidAdur3DAvatarView>();
        view->singleFrameRender = singleFrame;
        return view;
    }
    // Climbs from the avatar to the ancestor directly under the render container and takes that
    // node's local rotation as the angle. The result lies between -180 and 180 degrees, so a
    // turning figure can jump from one end to the other. The view must already have an avatar.
    static float Yaw(const VidAdur3DAvatarView& view) {
        const Engine::Transform* t = view.Avatar()->GetTransform();
        while (t->GetParent() && t->GetParent() != view._renderContainer.Get()) t = t->GetParent();
        const glm::vec3 forward = t->GetLocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    // Begins at a fixed point and moves once by dx, reusing one event so that the drag differs
    // from its start only in x and the dragging flag. No end of drag is sent.
    static void DragBy(VidAdur3DAvatarView& view, float dx) {
        Engine::UI::PointerEventData data;
        data.position = {400, 300};
        view.OnBeginDrag(data);
        data.dragging = true;
        data.position.x += dx;
        view.OnDrag(data);
    }
};

// The component is added while its object is inactive and the texture is looked for only after
// activation, with no field set, so 256 is the view's own default.
TEST_F(AvatarViewTest, ADefaultViewRendersIntoA256SquareTexture) {
    GameObject* go = GameObject::Create("Bare");
    go->SetActive(false);
    auto* view = go->AddComponent<VidAdur3DAvatarView>();
    go->SetActive(true);
    ASSERT_NE(view->RenderTexture(), nullptr);
    EXPECT_EQ(view->RenderTexture()->GetWidth(), 256);
    EXPECT_EQ(view->RenderTexture()->GetHeight(), 256);
}

TEST_F(AvatarViewTest, ADragSpinsTheFigureLeftAndTheSpinFadesToAStop) {
    VidAdur3DAvatarView* view = MakeView(false);
    view->UpdateAvatar(MakeVidAdur("solo"));
    ASSERT_NE(view->Avatar(), nullptr) << "the UI rig could not be built";

    DragBy(*view, 50);
    EXPECT_FLOAT_EQ(view->rotateDirection, 20.0f);  // clamped to maxDelta
    float yaw = Yaw(*view);
    // Each turn is 0.98 of the one before, and the first is 0.35 degrees per unit of
    // rotateDirection: 20 * 0.35 = 7, then 6.86, then 6.7228.
    const float turns[] = {7.0f, 6.86f, 6.7228f};
    for (float expected : turns) {
        Frames(1);
        const float now = Yaw(*view);
        float turned = yaw - now;  // a drag to the right lowers the angle
        // Undoes the jump at the end of the angle range: from -178 to 175 the difference is -353,
        // and adding 360 gives the real turn of 7.
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, expected, 1e-3f);
        yaw = now;
    }
    int frames = 3;
    // Three frames have already run, hence the start at 3; the limit of 1000 ends the loop if the
    // spin never reaches exactly zero.
    while (view->rotateDirection != 0.0f && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // After 263 frames of the 0.98 fade a spin of 20 is down to about 0.1, and there it has to
    // snap to zero instead of creeping on.
    EXPECT_NEAR(frames, 263, 2);

    DragBy(*view, -5);
    EXPECT_FLOAT_EQ(view->rotateDirection, -5.0f);
    yaw = Yaw(*view);
    Frames(1);
    // A short drag is taken unclamped and a leftward one raises the angle: 5 * 0.35 = 1.75.
    EXPECT_NEAR(Yaw(*view) - yaw, 1.75f, 1e-3f);
}

TEST_F(AvatarViewTest, ASecondUpdateRedressesTheSameAvatarAndASingleFrameViewHidesIt) {
    VidAdur3DAvatarView* view = MakeView(true);
    view->UpdateAvatar(MakeVidAdur("first"));
    TARN::DudAzezi::VidAdurAvatar* avatar = view->Avatar();
    ASSERT_NE(avatar, nullptr);
    Frames(2);
    auto second = MakeVidAdur("second");
    second->topName = "Top_05";
    view->UpdateAvatar(second);
    EXPECT_EQ(view->Avatar(), avatar);
    // The pointer check shows the avatar was kept, this one that it wears the new character, and
    // the child count that no second figure was left in the container.
    EXPECT_EQ(avatar->AppliedSkin, second);
    EXPECT_EQ(view->_renderContainer->GetChildCount(), 1u);
    Frames(2);
    EXPECT_FALSE(avatar->GetGameObject()->ActiveInHierarchy()) << "a one-picture view keeps no figure shown";
}

// The sticker and the effect are attached by hand so that each can be checked alone. One view runs
// through all cases, so every flag is written again each time.
TEST_F(AvatarViewTest, TheRarityShowsAsStickerAndEffectUnlessCommonOrHidden) {
    VidAdur3DAvatarView* view = MakeView(true);
    GameObject* stickerGo = GameObject::Create("Sticker", view->GetTransform());
    stickerGo->AddComponent<RectTransform>();
    view->tierSticker = stickerGo->AddComponent<Image>();
    view->rarityRender = GameObject::Create("Effect", view->GetTransform())->AddComponent<Engine::ParticleSystem>();
    view->tierVisualData = Engine::Resources::Load<TARN::UI::TierVisualData>("UI/Data/TierVisualData");
    ASSERT_TRUE(view->tierVisualData);
    const TARN::UI::TierData* mythic = view->tierVisualData->GetData(TARN::RarityEnum::mythic);
    ASSERT_NE(mythic, nullptr);

    // The first four flags are inputs, the last two say whether sticker and effect must be active.
    // A common tier shows neither even with nothing hidden.
    const struct {
        TARN::RarityEnum tier;
        bool hideParticle, hideSticker, hideAll, badge;
        bool sticker, effect;
    } cases[] = {
        {TARN::RarityEnum::common, false, false, false, false, false, false},
        {TARN::RarityEnum::mythic, true, false, false, false, true, false},
        {TARN::RarityEnum::mythic, false, false, false, true, true, true},
        {TARN::RarityEnum::mythic, false, true, false, false, false, true},
        {TARN::RarityEnum::mythic, false, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        view->hideParticle = c.hideParticle;
        view->hideSticker = c.hideSticker;
        view->hideAllTierData = c.hideAll;
        view->isBadgeTierSprite = c.badge;
        view->SetTierConfig(*MakeVidAdur("t", c.tier));
        // Gives each case its own number in a failure message: the tier times 100 plus 8, 4, 2 or
        // 1 for each flag set.
        SCOPED_TRACE(static_cast<int>(c.tier) * 100 + c.hideParticle * 8 + c.hideSticker * 4 + c.hideAll * 2 + c.badge);
        EXPECT_EQ(stickerGo->ActiveSelf(), c.sticker);
        EXPECT_EQ(view->rarityRender->GetGameObject()->ActiveSelf(), c.effect);
        // The sprite has to be cleared as well as hidden, since an earlier case may have left one
        // on the shared view.
        if (c.tier == TARN::RarityEnum::common || c.hideAll) EXPECT_EQ(view->tierSticker->GetSprite(), nullptr);
        if (c.sticker)
            EXPECT_EQ(view->tierSticker->GetSprite(), c.badge ? mythic->badgeTierImage : mythic->tagTierImage);
        if (c.effect) EXPECT_EQ(view->rarityRender->startColor, mythic->tierColor);
    }
}

TEST_F(AvatarViewTest, TheCapturerPortraysBothTeamsTwoHundredApartAndKeepsTheFirstOfAnId) {
    // Puts a0 in both teams, so eight characters carry only seven different ids.
    TARN::GlobalData::CurrentOpponentProfile->team[3] = TARN::GlobalData::LocalUserProfile->team[0];
    GameObject* host = GameObject::Create("Capturer");
    auto* capturer = host->AddComponent<PlayerPreviewCapturer>();
    VidAdur3DAvatarView* templateView = MakeView(true);
    templateView->GetGameObject()->SetActive(false);
    capturer->avatarView = templateView;
    capturer->Init();

    EXPECT_EQ(capturer->CaptureCount(), 7u);  // eight copies, one id twice
    // Every character gets a view, the repeated id too, so eight positions are expected, x from 0
    // to 1400. They are sorted because the search order is not part of the check.
    std::vector<float> xs;
    for (auto* view : Engine::FindObjectsOfType<VidAdur3DAvatarView>())
        if (view != templateView) {
            xs.push_back(view->GetTransform()->GetPosition().x);
            EXPECT_FLOAT_EQ(view->GetTransform()->GetPosition().y, 200.0f);
        }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 8u);
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], 200.0f * static_cast<float>(i));

    std::shared_ptr<Engine::Texture> texture;
    EXPECT_TRUE(capturer->GetPlayerCapture("b1", texture));
    EXPECT_NE(texture, nullptr);
    // The texture still holds b1's portrait here, so a failed look-up must also reset the output
    // to null.
    EXPECT_FALSE(capturer->GetPlayerCapture("", texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(capturer->GetPlayerCapture("nobody", texture));
}

TEST_F(AvatarViewTest, TheCapturerSkipsASideWithoutAProfileAndLogsWhenThereIsNone) {
    VidAdur3DAvatarView* templateView = MakeView(true);
    templateView->GetGameObject()->SetActive(false);
    const struct {
        bool local, opponent;
        std::size_t portraits;
    } cases[] = {{true, false, 4}, {false, true, 4}, {false, false, 0}};
    for (const auto& c : cases) {
        // Restores both profiles, as the case before may have removed one. Each case also gets a
        // new capturer, so its count starts afresh.
        SetTwoTeams();
        if (!c.local) TARN::GlobalData::LocalUserProfile.reset();
        if (!c.opponent) TARN::GlobalData::CurrentOpponentProfile.reset();
        auto* capturer = GameObject::Create("Capturer")->AddComponent<PlayerPreviewCapturer>();
        capturer->avatarView = templateView;
        capturer->Init();
        EXPECT_EQ(capturer->CaptureCount(), c.portraits) << c.local << c.opponent;
    }
    // The log covers all three cases, so a count of one shows that a single missing side passes
    // without the warning.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "There are not teams to be rendered in GlobalData"), 1u);
}

}  // namespace
}  // namespace WidgetTests
