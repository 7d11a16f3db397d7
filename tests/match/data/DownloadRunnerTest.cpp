// The download tool over a real loopback server: what each outcome reports,
// that names from the URL never leave the destination folder, and that
// there is one runner.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/FileSystem.h"
#include "engine/kernel/GameObject.h"
#include "match/data/DownloadManager.h"
#include "match/data/DownloadRunner.h"
#include "tests/data/api/ApiFixture.h"
#include "tests/support/TempFolder.h"

using QEL::AI::Data::DownloadManager;
using QEL::AI::Data::DownloadResult;
using QEL::AI::Data::DownloadRunner;
using TestSupport::ScriptedResponse;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary folder as the destination, so file counts and paths are not
// affected by other tests.
class DownloadRunnerTest : public ApiFixture {
protected:
    void SetUp() override {
        // Pins the packaged folder this binary already uses (the build tree's),
        // so the fixture does not switch later tests to the source tree's.
        if (!std::getenv("TARN_CONTENT_DIR"))
            setenv("TARN_CONTENT_DIR", Engine::FileSystem::ContentDir().c_str(), 1);
        // The variable has to be set before this call, because the base setup is what would
        // otherwise choose the source tree.
        ApiFixture::SetUp();
        // This is the one route the fixture scripts itself; the missing.onnx case relies on an
        // unscripted path being answered with 404.
        server.On("GET", "/models/policy.onnx", [](const auto&) {
            return ScriptedResponse::Ok("model bytes", "application/octet-stream");
        });
    }

    // Runs one download to its report.
    DownloadResult Download(const std::string& url) {
        // Stays empty until the callback runs, which keeps "no report yet" distinct from a
        // reported failure.
        std::optional<DownloadResult> result;
        DownloadRunner* runner = DownloadRunner::Instance();
        runner->StartCoroutine(runner->DownloadAsset(url, _folder.Path() / "Models",
                                                     [&](const DownloadResult& r) { result = r; }));
        EXPECT_TRUE(FramesUntil([&] { return result.has_value(); }));
        // If the wait ran out, the caller gets a failed result reading "no report", so its own
        // checks fail with a readable message instead of reading an empty optional.
        return result.value_or(DownloadResult{false, "no report", ""});
    }

    TestSupport::TempFolder _folder;
};

TEST_F(DownloadRunnerTest, ReportsEachOutcome) {
    // The query must not reach the file name: policy.onnx?v=2 is saved as policy.onnx.
    const DownloadResult saved = Download(server.Url("/models/policy.onnx?v=2"));
    EXPECT_TRUE(saved.success) << saved.errorMessage;
    EXPECT_EQ(saved.errorMessage, "");
    EXPECT_EQ(saved.downloadPath, (_folder.Path() / "Models" / "policy.onnx").string());
    // An unreadable file becomes an empty string here, which cannot equal the served bytes, so a
    // failed read fails the check.
    EXPECT_EQ(Engine::FileSystem::ReadFile(saved.downloadPath).bytes.value_or(""), "model bytes");

    struct Case {
        std::string url;
        std::string message;  // whole, or its start for the refused names
        bool prefixOnly;
    };
    // The %2F case has no plain slash in its last segment; decoded, it becomes ../../escape.onnx.
    // The last two cases give no file name at all.
    const Case failures[] = {
        {"", "Cannot download asset - path not defined", false},
        {"   ", "Cannot download asset - path not defined", false},
        {server.Url("/models/missing.onnx"), "HTTP 404", false},
        // Names from the URL that would leave the folder, hide a file or name none.
        {server.Url("/models/.."), "Cannot download asset - ", true},
        {server.Url("/models/..%2F..%2Fescape.onnx"), "Cannot download asset - ", true},
        {server.Url("/models/.hidden"), "Cannot download asset - ", true},
        {server.Url("/models/"), "Cannot download asset - ", true},
        {server.BaseUrl(), "Cannot download asset - ", true},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.url);
        const DownloadResult failed = Download(c.url);
        EXPECT_FALSE(failed.success);
        EXPECT_EQ(failed.downloadPath, "");
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with"; otherwise it returns npos.
        if (c.prefixOnly)
            EXPECT_EQ(failed.errorMessage.rfind(c.message, 0), 0u) << failed.errorMessage;
        else
            EXPECT_EQ(failed.errorMessage, c.message);
    }
    // Only the good download wrote anything.
    std::size_t files = 0;
    // Walks subfolders too, so a file that landed beside Models instead of in it would also be
    // counted. Directories add 0.
    for (const auto& entry : fs::recursive_directory_iterator(_folder.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

TEST_F(DownloadRunnerTest, PackagedDownloadsStayInsideThePackagedFolder) {
    // With the temporary folder as the packaged one, "Models" resolves inside it, while
    // "../Models" would be its sibling.
    Engine::FileSystem::SetContentDirOverride(_folder.Path());
    std::optional<DownloadResult> inside, outside;
    DownloadManager::DownloadToStreamingAssets(server.Url("/models/policy.onnx"), "Models",
                                               [&](const DownloadResult& r) { inside = r; });
    DownloadManager::DownloadToStreamingAssets(server.Url("/models/policy.onnx"), "../Models",
                                               [&](const DownloadResult& r) { outside = r; });
    EXPECT_TRUE(FramesUntil([&] { return inside.has_value(); }));
    // Cleared before the ASSERT below, which leaves the test on failure and would otherwise let
    // the override carry over into later tests.
    Engine::FileSystem::SetContentDirOverride({});
    ASSERT_TRUE(outside.has_value()) << "refused at once";
    EXPECT_FALSE(outside->success);
    EXPECT_TRUE(inside->success) << inside->errorMessage;
    EXPECT_EQ(inside->downloadPath, (_folder.Path() / "Models" / "policy.onnx").string());
}

TEST_F(DownloadRunnerTest, ThereIsOneRunner) {
    DownloadRunner* first = DownloadRunner::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DownloadRunner::Instance(), first);
    EXPECT_TRUE(Engine::HasFlag(first->GetGameObject()->GetHideFlags(), Engine::HideFlags::HideInHierarchy));

    // Adding the component by hand goes around Instance(), which gives a second runner. It must be
    // logged exactly once and must not replace the first.
    Engine::GameObject::Create("Second")->AddComponent<DownloadRunner>();
    app->Frame();
    EXPECT_EQ(CountLog(Engine::LogType::Exception, "Multiple DownloadRunners exist!"), 1u);
    EXPECT_EQ(DownloadRunner::Instance(), first);
}

}  // namespace
