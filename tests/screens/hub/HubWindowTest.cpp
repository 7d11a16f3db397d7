// The hub as a player meets it, in a real window (Xvfb) with pushed SDL
// mouse events: the sign-in screen's language list, a guest sign-in on the
// offline backend that lands on the hub, and the settings screen opened from
// the hub's header and left with its back button. Pictures of each go to
// TARN_TEST_PICTURES when it is set.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "app/DeepLinkManager.h"
#include "app/auth/AuthController.h"
#include "app/auth/screens/Screen_Auth.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "popups/news/Popup_News.h"
#include "app/settings/SettingsManager.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "localization/components/TARNText.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "screens/hub/Screen_MainScreen.h"
#include "screens/hub/Screen_MainSettings.h"
#include "screens/league/Screen_LeagueHome.h"
#include "screens/league/Screen_LeagueLineUp.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/PointerEvents.h"
#include "tests/support/TempFolder.h"
#include "ui/widgets/ScreenHeader.h"
#include "ui/widgets/TextOptionSelector.h"

namespace {

using TestSupport::PushMouse;

using TARN::Screens::Screen_Auth;
using TARN::Screens::Screen_MainScreen;
using TARN::Screens::Screen_MainSettings;

class HubWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("TARN_TEST_LOG") ? Engine::LogType::Info
                                                                  : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        ::setenv("TARN_DATA_DIR", (temp / "data").c_str(), 1);
    }
    void TearDown() override {
        program.reset();
        TARN::App::DeepLinkManager::Shutdown();
        Engine::FileSystem::SetDataDirOverride({});
        ::unsetenv("TARN_DATA_DIR");
    }

    Engine::Application& App() { return program->GetApplication(); }
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !App().Frame()) return false;
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) App().Frame();
    }
    template <typename T>
    T* Current() {
        TARN::UI::ScreensController* screens = TARN::UI::ScreensController::instance();
        return screens ? dynamic_cast<T*>(screens->Current()) : nullptr;
    }
    // A click in the middle of a control, in window pixels (y down).
    void Click(Engine::Component* control) {
        auto* rect = control->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        const int y = height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        App().Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        App().Frame();
    }
    void Picture(const char* name) {
        if (const char* keep = std::getenv("TARN_TEST_PICTURES")) {
            Frames(20);
            Engine::ScreenCapture::CaptureToPNG((std::filesystem::path(keep) / name).string());
            App().Frame();
        }
    }

    TestSupport::TempFolder temp;
    std::unique_ptr<TARN::Program> program;
};

TEST_F(HubWindowTest, AGuestReachesTheHubAndItsSettingsByClicks) {
    std::string error;
    program = TARN::Program::Create(TARN::CommandLine{}, error);
    ASSERT_TRUE(program) << error;
    App().Startup();
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_Auth>() != nullptr; }));
    TARN::Auth::AuthController::SetFirstTimeLaunch(false);  // straight to the menus, past the reveal

    // The sign-in screen offers the languages, the current one chosen.
    Screen_Auth* auth = Current<Screen_Auth>();
    auto* languages = dynamic_cast<TARN::UI::TextOptionSelector*>(auth->languageSelector.Get());
    ASSERT_TRUE(languages) << "the template's language choice";
    EXPECT_EQ(languages->CurrentOptions().size(), 3u);
    EXPECT_EQ(languages->selectionButtonText->GetText(), "English");
    Frames(3);
    Click(languages->selectionButton.Get());
    Picture("auth-languages.png");
    // Picking Spanish changes the interface language.
    TARN::UI::TextSelectionOption* spanish = nullptr;
    for (auto* option : languages->CurrentOptions())
        if (option->text->GetText() == "Español") spanish = option;
    ASSERT_TRUE(spanish);
    Click(spanish);
    EXPECT_EQ(languages->selectionButtonText->GetText(), "Español");
    EXPECT_EQ(TARN::Settings::SettingsManager::Instance()->Locale()->displayName, "Español");
    Picture("auth-spanish.png");
    // Back to English for the rest.
    Click(languages->selectionButton.Get());
    for (auto* option : languages->CurrentOptions())
        if (option->text->GetText() == "English") Click(option);
    ASSERT_EQ(TARN::Settings::SettingsManager::Instance()->Locale()->displayName, "English");

    Frames(3);
    Click(auth->guestSignInButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_MainScreen>() != nullptr; })) << "the guest lands on the hub";
    Screen_MainScreen* hub = Current<Screen_MainScreen>();
    Frames(60);
    EXPECT_TRUE(hub->globalLeagueButton->IsInteractable()) << "the profile has arrived";
    // Offline every player is a guest: the sign-up offer stands in for the season text.
    EXPECT_TRUE(hub->_unlockAllButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(hub->seasonStatusText->GetGameObject()->ActiveSelf());
    Picture("hub.png");

    // The news button lists the news; closing the list marks them read.
    Click(hub->newsPopupButton.Get());
    auto* news = dynamic_cast<TARN::Popups::Popup_News*>(TARN::UI::PopUpsController::Get()->Top());
    ASSERT_TRUE(news);
    EXPECT_EQ(news->Rows().size(), 1u);
    Picture("news.png");
    TARN::UI::PopUpsController::Get()->CloseTop(true);
    Frames(3);
    EXPECT_FALSE(TARN::UI::PopUpsController::Get()->Top());

    // The header's settings button leads to the settings screen, its back button home.
    auto* header = hub->GetGameObject()->GetComponentInChildren<TARN::UI::ScreenHeader>();
    ASSERT_TRUE(header && header->btnSettings);
    Click(header->btnSettings.Get());
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_MainSettings>() != nullptr; }));
    Screen_MainSettings* settings = Current<Screen_MainSettings>();
    Frames(5);
    EXPECT_EQ(settings->volumeLevelLabel->GetText(), "100%");
    Picture("settings.png");
    Click(settings->sfxToggle.Get());
    EXPECT_FALSE(TARN::Settings::SettingsManager::Instance()->SfxEnabled());
    Click(settings->backButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_MainScreen>() != nullptr; }));

    // The play button leads to the league, the squad button to the line-up.
    hub = Current<Screen_MainScreen>();
    Frames(3);
    Click(hub->globalLeagueButton.Get());
    ASSERT_TRUE(FramesUntil([&] { return Current<TARN::Screens::Screen_LeagueHome>() != nullptr; }));
    Picture("league-home.png");
    TARN::UI::ScreensController::instance()->GoBack();
    ASSERT_TRUE(FramesUntil([&] { return Current<Screen_MainScreen>() != nullptr; }));
    hub = Current<Screen_MainScreen>();
    Frames(3);
    Click(hub->editSquadBtn.Get());
    ASSERT_TRUE(FramesUntil([&] { return Current<TARN::Screens::Screen_LeagueLineUp>() != nullptr; }));
    Picture("line-up.png");
}

}  // namespace
