/*
 * Runs the HTTP client against a scripted loopback server and checks both ends: what the server
 * recorded and what the transfer handle reports. Sending returns a shared handle, the transfer
 * moves on while the test polls the client, and completion callbacks run inside that polling. The
 * usual path is to script an answer, send, loop until the handle is done and only then read
 * results. Tests about callbacks and aborts drive the loop themselves or look at the handle
 * between polls, because there the moment of a change matters.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;
using Engine::Net::HttpClient;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpTransfer;
using Engine::Net::TransferResult;
using TestSupport::LoopbackServer;
using TestSupport::ScriptedResponse;

namespace {

// Drives the client the way the frame loop does, with a wait between
// frames instead of rendering. The bound only stops a broken client from
// hanging the suite; it is not a timing assertion.
void RunUntilDone(HttpClient& client, const std::shared_ptr<HttpTransfer>& transfer) {
    // If every wait used its full 10 ms, the bound would end the loop after about 200 seconds.
    for (int frame = 0; frame < 20000 && !transfer->IsDone(); ++frame) {
        client.Poll();
        client.WaitForActivity(10ms);
    }
    client.Poll();  // delivers callbacks of transfers that ended outside Poll
    ASSERT_TRUE(transfer->IsDone());
}

// A port nobody listens on: a server's port right after it has stopped.
int DeadPort() {
    LoopbackServer server;
    // The number is read before the local server is destroyed, so the caller gets a port that has
    // just been given up.
    return server.Port();
}

}  // namespace

// One row of the round-trip table: what the caller sets on the request, and the content type the
// server should then see.
struct RoundTripCase {
    const char* name;
    HttpMethod method;
    // No body and an empty body are separate inputs (PostWithoutBody, PutEmpty), yet both must
    // arrive as zero bytes.
    std::optional<std::string> body;
    std::string contentType;
    std::string expectedContentType;  // as the server saw it; "" = no such header
};
// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(HttpRoundTrip, ServerSeesMethodHeadersAndBodyAsSent) {
    const RoundTripCase& c = GetParam();
    LoopbackServer server;
    // One handler has to answer the GET, POST and PUT rows alike; echoing the body shows that it
    // reached the server.
    server.On("", "/echo",
              [](const TestSupport::RecordedRequest& r) { return ScriptedResponse::Ok("got " + r.body); });

    HttpClient client;
    HttpRequest request;
    request.method = c.method;
    request.url = server.Url("/echo?x=1");
    request.body = c.body;
    request.contentType = c.contentType;
    request.SetHeader("X-First", "one").SetHeader("Authorization", "Bearer old");
    request.SetHeader("authorization", "Bearer abc");  // replaces, whatever the case
    auto transfer = client.Send(std::move(request));
    RunUntilDone(client, transfer);

    const auto seen = server.Requests();
    // Fatal on purpose: the checks below index seen[0]. A count of 2 would mean that the client
    // had sent the request again.
    ASSERT_EQ(seen.size(), 1u);
    // A GET must go out without a body, whatever the row holds; the other methods send an absent
    // body as an empty one.
    const std::string sentBody = c.method == HttpMethod::Get ? "" : c.body.value_or("");
    EXPECT_EQ(seen[0].method, Engine::Net::HttpMethodName(c.method));
    EXPECT_EQ(seen[0].target, "/echo?x=1");
    EXPECT_EQ(seen[0].Header("X-First"), "one");
    EXPECT_EQ(seen[0].Header("Authorization"), "Bearer abc");
    EXPECT_EQ(seen[0].body, sentBody);
    EXPECT_EQ(seen[0].Header("Content-Type"), c.expectedContentType);
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
    EXPECT_FALSE(seen[0].HasHeader("User-Agent"));
    if (c.method != HttpMethod::Get) {
        // The length must count bytes, not stop at a zero byte: the three bytes of
        // PostBinaryWithZeroByte give "3". The two rows without content must still announce "0".
        EXPECT_EQ(seen[0].Header("Content-Length"), std::to_string(sentBody.size()));
    }

    EXPECT_EQ(transfer->Result(), TransferResult::Success);
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Text(), "got " + sentBody);
    // With no redirect, the handle reports the URL exactly as it was sent, query included.
    EXPECT_EQ(transfer->Url(), server.Url("/echo?x=1"));
    EXPECT_STREQ(transfer->MethodName(), Engine::Net::HttpMethodName(c.method));
    EXPECT_EQ(transfer->RequestBody(), sentBody);
    EXPECT_EQ(transfer->Error(), "");
}

// The last argument names each instance after its row, so row names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Methods, HttpRoundTrip,
    testing::Values(
        RoundTripCase{"Get", HttpMethod::Get, std::nullopt, "", ""},
        RoundTripCase{"PostJson", HttpMethod::Post, R"({"a":1})", "application/json", "application/json"},
        // No form-encoding label the caller did not ask for.
        RoundTripCase{"PostRawWithoutType", HttpMethod::Post, "raw", "", ""},
        RoundTripCase{"PostWithoutBody", HttpMethod::Post, std::nullopt, "", ""},
        RoundTripCase{"PostBinaryWithZeroByte", HttpMethod::Post, std::string("a\0b", 3),
                      "application/octet-stream", "application/octet-stream"},
        RoundTripCase{"PutJson", HttpMethod::Put, R"({"b":2})", "application/json", "application/json"},
        RoundTripCase{"PutEmpty", HttpMethod::Put, std::string(), "", ""},
        // Large enough that a client would otherwise wait for "100 Continue".
        RoundTripCase{"PostLarge", HttpMethod::Post, std::string(200000, 'x'), "text/plain", "text/plain"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpStatus, ErrorStatusesAreProtocolErrorsWithTheirBody) {
    LoopbackServer server;
    // 399 and 400 sit on either side of the border: a status below 400 counts as success, and from
    // 400 on it is a protocol error.
    const std::pair<int, TransferResult> cases[] = {
        {200, TransferResult::Success},       {204, TransferResult::Success},
        {399, TransferResult::Success},       {400, TransferResult::ProtocolError},
        {404, TransferResult::ProtocolError}, {500, TransferResult::ProtocolError},
    };
    HttpClient client;
    for (const auto& [status, expected] : cases) {
        const std::string path = "/status/" + std::to_string(status);
        // A 204 answer has no body in HTTP, so the text expected for it is empty.
        const std::string body = status == 204 ? "" : "body of " + std::to_string(status);
        // Every status gets its own path, so one client can run all rows without mixing up the
        // scripted answers.
        server.Script("GET", path, {ScriptedResponse::Status(status, body)});
        auto transfer = client.Send(HttpRequest::Get(server.Url(path)));
        RunUntilDone(client, transfer);
        SCOPED_TRACE(status);
        EXPECT_EQ(transfer->Result(), expected);
        EXPECT_EQ(transfer->StatusCode(), status);
        EXPECT_EQ(transfer->Text(), body);
        // The error text stays empty even for 404 and 500: the exchange itself worked, and the
        // status and body tell the rest.
        EXPECT_EQ(transfer->Error(), "");
    }
}

// Covers four ways to get no complete answer: nobody listens, the connection is dropped, the
// answer comes too late, or it stops midway. All of them must end with the same result and some
// error text.
TEST(HttpFailures, NoAnswerIsAConnectionError) {
    LoopbackServer server;
    server.Script("GET", "/drop", {ScriptedResponse::Drop()});
    // The 3 second delay is longer than the 1 second limit in the "timed out" row, so the limit
    // has to end that transfer.
    server.Script("GET", "/slow", {ScriptedResponse::Delayed(3s, ScriptedResponse::Ok("late"))});
    // Only 100 of 10000 body bytes are sent. A partial body must not pass as success, even though
    // the scripted status is a good one.
    server.Script("GET", "/cut", {[] {
                      auto r = ScriptedResponse::Ok(std::string(10000, 'c'));
                      r.cutAfterBytes = 100;
                      return r;
                  }()});

    struct Case {
        const char* name;
        std::string url;
        // Just the slow row sets a limit; the rows with 0 have to fail through the connection
        // itself.
        int timeoutSeconds;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(DeadPort()) + "/x", 0},
        {"dropped", server.Url("/drop"), 0},
        {"timed out", server.Url("/slow"), 1},
        {"cut short", server.Url("/cut"), 0},
    };
    HttpClient client;
    for (const auto& c : cases) {
        HttpRequest request = HttpRequest::Get(c.url);
        request.timeoutSeconds = c.timeoutSeconds;
        auto transfer = client.Send(std::move(request));
        RunUntilDone(client, transfer);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transfer->Result(), TransferResult::ConnectionError);
        EXPECT_NE(transfer->Error(), "");
    }
    // Each failure was one request on the wire, never a silent second try.
    EXPECT_EQ(server.CountTo("/drop"), 1u);
    EXPECT_EQ(server.CountTo("/slow"), 1u);
}

TEST(HttpFailures, UnsafeRequestsAndRedirectsAreRefused) {
    LoopbackServer server;
    // The lambda is called on the spot to build the answer, because the Location header has to be
    // set on the object before it goes into the script.
    server.Script("GET", "/to-file", {[] {
                      auto r = ScriptedResponse::Status(302);
                      r.headers = {{"Location", "file:///etc/hostname"}};
                      return r;
                  }()});
    server.Script("GET", "/old", {[&] {
                      auto r = ScriptedResponse::Status(301);
                      // The redirect target is asked from the running server, since the URL
                      // depends on its port.
                      r.headers = {{"Location", server.Url("/new")}};
                      return r;
                  }()});
    server.Script("GET", "/new", {ScriptedResponse::Ok("moved here")});

    HttpClient client;
    auto injected = HttpRequest::Get(server.Url("/x"));
    // Written out as it stands, this value would end its header line and start a second header,
    // X-Admin.
    injected.SetHeader("Authorization", "Bearer abc\r\nX-Admin: 1");
    auto badName = HttpRequest::Get(server.Url("/x"));
    // A space is not allowed in an HTTP header name.
    badName.SetHeader("Bad Name", "v");
    // Sending hands back a usable handle even for a request that is refused, so callers meet a
    // refusal in the result and need no separate check.
    std::shared_ptr<HttpTransfer> refused[] = {
        client.Send(std::move(injected)),
        client.Send(std::move(badName)),
        client.Send(HttpRequest::Get("file:///etc/hostname")),
        client.Send(HttpRequest::Get("")),
    };
    for (const auto& transfer : refused) {
        RunUntilDone(client, transfer);
        EXPECT_EQ(transfer->Result(), TransferResult::ConnectionError) << transfer->Url();
        EXPECT_EQ(transfer->Text(), "");
    }
    // Covers both header cases: neither reached the server, so they were stopped before sending
    // and not turned down by an answer.
    EXPECT_EQ(server.CountTo("/x"), 0u);

    auto toFile = client.Send(HttpRequest::Get(server.Url("/to-file")));
    RunUntilDone(client, toFile);
    // Leaves open which kind of error a redirect to a file URL gives; what matters is that it does
    // not succeed and that no file content comes back.
    EXPECT_NE(toFile->Result(), TransferResult::Success);
    EXPECT_EQ(toFile->Text(), "");

    auto moved = client.Send(HttpRequest::Get(server.Url("/old")));
    RunUntilDone(client, moved);
    EXPECT_EQ(moved->Result(), TransferResult::Success);
    EXPECT_EQ(moved->Text(), "moved here");
    // After a redirect the handle reports the address that finally answered, not the one first
    // asked for.
    EXPECT_EQ(moved->Url(), server.Url("/new"));
}

TEST(HttpClientPolling, ManyTransfersInFlightEachGetTheirOwnAnswer) {
    LoopbackServer server;
    server.On("GET", "/n", [](const TestSupport::RecordedRequest& r) {
        // Later requests answer sooner, so answers arrive out of order.
        const int n = std::stoi(r.target.substr(r.target.find('=') + 1));
        // Request 0 waits 80 ms and request 7 waits 10 ms, so a client that matched answers to
        // requests by arrival order would fail the text checks below.
        return ScriptedResponse::Delayed(std::chrono::milliseconds(10 * (8 - n)),
                                         ScriptedResponse::Ok("n" + std::to_string(n)));
    });
    HttpClient client;
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    std::vector<int> completedOrder;
    for (int n = 0; n < 8; ++n) {
        auto request = HttpRequest::Get(server.Url("/n?i=" + std::to_string(n)));
        // The number is captured by value because the loop variable changes; the vector is shared
        // by all eight callbacks.
        request.onComplete = [&completedOrder, n](HttpTransfer&) { completedOrder.push_back(n); };
        transfers.push_back(client.Send(std::move(request)));
    }
    // A transfer counts as active as soon as it is sent, before the first poll.
    EXPECT_EQ(client.ActiveCount(), 8u);
    // Polling for one handle moves all the others on too, so later rounds may find their transfer
    // already done.
    for (const auto& transfer : transfers) RunUntilDone(client, transfer);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(transfers[n]->Result(), TransferResult::Success);
        EXPECT_EQ(transfers[n]->Text(), "n" + std::to_string(n));
    }
    EXPECT_EQ(completedOrder.size(), 8u);  // each callback exactly once
    EXPECT_EQ(client.ActiveCount(), 0u);
}

// Checks that the client lets go of a completion callback after running it. The callback owns a
// pointer to its own transfer, so if the transfer kept the callback, the two would hold each other
// alive for good.
TEST(HttpClientPolling, CompletionRunsOnceInsidePollAndReleasesItsCaptures) {
    LoopbackServer server;
    server.Script("GET", "/a", {ScriptedResponse::Ok("a")});
    HttpClient client;
    int calls = 0;
    bool insidePoll = false;
    std::weak_ptr<HttpTransfer> watch;
    {
        // This inner scope ends before polling starts, so the test's own references are gone and
        // the weak pointer shows whether anything else still holds the transfer.
        auto request = HttpRequest::Get(server.Url("/a"));
        // The outer pointer is needed because the callback is built before the transfer exists;
        // the inner one is filled once sending returns.
        auto self = std::make_shared<std::shared_ptr<HttpTransfer>>();
        // A callback holding its own transfer is the usual shape of game code.
        request.onComplete = [&, self](HttpTransfer& t) {
            ++calls;
            EXPECT_TRUE(insidePoll);
            EXPECT_EQ(self->get(), &t);
        };
        *self = client.Send(std::move(request));
        watch = *self;
    }
    // Written out instead of using the helper, so that the flag is true during the poll alone and
    // a callback run from the wait would be caught.
    for (int frame = 0; frame < 20000 && calls == 0; ++frame) {
        insidePoll = true;
        client.Poll();
        insidePoll = false;
        client.WaitForActivity(10ms);
    }
    // One more poll gives a wrongly kept callback the chance to run again; the count would then be
    // 2.
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(HttpAbort, AbortEndsAtOnceDeletesThePartialFileAndStillReports) {
    TestSupport::TempFolder temp;
    LoopbackServer server;
    server.Script("GET", "/slow", {ScriptedResponse::Delayed(3s, ScriptedResponse::Ok("late"))});

    HttpClient client;
    int calls = 0;
    auto request = HttpRequest::Get(server.Url("/slow"));
    request.downloadPath = temp / "file.bin";
    request.onComplete = [&](HttpTransfer&) { ++calls; };
    auto transfer = client.Send(std::move(request));
    // Polls until the server has recorded the request, so the abort hits a transfer in flight. The
    // 3 second delay leaves time for the checks before any answer.
    for (int frame = 0; frame < 20000 && server.CountTo("/slow") == 0; ++frame) {
        client.Poll();
        client.WaitForActivity(10ms);
    }
    // The partial file is there although the server is still holding its answer back, so the
    // client creates it before body data arrives.
    EXPECT_TRUE(std::filesystem::exists(temp / "file.bin.part"));
    transfer->Abort();
    // No poll lies between the abort and these checks: the result, the error text and the removal
    // of the partial file must be complete when Abort returns.
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Result(), TransferResult::ConnectionError);
    EXPECT_EQ(transfer->Error(), "Request aborted");
    EXPECT_FALSE(std::filesystem::exists(temp / "file.bin.part"));
    EXPECT_FALSE(std::filesystem::exists(temp / "file.bin"));
    EXPECT_EQ(calls, 0);  // callbacks run inside Poll only
    // This poll delivers the callback that the abort left pending; the later abort and poll must
    // not deliver it again.
    client.Poll();
    transfer->Abort();  // a second abort changes nothing
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(HttpAbort, DestroyingTheClientAbortsWithoutCallbacks) {
    LoopbackServer server;
    server.Script("GET", "/slow", {ScriptedResponse::Delayed(3s, ScriptedResponse::Ok("late"))});
    int calls = 0;
    // Declared outside the block so that the handle outlives the client, which is destroyed at the
    // closing brace.
    std::shared_ptr<HttpTransfer> transfer;
    {
        HttpClient client;
        auto request = HttpRequest::Get(server.Url("/slow"));
        request.onComplete = [&](HttpTransfer&) { ++calls; };
        transfer = client.Send(std::move(request));
        client.Poll();
    }
    EXPECT_TRUE(transfer->IsDone());
    // Destroying the client has to finish the transfers it still holds; otherwise code waiting on
    // such a handle would never see it done.
    EXPECT_EQ(transfer->Result(), TransferResult::ConnectionError);
    transfer->Abort();  // the client is gone; the handle stays safe to use
    EXPECT_EQ(calls, 0);
}

TEST(HttpClientPolling, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LoopbackServer server;
    server.Script("GET", "/a", {ScriptedResponse::Ok("a")});
    std::vector<std::string> errors;
    // The listener keeps a reference to the local vector, so it has to be unsubscribed before that
    // vector goes out of scope.
    const auto subscription = Engine::Log::Subscribe([&](Engine::LogType type, const std::string& message) {
        if (type == Engine::LogType::Exception) errors.push_back(message);
    });
    HttpClient client;
    int calls = 0;
    auto throwing = HttpRequest::Get(server.Url("/a"));
    throwing.onComplete = [](HttpTransfer&) { throw std::runtime_error("callback failed"); };
    auto counting = HttpRequest::Get(server.Url("/a"));
    counting.onComplete = [&](HttpTransfer&) { ++calls; };
    auto first = client.Send(std::move(throwing));
    auto second = client.Send(std::move(counting));
    // The exception must not escape from Poll, or this call would end the test before the second
    // callback could be checked.
    RunUntilDone(client, first);
    RunUntilDone(client, second);
    Engine::Log::Unsubscribe(subscription);
    EXPECT_EQ(calls, 1);
    // Exactly one entry, holding the exception's own message: the failure is logged once and
    // without added text.
    EXPECT_EQ(errors, std::vector<std::string>{"callback failed"});
}
