// The rules of a download run, through the bundle downloader against a real
// content host: what is fetched, what is trusted, what is kept and deleted.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/livecontent/BundleDownloader.h"
#include "data/livecontent/TARNAssetManifestEntry.h"
#include "tests/data/livecontent/LiveContentFixture.h"

namespace {
namespace fs = std::filesystem;
using LiveContentTests::ReadBytes;
using LiveContentTests::WriteBytes;
using TARN::LiveContent::BundleDownloader;
using TestSupport::ScriptedResponse;

// The address contains the environment and the platform, so a list served here is found only by a
// run with the settings prod and android.
constexpr const char* kListPath = "/config/asset-bundles/prod/android";

// Each test prepares the host and the cache on disk, makes complete runs and then compares files,
// request counts and reported errors. The disk is what links one run to the next, as every run
// gets a new downloader.
class DownloadRules : public LiveContentTests::LiveContentFixture {
protected:
    fs::path Cached(const std::string& id) const { return DataDir() / "Bundles" / (id + ".assetBundle"); }
    fs::path ManifestFile() const { return DataDir() / "bundlesManifest.json"; }

    // Publishes a file on the host and returns its manifest entry as the backend lists it.
    nlohmann::ordered_json Publish(const std::string& id, const std::string& bytes) {
        // The file name on the host comes from the id given here. A test may change the id in the
        // returned entry afterwards and the entry still points at a file that exists.
        const std::string relative = "files/" + id + ".bin";
        host.WriteFile(relative, bytes);
        return host.Entry(id, relative).ToJson();
    }
    void ServeList(const nlohmann::ordered_json& list) {
        // The list is turned into text once, when it is registered. Later changes to the JSON
        // object do not reach the host until it is served again.
        host.Server().On("GET", kListPath, [text = list.dump()](const auto&) { return ScriptedResponse::Ok(text); });
    }
    // One complete run on a fresh downloader, as each loading screen makes it.
    std::unique_ptr<BundleDownloader> Run(BundleDownloader::TargetIDs targets = std::nullopt) {
        // A new downloader brings nothing in memory from an earlier run, so what it skips, fetches
        // or deletes depends on the files and the manifest it finds.
        auto downloader = std::make_unique<BundleDownloader>();
        EXPECT_TRUE(RunToEnd(downloader->BeginDownload([] {}, std::move(targets))));
        return downloader;
    }
    // The state a good earlier run leaves behind: "old" bytes for each id, listed.
    void CacheEarlierRun(const std::vector<std::string>& ids) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& id : ids) list.push_back(Publish(id, "old " + id));
        ServeList(list);
        // The earlier state comes from a real run, so the files and the manifest match what the
        // downloader itself writes. The requests are cleared at the end so that a test counts only
        // its own.
        Run();
        for (const auto& id : ids) ASSERT_EQ(ReadBytes(Cached(id)), "old " + id);
        host.Server().ClearRequests();
    }
    // Undoes a scripted fault: the file is served from the host folder again.
    void ServeFilesNormally(const std::string& id) {
        // A single scripted answer is given to every attempt, so a fault would last into the next
        // case. The file is read when the request arrives, so bytes published later are served
        // too.
        host.Server().On("GET", "/files/" + id + ".bin", [this, id](const auto&) {
            return ScriptedResponse::Ok(ReadBytes(host.Folder() / "files" / (id + ".bin")), "application/octet-stream");
        });
    }
    std::size_t FileRequests(const std::string& id) { return host.Server().CountTo("/files/" + id + ".bin"); }
    // Searches the whole data folder, not only the bundles, for the temporary files of a transfer.
    // After a run, good or failed, there should be none.
    std::vector<fs::path> LeftoverTemporaries() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(DataDir()))
            if (entry.path().extension() == ".download" || entry.path().extension() == ".part")
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(DownloadRules, NewFilesAreDownloadedVerifiedAndListed) {
    const auto list = nlohmann::ordered_json::array({Publish("tarn_general", std::string(70000, 'g')),
                                                     Publish("tarn_rig_prefab", "rig bytes")});
    ServeList(list);
    // A value no ratio can have, so the 1.0 expected at the end must come from a progress
    // callback.
    float lastRatio = -1.0f;
    auto downloader = std::make_unique<BundleDownloader>();
    downloader->progressInfo.SubscribeProgress(
        [&](const void*, const TARN::LiveContent::DownloadProgressInfo& info) { lastRatio = info.allFilesProgressRatio(); });
    ASSERT_TRUE(RunToEnd(downloader->BeginDownload()));

    EXPECT_EQ(ReadBytes(Cached("tarn_general")), std::string(70000, 'g'));
    EXPECT_EQ(ReadBytes(Cached("tarn_rig_prefab")), "rig bytes");
    EXPECT_FLOAT_EQ(lastRatio, 1.0f);
    // The manifest on disk must equal the served list, entry for entry and in the same order.
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadBytes(ManifestFile())), list);
    EXPECT_TRUE(LeftoverTemporaries().empty());
    EXPECT_TRUE(webErrors.empty());
}

// A cached file is trusted by its own hash, not by what the manifest says.
TEST_F(DownloadRules, CachedFileIsFetchedAgainOnlyWhenItsHashIsWrong) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::size_t expectedRequests;
    };
    const std::vector<Case> cases = {
        {"intact", [](const fs::path&) {}, 0},
        {"edited", [](const fs::path& p) { WriteBytes(p, "tampered"); }, 1},
        {"cut short", [](const fs::path& p) { fs::resize_file(p, 2); }, 1},
        {"missing", [](const fs::path& p) { fs::remove(p); }, 1},
    };
    // One earlier run is enough for all cases: each damaged file is repaired by the run of its own
    // case, so the next case starts from an intact one.
    CacheEarlierRun({"tarn_general"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(Cached("tarn_general"));
        // Cleared for each case, so the count covers only the run that follows: 0 when the hash
        // still fits, 1 when the file had to be fetched.
        host.Server().ClearRequests();
        auto downloader = Run();
        EXPECT_EQ(FileRequests("tarn_general"), c.expectedRequests);
        EXPECT_EQ(ReadBytes(Cached("tarn_general")), "old tarn_general");
        // The ratio reaches 1 even when nothing was downloaded, so a loading screen that waits for
        // it can finish.
        EXPECT_FLOAT_EQ(downloader->progressInfo.allFilesProgressRatio(), 1.0f);
    }
}

// Whatever goes wrong with a download, the file that was there stays whole.
TEST_F(DownloadRules, RejectedDownloadKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json& entry)> fault;
    };
    // The faults sit in the entry or in the transfer. Old and new text are both 16 bytes long, so
    // size alone cannot tell them apart; the size case announces 17, and the interrupted one
    // delivers only 4.
    const std::vector<Case> cases = {
        {"checksum mismatch",  // the SHA-256 of no bytes at all
         [](auto& e) { e["checksum"] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"; }},
        {"size mismatch", [](auto& e) { e["size"] = e["size"].template get<int>() + 1; }},
        {"interrupted transfer", [this](auto&) {
             ScriptedResponse cut = ScriptedResponse::Ok("new tarn_general", "application/octet-stream");
             cut.cutAfterBytes = 4;
             host.Server().Script("GET", "/files/tarn_general.bin", {cut});
         }},
        {"server error", [this](auto&) { host.Server().Script("GET", "/files/tarn_general.bin", {ScriptedResponse::Status(500)}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the earlier run, which downloads the old bytes from the same address
        // and would otherwise meet the fault of the case before.
        ServeFilesNormally("tarn_general");
        CacheEarlierRun({"tarn_general"});
        // Errors are cleared after the preparation, so the single error expected below belongs to
        // the faulty run.
        webErrors.clear();
        // The entry is made first and describes the new bytes correctly; the fault then spoils
        // just one thing.
        auto entry = Publish("tarn_general", "new tarn_general");
        c.fault(entry);
        ServeList(nlohmann::ordered_json::array({entry}));

        Run();
        EXPECT_EQ(ReadBytes(Cached("tarn_general")), "old tarn_general");
        // Each kind of failure uses up all attempts, a wrong checksum as much as a server error.
        EXPECT_EQ(FileRequests("tarn_general"), static_cast<std::size_t>(BundleDownloader::MAX_ATTEMPTS));
        // The attempts together give one report, not one each. It carries both ways on, a cancel
        // and a retry.
        ASSERT_EQ(webErrors.size(), 1u);
        EXPECT_TRUE(webErrors[0].result.HasError());
        EXPECT_TRUE(webErrors[0].hasCancel);
        EXPECT_TRUE(static_cast<bool>(webErrors[0].retry));
        EXPECT_TRUE(LeftoverTemporaries().empty());
        EXPECT_GE(CountLog(Engine::LogType::Error, "Failed to download " + Cached("tarn_general").string()), 1u);
    }
}

// A transfer that stops moving must not hold the loading screen forever.
TEST_F(DownloadRules, StalledTransferIsAbortedAsAFailedAttempt) {
    CacheEarlierRun({"tarn_general"});
    // The new bytes differ from the cached ones, so the run has to ask for the file and meets the
    // stall.
    ServeList(nlohmann::ordered_json::array({Publish("tarn_general", "new tarn_general")}));
    host.Server().Script("GET", "/files/tarn_general.bin",
                         {ScriptedResponse::Delayed(std::chrono::seconds(30), ScriptedResponse::Ok("late"))});
    auto downloader = std::make_unique<BundleDownloader>();
    // Set before the run begins. At 0.05 s without progress an attempt is given up long before the
    // answer due after 30 s, and the next attempt meets the same delay.
    downloader->stallTimeoutSeconds = 0.05;
    ASSERT_TRUE(RunToEnd(downloader->BeginDownload()));
    EXPECT_EQ(FileRequests("tarn_general"), static_cast<std::size_t>(BundleDownloader::MAX_ATTEMPTS));
    EXPECT_EQ(webErrors.size(), 1u);
    EXPECT_EQ(ReadBytes(Cached("tarn_general")), "old tarn_general");
}

TEST_F(DownloadRules, StaleFileIsDeletedOnlyBehindANonEmptyList) {
    CacheEarlierRun({"tarn_general", "arenaskin_01"});
    // The remaining entry has the same bytes as the cached file, so this run has nothing to fetch.
    // What changes is that "arenaskin_01" is no longer listed, and its file goes.
    ServeList(nlohmann::ordered_json::array({Publish("tarn_general", "old tarn_general")}));
    Run();
    EXPECT_FALSE(fs::exists(Cached("arenaskin_01")));
    EXPECT_TRUE(fs::exists(Cached("tarn_general")));
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(ManifestFile())).size(), 1u);
}

// A list that failed or said nothing is no reason to throw away the cache.
TEST_F(DownloadRules, FailedOrEmptyListTouchesNothing) {
    const std::vector<std::pair<const char*, ScriptedResponse>> cases = {
        {"server error", ScriptedResponse::Status(500, "down")},
        {"empty list", ScriptedResponse::Ok("[]")},
        {"not JSON", ScriptedResponse::Ok("<html>")},
        {"dropped", ScriptedResponse::Drop()},
    };
    // Two files are cached so that a wrong deletion of either would show. An empty list taken at
    // its word would make both stale.
    CacheEarlierRun({"tarn_general", "arenaskin_01"});
    const std::string manifestBefore = ReadBytes(ManifestFile());
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        host.Server().Script("GET", kListPath, {answer});
        auto downloader = Run();
        EXPECT_EQ(ReadBytes(Cached("tarn_general")), "old tarn_general");
        EXPECT_EQ(ReadBytes(Cached("arenaskin_01")), "old arenaskin_01");
        EXPECT_EQ(ReadBytes(ManifestFile()), manifestBefore);
        // The run still ends at full progress, so the game can go on with the files it has.
        EXPECT_FLOAT_EQ(downloader->progressInfo.allFilesProgressRatio(), 1.0f);
    }
    // A list that fails is not reported as a web error, unlike a file that fails after its last
    // attempt.
    EXPECT_TRUE(webErrors.empty());
}

TEST_F(DownloadRules, TargetIdsLimitDownloadsButNotTheSavedList) {
    const auto list = nlohmann::ordered_json::array({Publish("tarn_general", "general"), Publish("arenaskin_01", "arena")});
    ServeList(list);
    // The targets limit what is fetched, while the manifest still records the full list. An entry
    // in it is therefore no proof that the file is on disk: "tarn_general" is listed here but
    // absent.
    Run(std::vector<std::string>{"arenaskin_01"});
    EXPECT_FALSE(fs::exists(Cached("tarn_general")));
    EXPECT_EQ(ReadBytes(Cached("arenaskin_01")), "arena");
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadBytes(ManifestFile())), list);

    // An unknown target gives one warning and no download. Files outside the targets are not
    // stale, so the cached one stays.
    Run(std::vector<std::string>{"no_such_bundle"});
    EXPECT_EQ(CountLog(Engine::LogType::Warning, "Couldnt find items on manifest to match target ids. \n no_such_bundle"), 1u);
    EXPECT_TRUE(fs::exists(Cached("arenaskin_01")));
}

// Ids and paths from the server decide file names and requests only when
// they are plain; nothing outside the bundles folder is written or deleted.
TEST_F(DownloadRules, HostileEntriesAreRefusedAndLeaveTheirFolderAlone) {
    CacheEarlierRun({"arenaskin_01"});
    // This file lies one level above the bundles folder, exactly where the id "../victim" leads
    // once the extension is added.
    const fs::path outside = DataDir() / "victim.assetBundle";
    WriteBytes(outside, "precious");

    auto good = Publish("tarn_general", "general");
    auto escaping = Publish("escape", "evil");
    // The entry keeps a working address and the right checksum, so only the check of the id can
    // stop it.
    escaping["id"] = "../victim";
    auto absolute = Publish("absolute", "evil");
    // Joining a folder with an absolute path drops the folder, so this id would name the outside
    // file directly.
    absolute["id"] = (DataDir() / "victim").string();
    auto localFile = Publish("arenaskin_01", "evil");  // a safe id with a path that is no web address
    localFile["path"] = "file://" + outside.string();
    auto upperCase = Publish("tarn_rig_prefab", "rig");  // hex in either case is the same digest
    std::string checksum = upperCase["checksum"];
    // The cast to unsigned char is needed because toupper is undefined for negative values, and
    // char may be signed.
    for (char& ch : checksum) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    upperCase["checksum"] = checksum;
    // A refused entry comes first and others stand between the good ones, so the test also shows
    // that a refusal does not end the run.
    ServeList(nlohmann::ordered_json::array({escaping, good, absolute, localFile, upperCase}));

    Run();
    EXPECT_EQ(ReadBytes(Cached("tarn_general")), "general");
    EXPECT_EQ(ReadBytes(outside), "precious");
    // The refused entry of a cached id neither replaces nor deletes its file.
    EXPECT_EQ(ReadBytes(Cached("arenaskin_01")), "old arenaskin_01");
    EXPECT_EQ(ReadBytes(Cached("tarn_rig_prefab")), "rig");
    // No request at all for the two refused ids: they are turned down before the transfer, not
    // after it.
    EXPECT_EQ(host.Server().CountTo("/files/escape.bin") + host.Server().CountTo("/files/absolute.bin"), 0u);
    // Three refusals: the relative id, the absolute id and the local file path. The checksum in
    // capitals is not among them.
    EXPECT_EQ(CountLog(Engine::LogType::Error, "Refused manifest entry"), 3u);

    // A local manifest edited to name a file elsewhere is not followed either.
    WriteBytes(ManifestFile(), R"([{"checksum":"","id":"../victim","path":"","size":0}])");
    // The id from the edited manifest is missing from this list, which makes it a candidate for
    // deletion as stale. The list is not empty, so deletion is active, and the outside file must
    // still survive.
    ServeList(nlohmann::ordered_json::array({good}));
    Run();
    EXPECT_EQ(ReadBytes(outside), "precious");
}

TEST_F(DownloadRules, EditorPlatformDownloadsNothing) {
    // The list is offered all the same, so an empty request log means that the editor platform did
    // not even ask for it. Without a list no manifest is written either.
    LoadAppSettings("editor", "prod", 10000000);
    ServeList(nlohmann::ordered_json::array({Publish("tarn_general", "general")}));
    Run();
    EXPECT_EQ(host.Server().Requests().size(), 0u);
    EXPECT_FALSE(fs::exists(ManifestFile()));
}

}  // namespace
