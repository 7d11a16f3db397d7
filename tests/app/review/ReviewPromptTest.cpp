// The match-count prompts (rate the game once, remind a guest every few
// matches, at or above the threshold) and the review flow, which opens the
// store page through the desktop's opener: a stand-in "xdg-open" on PATH
// that writes down what it was asked to open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/analytics/EventAnalyticsController.h"
#include "app/review/ExternalBrowser.h"
#include "app/review/InAppReviewManager.h"
#include "app/review/MatchCountPopupTrigger.h"
#include "app/review/NumberOfMatchesTracker.h"
#include "app/review/StoreReviewSettings.h"
#include "data/global/GlobalData.h"
#include "engine/base/PreferenceStore.h"
#include "tests/app/services/AppServiceFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace TARN::Review;

// Runs the match-count prompts and the review request with the popup opener replaced by a list of
// names. A test stores a count and flags, ShowMenuScreen activates a trigger that decides from
// them, and the names it asked for arrive in shown. The preference store is emptied before each
// test, because the prompt flag kept there would otherwise carry over.
class ReviewPromptTest : public AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        Engine::PreferenceStore::Default().DeleteAll();
        // The callback is static and captures this fixture. TearDown clears it, or a later trigger
        // would write into a fixture that no longer exists.
        MatchCountPopupTrigger::showPopup = [this](const std::string& name) { shown.push_back(name); };
    }
    void TearDown() override {
        MatchCountPopupTrigger::showPopup = nullptr;
        TARN::GlobalData::UserIsGuest = false;
        AppServiceFixture::TearDown();
    }
    // A menu screen carrying the trigger comes into view.
    void ShowMenuScreen() {
        auto* screen = Engine::GameObject::Create("Screen_MainScreen");
        // The trigger does its check when the screen is switched on, so one call stands for one
        // visit to the menu. The screen is destroyed afterwards, and the next visit gets a fresh
        // trigger.
        screen->SetActive(false);
        screen->AddComponent<MatchCountPopupTrigger>();
        screen->SetActive(true);
        Engine::DestroyImmediate(screen);
    }
    // An absent key reads as 1, so a prompt that has not been shown yet counts as still allowed.
    int ShouldShow() const {
        return Engine::PreferenceStore::Default().GetInt(
            MatchCountPopupTrigger::_SHOULD_SHOW_RATE_GAME_POPUP_KEY, 1);
    }
    std::vector<std::string> shown;
};

TEST_F(ReviewPromptTest, ThePromptsFireOnceTheCountReachesTheThreshold) {
    // With 4 matches a signed-in player gets the rate prompt: the flag goes from 1 to 0 and the
    // count stays 4. A guest with 9 gets the sign-up prompt: the count goes back to 0 and the flag
    // stays 1. The last row shows that a flag of 0 silences the guest prompt too, and then the
    // count is not reset.
    const struct {
        const char* name;
        bool guest;
        int matches;
        bool reviewed;
        int shouldShow;
        std::vector<std::string> popups;
        int matchesAfter;
        int shouldShowAfter;
    } cases[] = {
        {"signed in, below", false, 3, false, 1, {}, 3, 1},
        {"signed in, at", false, 4, false, 1, {"Popup_RateGame"}, 4, 0},
        {"signed in, above", false, 6, false, 1, {"Popup_RateGame"}, 6, 0},
        {"signed in, already reviewed", false, 4, true, 1, {}, 4, 1},
        {"signed in, already prompted", false, 4, false, 0, {}, 4, 0},
        {"guest, below", true, 3, false, 1, {}, 3, 1},
        {"guest, at", true, 4, false, 1, {"Popup_GuestSignUp"}, 0, 1},
        {"guest, above", true, 9, false, 1, {"Popup_GuestSignUp"}, 0, 1},
        {"guest after the rate prompt", true, 4, false, 0, {}, 4, 0},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty store and list. All its values are written before
        // ShowMenuScreen, since the decision is made there.
        Engine::PreferenceStore::Default().DeleteAll();
        shown.clear();
        TARN::GlobalData::UserIsGuest = c.guest;
        NumberOfMatchesTracker::SetNumberOfMatchesPlayed(c.matches);
        InAppReviewManager::SetHasReviewed(c.reviewed);
        Engine::PreferenceStore::Default().SetInt(MatchCountPopupTrigger::_SHOULD_SHOW_RATE_GAME_POPUP_KEY,
                                                  c.shouldShow);
        ShowMenuScreen();
        EXPECT_EQ(shown, c.popups) << c.name;
        EXPECT_EQ(NumberOfMatchesTracker::NumberOfMatchesPlayed(), c.matchesAfter) << c.name;
        EXPECT_EQ(ShouldShow(), c.shouldShowAfter) << c.name;
    }
}

TEST_F(ReviewPromptTest, AGuestIsRemindedEveryFourMatchesAndTheReminderIsReported) {
    auto* analytics =
        Engine::GameObject::Create("Analytics")->AddComponent<TARN::Analytics::EventAnalyticsController>();
    // Analytics are initialised before the first match, so the reminders have somewhere to be
    // reported.
    analytics->Initialize(true, "DEV");
    TARN::GlobalData::UserIsGuest = true;
    int reminders = 0;
    for (int match = 1; match <= 12; ++match) {
        NumberOfMatchesTracker::RecordNumberOfMatchesPlayed();
        ShowMenuScreen();
        // The list is emptied after each reminder, or the same popup would be counted again after
        // the next match.
        if (!shown.empty()) ++reminders, shown.clear();
        // Integer division gives the expected total: 0 after match 3, 1 after matches 4 to 7, 3
        // after match 12. It holds because each reminder sets the match count back to 0.
        EXPECT_EQ(reminders, match / 4) << "after match " << match;
    }
    std::ifstream in(TARN::Analytics::EventAnalyticsController::EventsFilePath());
    int reported = 0;
    // The search text holds both fields side by side, so it depends on the order in which the
    // event writes them. The reported name also has a suffix that the popup's own name lacks.
    for (std::string line; std::getline(in, line);)
        if (line.find(R"("screen_name":"Popup_GuestSignUp_EveryFewMatches","ScreenEventType":"Opened")") !=
            std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 3);
}

TEST_F(ReviewPromptTest, TheReviewOpensTheStorePageAndCountsAsDoneEvenWhenItFails) {
    TestSupport::TempFolder bin;
    const auto opened = bin / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // The script appends each argument on a line of its own, so the first line of the file is
        // the first argument exactly as it was passed.
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened.string() << "'\n";
    }
    // Without the execute permission the search along PATH would not run the script.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The temporary folder comes first, so the script is found before a real xdg-open. The old
    // value follows it and is put back at the end.
    setenv("PATH", (bin.Path().string() + ":" + oldPath).c_str(), 1);

    // The settings are one shared object held by reference, so the packaged address is saved here
    // and restored after the loop.
    StoreReviewSettings& settings = StoreReviewSettings::Current();
    const std::string packaged = settings.storePageUrl;
    EXPECT_FALSE(packaged.empty());
    const struct {
        std::string url;
        bool opens;
        const char* error;  // the logged reason, "" when it opens
    } cases[] = {
        {"https://store.example.org/tarn", true, ""},
        {"file:///etc/passwd", false, "Error while requesting review. Reason: InvalidRequest"},
        {"", false, "Error while requesting review. Reason: InvalidRequest"},
    };
    for (const auto& c : cases) {
        // The wait below ends as soon as this file exists, so one left by an earlier row would end
        // it too early. Removing a file that is not there is no error.
        std::filesystem::remove(opened);
        // The state is cleared so that HasReviewed() can be true only because of this row's
        // request.
        InAppReviewManager::ResetReviewState();
        settings.storePageUrl = c.url;
        TestSupport::LogCapture log;
        InAppReviewManager::RequestReview();
        // This is read before any frame runs: the request counts as done at once, whatever becomes
        // of the page.
        EXPECT_TRUE(InAppReviewManager::HasReviewed()) << c.url;
        // An expected opening is polled for up to 200 rounds of at least 10 ms, about 2 s, and the
        // loop ends when the file appears. A refused address gets 5 rounds, enough to notice a
        // launch that should not happen.
        for (int i = 0; i < 200 && (c.opens ? !std::filesystem::exists(opened) : i < 5); ++i) {
            app->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (c.opens) {
            std::ifstream in(opened);
            std::string argument;
            std::getline(in, argument);
            EXPECT_EQ(argument, c.url);
            EXPECT_EQ(log.CountExact(Engine::LogType::Info, "Review Request Completed. Launching Review."),
                      1u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(opened)) << c.url;
            EXPECT_EQ(log.CountExact(Engine::LogType::Warning, c.error), 1u) << c.url;
        }
    }
    setenv("PATH", oldPath.c_str(), 1);
    settings.storePageUrl = packaged;
}

TEST(ExternalBrowserTest, OnlyWebAddressesAreOpened) {
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {
        {"https://example.org/a?b=c", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://Example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-v", false},
        {"https:/missing-slash", false},
        {"http://a b", false},
        {"http://a\nb", false},
        {"", false},
        {"https://", false},
    };
    // CheckURL returns an empty result for an address it accepts, hence the comparison of empty()
    // with allowed.
    for (const auto& c : cases)
        EXPECT_EQ(TARN::Platform::ExternalBrowser::CheckURL(c.url).empty(), c.allowed) << c.url;
}

}  // namespace
