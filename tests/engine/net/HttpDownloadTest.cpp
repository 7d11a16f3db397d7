/*
 * Downloads generated content from a local test host and checks the file on disk, the progress
 * reports and the result on the handle. Data goes to a ".part" file beside the target, and the
 * target itself changes only if the transfer succeeds. The failure table starts with an old file
 * in place and proves that it survives bad statuses, size caps and broken connections. The
 * remaining tests apply the size cap to answers kept in memory and try a target that cannot be
 * created.
 */
#include "engine/net/HttpClient.h"

#include "engine/crypto/Sha256.h"
#include "tests/support/ContentHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

using namespace std::chrono_literals;
using Engine::Net::HttpClient;
using Engine::Net::HttpRequest;
using Engine::Net::HttpTransfer;
using Engine::Net::TransferResult;
using TestSupport::ContentHost;
using TestSupport::ScriptedResponse;

namespace {

// Stops as soon as the handle is done, with no further poll. That is enough here, as these tests
// set no completion callback.
void RunUntilDone(HttpClient& client, const std::shared_ptr<HttpTransfer>& transfer) {
    for (int frame = 0; frame < 20000 && !transfer->IsDone(); ++frame) {
        client.Poll();
        client.WaitForActivity(10ms);
    }
    ASSERT_TRUE(transfer->IsDone());
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps every byte as stored; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // Gives 0, 131, 11, ... and repeats after 251 bytes. As 251 does not divide a block size such
    // as 4096, a lost, doubled or swapped block changes the content and so the checksum.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) % 251);
    return bytes;
}

}  // namespace

TEST(HttpDownload, StreamsToTheFileWithProgressAndMatchesTheManifest) {
    TestSupport::TempFolder temp;
    ContentHost host(temp / "host");
    // 3145745 bytes: large enough to arrive in many pieces, with an odd rest at the end.
    const std::string bytes = Pattern(3 * 1024 * 1024 + 17);
    host.WriteFile("Bundles/tarn_general.assetBundle", bytes);
    const auto entry = host.Entry("tarn_general", "Bundles/tarn_general.assetBundle");

    HttpClient client;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    // The manifest entry's path serves directly as the request URL.
    HttpRequest request = HttpRequest::Get(entry.path);
    request.downloadPath =
        temp / "data" / "Bundles" / "tarn_general.assetBundle";  // parents do not exist yet
    request.onProgress = [&](const HttpTransfer& t) {
        progress.emplace_back(t.BytesReceived(), t.BytesTotal());
    };
    auto transfer = client.Send(std::move(request));
    RunUntilDone(client, transfer);

    ASSERT_EQ(transfer->Result(), TransferResult::Success) << transfer->Error();
    EXPECT_EQ(transfer->Text(), "");  // the body went to the file, not to memory
    EXPECT_EQ(transfer->BytesReceived(), entry.size);
    EXPECT_EQ(transfer->BytesTotal(), entry.size);
    EXPECT_DOUBLE_EQ(transfer->Progress(), 1.0);
    // Hashes the finished file on disk, so a fault in writing or renaming would show as well as
    // one in receiving.
    EXPECT_EQ(Engine::Crypto::Sha256HexOfFile(transfer->DownloadPath()), entry.checksum);
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "Bundles" / "tarn_general.assetBundle.part"));

    // Fatal because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(entry.size, entry.size));
    // Received counts must rise strictly: a report that repeats the previous count fails as well.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i - 1].first, progress[i].first);
    // Pins the exact manifest text: keys in alphabetical order and no spaces.
    EXPECT_EQ(entry.ToJson().dump(), R"({"checksum":")" + entry.checksum +
                                         R"(","id":"tarn_general","path":")" + entry.path + R"(","size":)" +
                                         std::to_string(bytes.size()) + "}");
}

// A download that does not succeed must leave the file that was there
// untouched (and no ".part" behind); what the server said stays readable.
struct FailedDownloadCase {
    const char* name;
    ScriptedResponse answer;
    // Zero means no cap: the NotFound row uses it and its body still arrives in full.
    std::int64_t maxBytes;
    TransferResult expected;
    // Text is expected only where the server answered with an error status; capped and broken
    // transfers leave none.
    std::string expectedText;
};
void PrintTo(const FailedDownloadCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpFailedDownload : public testing::TestWithParam<FailedDownloadCase> {};

TEST_P(HttpFailedDownload, KeepsTheOldFile) {
    const FailedDownloadCase& c = GetParam();
    TestSupport::TempFolder temp;
    ContentHost host(temp / "host");
    host.Server().Script("GET", "/Models/skill_1.onnx", {c.answer});
    const auto target = temp / "Models" / "skill_1.onnx";
    std::filesystem::create_directories(target.parent_path());
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the request starts.
    std::ofstream(target, std::ios::binary) << "old model";

    HttpClient client;
    HttpRequest request = HttpRequest::Get(host.Url("Models/skill_1.onnx"));
    request.downloadPath = target;
    request.maxBytes = c.maxBytes;
    auto transfer = client.Send(std::move(request));
    RunUntilDone(client, transfer);

    EXPECT_EQ(transfer->Result(), c.expected) << transfer->Error();
    EXPECT_EQ(transfer->Text(), c.expectedText);
    EXPECT_EQ(ReadFile(target), "old model");
    EXPECT_FALSE(std::filesystem::exists(temp / "Models" / "skill_1.onnx.part"));
}

// A chunked answer carries no length up front, so a cap can be enforced only by counting bytes as
// they arrive.
static ScriptedResponse Chunked(std::string body) {
    auto r = ScriptedResponse::Ok(std::move(body), "application/octet-stream");
    r.chunked = true;
    return r;
}

// Sends just the first bytes of the body and then ends the connection.
static ScriptedResponse Cut(std::string body, std::int64_t after) {
    auto r = ScriptedResponse::Ok(std::move(body), "application/octet-stream");
    r.cutAfterBytes = after;
    return r;
}

// The two cap rows take different paths: 5000 bytes against 4096 can be refused from the announced
// length, while 300000 chunked bytes pass the 100000 limit midway.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpFailedDownload,
    testing::Values(
        FailedDownloadCase{"NotFound", ScriptedResponse::Status(404, "no such model"), 0,
                           TransferResult::ProtocolError, "no such model"},
        FailedDownloadCase{"CapWithKnownLength", ScriptedResponse::Ok(Pattern(5000)), 4096,
                           TransferResult::DataProcessingError, ""},
        FailedDownloadCase{"CapWithUnknownLength", Chunked(Pattern(300000)), 100000,
                           TransferResult::DataProcessingError, ""},
        FailedDownloadCase{"CutShort", Cut(Pattern(300000), 1000), 0, TransferResult::ConnectionError, ""},
        FailedDownloadCase{"Dropped", ScriptedResponse::Drop(), 0, TransferResult::ConnectionError, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpDownload, SizeCapAppliesToAnswersKeptInMemory) {
    TestSupport::TempFolder temp;
    ContentHost host(temp / "host");
    host.Server().Script("GET", "/big", {Chunked(Pattern(300000))});
    // Exactly as large as the cap, which shows that the limit is inclusive: 4096 bytes pass.
    host.Server().Script("GET", "/fits", {Chunked(Pattern(4096))});

    HttpClient client;
    for (const auto& [path, expected] : {std::pair{"/big", TransferResult::DataProcessingError},
                                         std::pair{"/fits", TransferResult::Success}}) {
        HttpRequest request = HttpRequest::Get(host.Server().Url(path));
        request.maxBytes = 4096;
        auto transfer = client.Send(std::move(request));
        RunUntilDone(client, transfer);
        EXPECT_EQ(transfer->Result(), expected) << path;
        // Holds for the failed answer too: whatever is kept in memory may not exceed the cap.
        EXPECT_LE(transfer->Text().size(), 4096u);
        EXPECT_EQ(transfer->BytesTotal(), -1) << "a chunked answer announces no total";
    }
}

TEST(HttpDownload, UnwritableTargetIsADataProcessingError) {
    TestSupport::TempFolder temp;
    ContentHost host(temp / "host");
    host.WriteFile("a.bin", "abc");
    // An ordinary file stands where the target's parent folder would have to be, so that folder
    // cannot be created.
    std::ofstream(temp / "not-a-folder") << "x";

    HttpClient client;
    HttpRequest request = HttpRequest::Get(host.Url("a.bin"));
    request.downloadPath = temp / "not-a-folder" / "a.bin";
    auto transfer = client.Send(std::move(request));
    RunUntilDone(client, transfer);
    EXPECT_EQ(transfer->Result(), TransferResult::DataProcessingError);
    EXPECT_NE(transfer->Error(), "");
    // The target is prepared before anything is sent, so a local file problem costs no request.
    EXPECT_EQ(host.Server().CountTo("/a.bin"), 0u);
}
