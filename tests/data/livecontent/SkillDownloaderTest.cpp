// The skill downloader turns the skill catalogue into model files where the
// match loads them: "Models/<skill id>_1.onnx" in the writable data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/livecontent/SkillDownloader.h"
#include "tests/data/livecontent/LiveContentFixture.h"

namespace {
namespace fs = std::filesystem;
using LiveContentTests::ReadBytes;
using TARN::LiveContent::SkillDownloader;
using TestSupport::ScriptedResponse;

class SkillDownloads : public LiveContentTests::LiveContentFixture {};

// Two catalogue entries cover both paths: "pass" has two levels, of which only the first may be
// fetched, and "no_levels" has no "levels" key, so it must be skipped without failing the whole
// run.
TEST_F(SkillDownloads, FirstLevelModelOfEachSkillIsStoredUnderModels) {
    host.WriteFile("models/pass_v3.onnx", "pass model");
    const auto entry = host.Entry("pass", "models/pass_v3.onnx");
    nlohmann::json level1 = {{"checksum", entry.checksum}, {"cost", 3200}, {"path", entry.path}, {"size", entry.size}};
    nlohmann::json level2 = level1;
    // The second level shares checksum and size with the first and differs only in path, so a
    // request to this address can only come from reading level2.
    level2["path"] = host.Url("models/not_fetched.onnx");
    const nlohmann::json catalogue = nlohmann::json::array({
        {{"id", "pass"}, {"category", "TEAMWORK"}, {"levels", {{"level1", level1}, {"level2", level2}}}},
        {{"id", "no_levels"}, {"category", "OFFENSE"}},
    });
    // The handler owns its copy of the serialized catalogue through the init-capture.
    host.Server().On("GET", "/skills", [text = catalogue.dump()](const auto&) { return ScriptedResponse::Ok(text); });

    auto downloader = std::make_unique<SkillDownloader>();
    ASSERT_TRUE(RunToEnd(downloader->BeginDownload()));

    EXPECT_EQ(ReadBytes(DataDir() / "Models" / "pass_1.onnx"), "pass model");
    EXPECT_EQ(host.Server().CountTo("/models/not_fetched.onnx"), 0u);
    // One manifest entry for two catalogue skills: the skipped skill leaves a single warning and
    // no record.
    const auto manifest = nlohmann::json::parse(ReadBytes(DataDir() / "skillsManifest.json"));
    ASSERT_EQ(manifest.size(), 1u);
    EXPECT_EQ(manifest[0]["id"], "pass");
    EXPECT_EQ(manifest[0]["checksum"], entry.checksum);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "\"no_levels\" lists no first level"), 1u);
}

}  // namespace
