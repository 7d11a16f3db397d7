// The loading screen after a sign-in: one download run at a time, a bundle
// that cannot be fetched stops it with the error popup's retry (and no
// hand-over), the retry finishes it, and the bar shows what it is given.
#include <atomic>
#include <filesystem>

#include "engine/base/FileSystem.h"
#include "engine/crypto/Sha256.h"
#include "tests/app/auth/AuthFixture.h"

namespace {

using TARN::Screens::Screen_LoadingScreen;
using TestSupport::ScriptedResponse;

// Drives the loading screen against a backend that lists one bundle and serves its bytes. Two
// flags choose the answer to the bundle request: serverError gives a 500, and otherwise reachable
// decides between the bytes and a dropped connection. Tests flip a flag between runs, wait for the
// run to end or a scene to load, then check the run counter, the popup, the loaded scenes and the
// bundle file on disk.
class LoadingScreenTest : public AuthFixture {
protected:
    void SetUp() override {
        AuthFixture::SetUp();
        // Sends downloads to the temp folder, where the tests look for the finished file.
        Engine::FileSystem::SetDataDirOverride(temp / "data");
        UseFakeBackend();
        // One start-up bundle on the backend's list, served by the backend's host.
        const std::string bytes = "the general bundle";
        nlohmann::json list = nlohmann::json::array();
        // Checksum and size come from the same bytes the handler serves, so a complete download
        // matches its list entry.
        list.push_back({{"checksum", Engine::Crypto::Sha256Hex(std::string_view(bytes))},
                        {"id", "tarn_general"},
                        {"path", backend.BaseUrl() + "/files/tarn_general.bin"},
                        {"size", static_cast<std::int64_t>(bytes.size())}});
        backend.Server().On("GET", "/config/asset-bundles/prod/android",
                            [text = list.dump()](const auto&) { return ScriptedResponse::Ok(text); });
        // The flags are read at the time of each request, so a flip takes effect from the next
        // one; the bytes are copied in because the local string ends with SetUp.
        backend.Server().On("GET", "/files/tarn_general.bin", [this, bytes](const auto&) {
            if (serverError) return ScriptedResponse::Status(500, "busy");
            return reachable ? ScriptedResponse::Ok(bytes, "application/octet-stream") : ScriptedResponse::Drop();
        });
    }
    void TearDown() override {
        AuthFixture::TearDown();
        // The override belongs to the process, not the fixture, and would carry over to later
        // tests; an empty path clears it.
        Engine::FileSystem::SetDataDirOverride({});
    }
    Screen_LoadingScreen* Loading() const { return CurrentScreen<Screen_LoadingScreen>(); }

    // Atomic because the test writes the flags while a request handler, possibly on another
    // thread, reads them.
    std::atomic<bool> reachable{true};
    std::atomic<bool> serverError{false};
};

}  // namespace

TEST_F(LoadingScreenTest, ABundleThatCannotBeFetchedStopsLoadingUntilTheRetryBringsIt) {
    reachable = false;
    auth->ShowLoadingScreen();
    Screen_LoadingScreen* loading = Loading();
    ASSERT_TRUE(loading);
    // The wait ends on success as well as failure, so Failed() is checked on its own.
    ASSERT_TRUE(FramesUntil([&] { return !loading->RunInProgress(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(loading->Failed());
    ASSERT_TRUE(WebError());
    EXPECT_TRUE(WebError()->retryButtonActive) << "a lost connection is worth a retry";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(scenesLoaded.empty()) << "no scene is loaded without its bundles";
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "Bundles" / "tarn_general.assetBundle"));

    // Showing it again while it waits starts nothing new.
    auth->ShowLoadingScreen();
    EXPECT_EQ(Loading(), loading);
    EXPECT_EQ(loading->RunsStarted(), 1);

    // Set before the click, as the retry may ask for the bundle straight away.
    reachable = true;
    WebError()->OnRetryButtonClicked();
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    EXPECT_EQ(loading->RunsStarted(), 2);
    EXPECT_EQ(scenesLoaded, std::vector<int>{AuthController::reveal}) << "one hand-over";
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "Bundles" / "tarn_general.assetBundle"));
    ASSERT_TRUE(Settle());
    // Checked again after Settle to catch a second hand-over that comes late.
    EXPECT_EQ(scenesLoaded.size(), 1u);
}

// A failure other than a lost connection: the popup has no retry, and
// closing it leaves the app on the loading screen with the screen's own.
TEST_F(LoadingScreenTest, AServerErrorLeavesARetryOnTheScreenInsteadOfQuitting) {
    serverError = true;
    auth->ShowLoadingScreen();
    Screen_LoadingScreen* loading = Loading();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(FramesUntil([&] { return !loading->RunInProgress(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(loading->Failed());
    ASSERT_TRUE(WebError());
    EXPECT_FALSE(WebError()->retryButtonActive);
    // Closing with false declines the popup; the way on is then the screen's own button, whose
    // click starts run number two.
    popups->CloseTop(false);
    EXPECT_FALSE(Engine::Application::isQuitting());
    ASSERT_TRUE(loading->RetryOffered());
    EXPECT_TRUE(scenesLoaded.empty());

    serverError = false;
    loading->RetryButton()->onClick.Invoke();
    // No frame is pumped after the click, so the offer has to go away within the click itself.
    EXPECT_FALSE(loading->RetryOffered());
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    EXPECT_EQ(loading->RunsStarted(), 2);
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "Bundles" / "tarn_general.assetBundle"));
}

TEST_F(LoadingScreenTest, ASecondShowDuringARunStartsNoSecondRunOrHandOver) {
    auth->ShowLoadingScreen();
    Screen_LoadingScreen* loading = Loading();
    ASSERT_TRUE(loading);
    auth->ShowLoadingScreen();
    loading->Load();  // a retry while the run goes on
    EXPECT_EQ(loading->RunsStarted(), 1);
    ASSERT_TRUE(FramesUntil([&] { return !scenesLoaded.empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scenesLoaded.size(), 1u);
    // One request for the file shows that neither extra call downloaded the bundle again.
    EXPECT_EQ(backend.CountTo("/files/tarn_general.bin"), 1u);
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f) << "the bar ends full";
}

TEST_F(LoadingScreenTest, TheTextShowsTheTruncatedPercentOfWhatItIsGiven) {
    auth->ShowLoadingScreen();
    Screen_LoadingScreen* loading = Loading();
    ASSERT_TRUE(loading);
    // 0.379 shows 37, where rounding would give 38. Values outside 0 to 1 are not clamped: -0.2
    // shows -20% and 1.25 shows 125%.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.0f, "0%..."}, {0.379f, "37%..."}, {0.5f, "50%..."}, {1.0f, "100%..."},
                 {-0.2f, "-20%..."}, {1.25f, "125%..."}};
    for (const auto& c : cases) {
        loading->SetProgress(c.progress);
        EXPECT_EQ(loading->ProgressText(), c.text) << c.progress;
    }
}
