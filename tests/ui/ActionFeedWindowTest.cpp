// The action feed in a real window under Xvfb: the feed template over an
// empty scene, the two teams' portraits made by its capturer, and a goal
// and two actions announced the way the match does. Saves
// action_feed.png (and the first portrait as action_feed_portrait.png) in
// the working directory and checks the entries' backgrounds, their side
// colours and that each shows a figure.
#include <filesystem>

#include "app/notifications/NotificationController.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "localization/LocalizationTypes.h"
#include "tests/ui/AvatarFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/feed/NotificationController.h"

namespace WidgetTests {
namespace {

using Announcer = TARN::UI::NotificationController;
using Feed = TARN::UI::ActionLog::NotificationController;

class ActionFeedWindowTest : public WidgetTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    static Engine::ApplicationSettings Windowed() {
        Engine::ApplicationSettings s = HeadlessSettings();
        s.batchmode = false;
        s.steppedClock = true;  // frames of 1/60 s, as a screenshot run
        return s;
    }
    ActionFeedWindowTest() : WidgetTest(Windowed()) {}

    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        Engine::UI::RegisterUIControlTypes();
        TARN::UI::RegisterWidgetTypes();
        TARN::Localization::RegisterLocalizationTypes();
        PrepareAvatarBuilding();
        SetTwoTeams();
    }
    void TearDown() override {
        Announcer::ClearListeners();
        ClearTeams();
        render.reset();
    }
    Engine::CapturedImage Draw() {
        app.Frame();
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        return image;
    }
    static Color At(const Engine::CapturedImage& image, int x, int yFromTop) { return image.At(x, yFromTop); }

    std::unique_ptr<Engine::RenderSystem> render;
};

TEST_F(ActionFeedWindowTest, AnnouncedActionsShowWithTheActorsPortraitOnTheirSidesColour) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    const GameObject* stored = Engine::Resources::LoadTemplate(Feed::TEMPLATE_PATH);
    ASSERT_NE(stored, nullptr);
    GameObject* root = Engine::Instantiate(stored);
    Feed* feed = root->GetComponentInChildren<Feed>();
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(feed->Capturer(), nullptr);
    EXPECT_EQ(feed->Capturer()->CaptureCount(), 8u);
    Draw();  // the portraits are taken on the frame after they are made
    Draw();

    Announcer::DisplayNotification("USED SHOOT", "b2", false);
    Announcer::DisplayGoal("SCORED +1", "a1", true);
    Announcer::DisplayNotification("USED TACKLE", "a3", true);
    for (int i = 0; i < 40; ++i) Draw();  // the pop-ins and most of the goal's wave
    ASSERT_EQ(feed->CurrentItems().size(), 3u);
    const Engine::CapturedImage picture = Draw();
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "action_feed.png").string(), picture);

    std::shared_ptr<Engine::Texture> portrait;
    ASSERT_TRUE(feed->Capturer()->GetPlayerCapture("a1", portrait));
    auto* target = dynamic_cast<Engine::RenderTexture*>(portrait.get());
    ASSERT_NE(target, nullptr);
    Engine::CapturedImage shot{target->GetWidth(), target->GetHeight(), target->ReadPixels()};
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "action_feed_portrait.png").string(), shot);
    int figure = 0;
    for (std::size_t i = 3; i < shot.rgba.size(); i += 4) figure += shot.rgba[i] > 128;
    EXPECT_GT(figure, static_cast<int>(shot.rgba.size() / 4 / 5)) << "the portrait shows too little of a figure";

    // Newest first: the tackle (own side, blue), the goal (blue), the shot (red).
    // Entries are 108 reference units high with 12 between, from 160 below the top;
    // at 1280 wide one reference unit is 1280 / 2408 pixels.
    const float unit = 1280.0f / 2408.0f;
    for (int row = 0; row < 3; ++row) {
        const int y = static_cast<int>((160 + row * 120 + 54) * unit);
        const Color background = At(picture, static_cast<int>((48 + 700) * unit), y);
        const bool own = row < 2;
        SCOPED_TRACE(row);
        if (own)
            EXPECT_GT(background.b, background.r + 0.2f);
        else
            EXPECT_GT(background.r, background.b + 0.2f);
        // The portrait's circle holds more than its dark backdrop.
        int lit = 0;
        for (int dx = -20; dx <= 20; dx += 2)
            for (int dy = -20; dy <= 20; dy += 2) {
                const Color c = At(picture, static_cast<int>((48 + 56) * unit) + dx, y + dy);
                lit += (c.r + c.g + c.b) > 0.9f;
            }
        EXPECT_GT(lit, 25) << "no figure in the portrait";
    }

    // Half time: the list empties at once, the entries leave over their animation.
    Announcer::CleanAllNotifications();
    EXPECT_TRUE(feed->CurrentItems().empty());
    for (int i = 0; i < 40; ++i) app.Frame();
    int activeEntries = 0;
    for (auto* child : feed->GetTransform()->GetChildren()) activeEntries += child->GetGameObject()->ActiveSelf();
    EXPECT_EQ(activeEntries, 0);
}

}  // namespace
}  // namespace WidgetTests
