// The screen navigator and the in-match action feed as the match reaches
// them: showing a screen already shown does nothing; goals and other actions
// reach the feed with the player's id and side.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "app/notifications/NotificationController.h"
#include "app/screens/ScreensController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::UI::NotificationController;
using TARN::UI::ScreenBase;
using TARN::UI::ScreensController;

class HudScreen : public ScreenBase {
public:
    // Keeps the payload as it came, so the test can tell which show delivered it.
    std::any received;

protected:
    void BeforeShow(const std::any& payload) override { received = payload; }
};
class ResultsScreen : public ScreenBase {};

using NavigationAndFeedTest = AppServiceFixture;

// One HUD show, one ignored repeat and one change of screen should give two announcements and two
// history entries.
TEST_F(NavigationAndFeedTest, ShowingTheCurrentScreenAgainDoesNothing) {
    // Screens show only under a canvas.
    Engine::GameObject* host = Engine::GameObject::Create("Screens");
    host->AddComponent<Engine::UI::RectTransform>();
    host->AddComponent<Engine::UI::Canvas>();
    auto* screens = host->AddComponent<ScreensController>();
    EXPECT_EQ(ScreensController::instance(), screens);
    int shown = 0;
    // The static list outlives this test while the lambda refers to a local counter, hence the
    // clear at the end.
    ScreensController::onScreenShow.push_back([&](ScreenBase*) { ++shown; });

    screens->Show<HudScreen>(std::string("first"));
    auto* hud = dynamic_cast<HudScreen*>(screens->Current());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(hud->received), "first");
    screens->Show<HudScreen>(std::string("second"));
    // The same object is still current and the count stays at 1, so the repeat neither rebuilt nor
    // announced the screen.
    EXPECT_EQ(screens->Current(), hud);
    EXPECT_EQ(shown, 1);

    // Taken before the change of screen, since hud itself can't be used once its object is
    // destroyed.
    Engine::Ref<HudScreen> old(hud);
    screens->Show<ResultsScreen>();
    app->Frame();
    EXPECT_NE(dynamic_cast<ResultsScreen*>(screens->Current()), nullptr);
    EXPECT_FALSE(old);  // the replaced screen is destroyed
    // The HUD's entry outlives its screen because the history holds a type and a payload, from
    // which going back can build it again.
    EXPECT_EQ(screens->History().size(), 2u);
    EXPECT_EQ(shown, 2);
    ScreensController::onScreenShow.clear();
}

// The feed works through static calls alone, so no notification object is made here.
TEST_F(NavigationAndFeedTest, TheFeedHearsGoalsAndActionsWithThePlayersSide) {
    std::vector<std::tuple<std::string, std::string, bool, bool>> shown;
    int cleaned = 0;
    // The player arrives as a pair of id and side, which is unpacked so that one tuple comparison
    // covers every argument.
    NotificationController::AddDisplayListener(
        [&](const std::string& message, const NotificationController::PlayerInfo& player, bool isGoal) {
            shown.emplace_back(message, player.first, player.second, isGoal);
        });
    NotificationController::AddCleanListener([&] { ++cleaned; });

    NotificationController::DisplayGoal("SCORED +1", "A1", true);
    NotificationController::DisplayNotification("TACKLE", "B3", false);
    NotificationController::CleanAllNotifications();
    // The last value comes from the call used, not from the message: DisplayGoal passes true and
    // DisplayNotification false.
    EXPECT_EQ(shown, (std::vector<std::tuple<std::string, std::string, bool, bool>>{
                         {"SCORED +1", "A1", true, true}, {"TACKLE", "B3", false, false}}));
    EXPECT_EQ(cleaned, 1);

    // Clearing also drops the lambdas that refer to locals of this test. The goal sent afterwards
    // reaches nobody, so the count stays at 2.
    NotificationController::ClearListeners();
    NotificationController::DisplayGoal("SCORED +1", "A1", true);
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
