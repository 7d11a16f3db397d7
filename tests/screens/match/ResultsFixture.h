#pragma once
// The league results screen as the football scene shows it, headless: the
// game's services, the main canvas with its navigator, the shared game state
// and a backend (the stateful offline one, or the real client against a
// loopback server). The offline backend keeps its SQLite file in a temp data
// folder of the test's own.
#include "tests/screens/match/GameServices.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/screens/MainCanvas.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "match/eventlog/DockerStateTracker.h"
#include "match/statistics/MatchStatisticsHubSO.h"
#include "screens/match/results/Screen_LeagueResults.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"

class ResultsFixture : public ::testing::Test {
protected:
    using Screen_LeagueResults = TARN::Screens::Screen_LeagueResults;

    void SetUp() override {
        EnsureGameServices();
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(std::getenv("MATCH_LOG") ? Engine::LogType::Info : Engine::LogType::Exception);
        Engine::FileSystem::SetDataDirOverride(data.Path());
        TARN::GlobalData::ResetClassState();
        Screen_LeagueResults::ResetCountedMatch();
        // Failed requests log errors here on purpose; a batch run would end on the first.
        TARN::Scripts::Misc::DockerStateTracker::terminate = [](int) {};
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Football"));
        ASSERT_NE(TARN::UI::MainCanvas::Instance(), nullptr);
        screens = TARN::UI::ScreensController::instance();
        global = TARN::GlobalData::Instance();
        ASSERT_NE(global, nullptr);
        hub = Engine::Resources::Load<TARN::Scripts::Statistics::MatchStatisticsHubSO>("Match/MatchStatisticsHub");
        ASSERT_NE(hub, nullptr);
    }

    void TearDown() override {
        app.reset();
        TARN::Scripts::Misc::DockerStateTracker::terminate = {};
        TARN::GlobalData::ResetClassState();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
    }

    // Frames until `done` or a real-time limit.
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Frame();
            if (auto* client = TARN::API::Transport::HttpClientSystem::Client())
                if (client->ActiveCount() > 0) client->WaitForActivity(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The match's own statistics record, as the match leaves it: one entry
    // for the first starter with `goals`.
    std::shared_ptr<TARN::TARNStatisticsResult> MatchStatistics(const std::string& playerId, float goals) {
        auto statistics = std::make_shared<TARN::Statistics>();
        statistics->owner = std::make_shared<TARN::TeamStatistics>();
        statistics->opponent = std::make_shared<TARN::TeamStatistics>();
        auto played = std::make_shared<TARN::IndividualStatistic>();
        played->playerId = playerId;
        played->goals = goals;
        played->gamesWin = 1;
        statistics->owner->individualStatistics.push_back(played);
        hub->previewStatistics = statistics;
        auto result = std::make_shared<TARN::TARNStatisticsResult>();
        result->statistics = statistics;
        return result;
    }

    Screen_LeagueResults* Results() const {
        return screens ? dynamic_cast<Screen_LeagueResults*>(screens->Current()) : nullptr;
    }
    // Shown and answered: the screen is interactable once the profile is back.
    Screen_LeagueResults* ShowResults() {
        screens->Show<Screen_LeagueResults>();
        Screen_LeagueResults* results = Results();
        if (!results) return nullptr;
        Engine::Ref<Screen_LeagueResults> ref(results);
        const bool ready = FramesUntil([&] {
            return ref && ref->canvasGroup() && ref->canvasGroup()->GetInteractable();
        });
        return ready ? ref.Get() : nullptr;
    }

    static std::string TextOf(const Engine::Ref<TARN::UI::Components::TARNDynamicText>& text) {
        return text ? text->GetTextRenderer()->GetText() : "<none>";
    }

    TestSupport::TempFolder data;
    std::unique_ptr<Engine::Application> app;
    TARN::UI::ScreensController* screens = nullptr;
    TARN::GlobalData* global = nullptr;
    TARN::Scripts::Statistics::MatchStatisticsHubSO* hub = nullptr;
};
