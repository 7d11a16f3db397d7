// The paged results base: the pages stay hidden until the record is there,
// then page 0; the finish button only on the last page; a failed request
// offers retry; and the finish loads the main menu once, however often it
// is pressed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/buttons/TARNButton.h"
#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "tests/support/PackagedContent.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/results/AbstractResultsScreen.h"

namespace {

using namespace Engine::UI;
using Engine::GameObject;
using TARN::API::Transport::TARNWebResult;
using TARN::API::Transport::TransferResult;

struct ResultRecord {
    int score = 0;
    static void DescribeJson(auto& t) { t.Field("score", &ResultRecord::score); }
};

// A results screen whose record comes from `answers` (one per request) or,
// without any, from what the game holds.
class TestResultsScreen : public TARN::UI::Screens::AbstractResultsScreen<ResultRecord> {
public:
    std::vector<Result> answers;
    int requests = 0;
    std::shared_ptr<ResultRecord> shown;

protected:
    std::shared_ptr<ResultRecord> GetLastRequestedData() override { return std::make_shared<ResultRecord>(); }
    bool RequiresAPIDataRequest() override { return !answers.empty(); }
    void RequestAPIData(DataReadyCallback callback) override {
        callback(answers.at(static_cast<std::size_t>(requests++)));
    }
    void SetupPageDisplayData(std::shared_ptr<ResultRecord> data) override { shown = std::move(data); }
};

class ResultsPagesTest : public WidgetTests::WidgetTest {
protected:
    ResultsPagesTest() {
        TestSupport::UsePackagedContent();
        TARN::Scenes::ScenesController::Reset();
        Engine::SceneManager::RegisterScene({TARN::Scenes::SceneIndex::mainMenu, "MainMenu", "", nullptr});
        Engine::SceneManager::OnSceneLoaded([this](Engine::Scene& s) {
            if (s.GetBuildIndex() == TARN::Scenes::SceneIndex::mainMenu) ++mainMenuLoads;
        });
    }
    ~ResultsPagesTest() override {
        TARN::GlobalDataHooks::Clear();
        TARN::Scenes::ScenesController::Reset();
    }

    // A screen on a canvas with `pages` pages, a bar counting them and a finish button.
    TestResultsScreen* MakeScreen(int pages, std::vector<TestResultsScreen::Result> answers = {}) {
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* go = MakeInactive(canvas, "Results");
        auto* screen = go->AddComponent<TestResultsScreen>();
        screen->answers = std::move(answers);
        GameObject* container = MakeInactive(go->GetComponent<RectTransform>(), "Pages");
        container->SetActive(true);
        for (int i = 0; i < pages; ++i) MakeInactive(container->GetComponent<RectTransform>(), "Page" + std::to_string(i));
        auto* bar = MakeRect(go->GetComponent<RectTransform>(), "Bar")->GetGameObject()->AddComponent<TARN::UI::PaginationBar>();
        bar->SetupForPageCount(pages);
        Button* finish = MakeButton(go->GetComponent<RectTransform>(), "Finish", {0, 0}, {100, 40});
        screen->pageContainer = container;
        screen->paginationBar = bar;
        screen->btnFinish = finish->GetGameObject()->AddComponent<TARN::UI::TARNButton>();
        go->SetActive(true);
        return screen;
    }
    static std::string PagesShown(TestResultsScreen* screen) {
        std::string shown;
        for (Engine::Transform* page : screen->pageContainer->GetTransform()->GetChildren())
            shown += page->GetGameObject()->ActiveSelf() ? "1" : "0";
        return shown;
    }
    static bool FinishShown(TestResultsScreen* screen) { return screen->btnFinish->GetGameObject()->ActiveSelf(); }

    int mainMenuLoads = 0;
};

TEST_F(ResultsPagesTest, PageZeroAtOnceAndTheFinishOnlyOnTheLastPage) {
    struct Case {
        int pages;
        bool finishAtFirst;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.pages);
        TestResultsScreen* screen = MakeScreen(c.pages);
        screen->Show({});
        // Without the backend the record is there in the same frame.
        EXPECT_EQ(PagesShown(screen), c.pages == 1 ? "1" : "10");
        EXPECT_TRUE(screen->canvasGroup()->GetInteractable());
        EXPECT_EQ(FinishShown(screen), c.finishAtFirst);
        Frames(2);  // the bar's own start announces page 0 again
        EXPECT_EQ(FinishShown(screen), c.finishAtFirst);
        if (c.pages == 2) {
            screen->paginationBar->SetPageIndex(1, false);
            EXPECT_EQ(PagesShown(screen), "01");
            EXPECT_TRUE(FinishShown(screen));
            screen->paginationBar->SetPageIndex(0, false);
            EXPECT_EQ(PagesShown(screen), "10");
            EXPECT_FALSE(FinishShown(screen)) << "paging back hides the finish again";
        }
        Engine::DestroyImmediate(screen->GetGameObject()->GetTransform()->GetParent()->GetGameObject());
    }
}

// A failed request keeps the pages hidden and the screen locked; the
// popup's retry asks again, and the answer shows page 0.
TEST_F(ResultsPagesTest, AFailedRequestOffersARetryAndShowsNothingUntilItSucceeds) {
    std::function<void()> retry, cancel;
    TARN::GlobalDataHooks::Get().showWebError = [&](const auto&, auto onCancel, auto onRetry) {
        cancel = onCancel;
        retry = onRetry;
    };
    TARNWebResult<> failed("http://backend/end", TransferResult::ProtocolError, 500, "PUT", "", "down");
    TARNWebResult<> ok("http://backend/end", TransferResult::Success, 200, "PUT", "", R"({"score":3})");
    TestResultsScreen* screen = MakeScreen(2, {TestResultsScreen::Result(failed), TestResultsScreen::Result(ok)});
    screen->Show({});
    Frames(2);
    EXPECT_EQ(PagesShown(screen), "00");
    EXPECT_FALSE(screen->canvasGroup()->GetInteractable());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Error 500: Could not load data: down"), 1u);
    ASSERT_TRUE(retry);
    retry();
    EXPECT_EQ(screen->requests, 2);
    ASSERT_TRUE(screen->shown);
    EXPECT_EQ(screen->shown->score, 3);
    EXPECT_EQ(PagesShown(screen), "10");
    EXPECT_TRUE(screen->canvasGroup()->GetInteractable());
}

// A double click on the finish (or the finish and a cancel together) asks
// for the main menu once; the scene loads once.
TEST_F(ResultsPagesTest, TheFinishLoadsTheMainMenuOnce) {
    TestResultsScreen* screen = MakeScreen(1);
    screen->Show({});
    TARN::UI::TARNButton* finish = screen->btnFinish.Get();
    finish->onClick.Invoke(finish);
    finish->onClick.Invoke(finish);
    screen->ReturnToMainGame();
    EXPECT_TRUE(screen->IsReturning());
    for (int i = 0; i < 600 && mainMenuLoads == 0; ++i) Frames(1);
    Frames(10);
    EXPECT_EQ(mainMenuLoads, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Can't load Scene while another is being loaded"), 0u);
}

}  // namespace
