// The transport's retry rule, typed reading and token handling, against a
// real HTTP server on 127.0.0.1.
#include <optional>
#include <stdexcept>

#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/models/GuestLoginResult.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "engine/kernel/Time.h"
#include "tests/data/api/ApiFixture.h"

namespace {

using TARN::GuestLoginResult;
using TARN::API::Transport::HeaderValues;
using TARN::API::Transport::TARNWebResult;
using TARN::API::Transport::TransferResult;
using TARN::API::Transport::WebRequestTransport;
using TARN::API::Transport::WebRequestTransportAuth;
using TARN::Scripts::Misc::CoroutinesRunner;
using TestSupport::ScriptedResponse;

constexpr const char* kRequestError = "There was an error requesting:";

class WebRequestTransportTest : public ApiFixture {
protected:
    // Runs one untyped GET to `path` and returns what the callback received.
    std::optional<TARNWebResult<>> Get(WebRequestTransport& transport, const std::string& path) {
        std::optional<TARNWebResult<>> received;
        int calls = 0;
        CoroutinesRunner::RunCoroutine(transport.GetRequest(server.Url(path), [&](const TARNWebResult<>& r) {
            received = r;
            ++calls;
        }));
        EXPECT_TRUE(FramesUntilIdle());
        EXPECT_LE(calls, 1);
        return received;
    }
};

struct RetryCase {
    const char* name;
    std::vector<ScriptedResponse> answers;
    std::size_t sends;
    bool hasError;
    TransferResult result;
    std::int64_t code;
    const char* body;  // of the delivered answer
    double minWait;    // unscaled seconds of retry waits at least spent
};

// Every outcome but success is a failed attempt; each is followed by a
// 0.25 s wait, the last included; only the delivered failure is logged.
TEST_F(WebRequestTransportTest, RetryRule) {
    const std::vector<RetryCase> cases = {
        {"500 three times", {ScriptedResponse::Status(500, "first"), ScriptedResponse::Status(500, "second"),
                             ScriptedResponse::Status(500, "third")},
         3, true, TransferResult::ProtocolError, 500, "third", 0.75},
        {"fails then succeeds", {ScriptedResponse::Status(503, "busy"), ScriptedResponse::Ok("fine")},
         2, false, TransferResult::Success, 200, "fine", 0.25},
        {"404 is retried", {ScriptedResponse::Status(404, "missing")}, 3, true, TransferResult::ProtocolError, 404,
         "missing", 0.75},
        {"400 is an error", {ScriptedResponse::Status(400, "bad")}, 3, true, TransferResult::ProtocolError, 400, "bad",
         0.75},
        {"399 is no error", {ScriptedResponse::Status(399, "odd")}, 1, false, TransferResult::Success, 399, "odd", 0.0},
        {"dropped every time", {ScriptedResponse::Drop()}, 3, true, TransferResult::ConnectionError, 0, "", 0.75},
        {"dropped once", {ScriptedResponse::Drop(), ScriptedResponse::Ok("back")}, 2, false, TransferResult::Success,
         200, "back", 0.25},
    };
    // A paused game must not stall requests: the waits run on the unscaled clock.
    Engine::Time::SetTimeScale(0.0);
    WebRequestTransport transport;
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/retry/") + std::to_string(&c - cases.data());
        server.Script("GET", path, c.answers);
        const std::size_t errorsBefore = CountLog(Engine::LogType::Error, kRequestError);
        const double started = Engine::Time::unscaledTime();

        auto result = Get(transport, path);

        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(server.CountTo(path), c.sends);
        EXPECT_EQ(result->HasError(), c.hasError);
        EXPECT_EQ(result->responseResult, c.result);
        EXPECT_EQ(result->responseCode, c.code);
        EXPECT_EQ(result->responseText, c.body);
        EXPECT_EQ(result->requestMethod, "GET");
        EXPECT_EQ(result->url, server.Url(path));
        EXPECT_GE(Engine::Time::unscaledTime() - started, c.minWait - 1e-9);
        EXPECT_EQ(CountLog(Engine::LogType::Error, kRequestError) - errorsBefore, c.hasError ? 1u : 0u);
    }
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(WebRequestTransportTest, ErrorLineNamesUrlResultCodeAndBody) {
    server.Script("GET", "/down", {ScriptedResponse::Status(502, "gateway")});
    WebRequestTransport transport;
    Get(transport, "/down");
    EXPECT_EQ(CountLog(Engine::LogType::Error, "There was an error requesting:" + server.Url("/down") +
                                                   "\nresult:ProtocolError responseCode:502 data: gateway"),
              1u);
}

// A server that does not answer in time: each attempt is cut at the time-out.
TEST_F(WebRequestTransportTest, TimedOutAttemptsAreRetriedAndFail) {
    server.Script("GET", "/slow", {ScriptedResponse::Delayed(std::chrono::seconds(3), ScriptedResponse::Ok("late"))});
    WebRequestTransport transport;
    transport.SetTimeoutSeconds(1);
    auto result = Get(transport, "/slow");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(server.CountTo("/slow"), 3u);
    EXPECT_EQ(result->responseResult, TransferResult::ConnectionError);
    EXPECT_TRUE(result->HasError());
}

struct TypedCase {
    const char* name;
    ScriptedResponse answer;
    bool hasError;
    TransferResult result;
    bool hasData;
    const char* logged;  // a line the read must log; "" for none
};

// What a typed caller receives for each kind of answer: never a hang, never
// an exception, and a body that is not a GuestLoginResult is a failure.
TEST_F(WebRequestTransportTest, TypedReading) {
    const std::vector<TypedCase> cases = {
        {"record", ScriptedResponse::Ok(R"({"token":"abc","extra":1})"), false, TransferResult::Success, true,
         "<b>Data result [GuestLoginResult] - status: <color=green>ok</color></b> \xE2\xA4\xB4"},
        {"empty body", ScriptedResponse::Ok(""), false, TransferResult::Success, false,
         "<b>Data result [GuestLoginResult] - status: <color=red>null</color></b>"},
        {"not JSON", ScriptedResponse::Ok("<html>oops</html>"), true, TransferResult::DataProcessingError, false,
         "Error attempting to deserialize to type GuestLoginResult from data <html>oops</html>\nStacktrace: "},
        {"wrong member type", ScriptedResponse::Ok(R"({"token":{"nested":true}})"), true,
         TransferResult::DataProcessingError, false,
         "Error attempting to deserialize to type GuestLoginResult from data {\"token\":{\"nested\":true}}"},
        {"server error", ScriptedResponse::Status(500, "{\"token\":\"ignored\"}"), true, TransferResult::ProtocolError,
         false, ""},
    };
    WebRequestTransport transport;
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/typed/") + std::to_string(&c - cases.data());
        server.Script("POST", path, {c.answer});
        const std::size_t dataLinesBefore = CountLogAnywhere("Data result [");
        int calls = 0;
        TARNWebResult<GuestLoginResult> received;
        CoroutinesRunner::RunCoroutine(transport.PostRequest<GuestLoginResult>(
            server.Url(path), "{}", [&](const TARNWebResult<GuestLoginResult>& r) {
                received = r;
                ++calls;
            }));
        ASSERT_TRUE(FramesUntilIdle());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(received.HasError(), c.hasError);
        EXPECT_EQ(received.webResult.responseResult, c.result);
        EXPECT_EQ(received.data != nullptr, c.hasData);
        if (c.hasData && received.data) {
            EXPECT_EQ(received.data->token, "abc");
        }
        if (*c.logged) {
            EXPECT_GE(CountLogAnywhere(c.logged), 1u);
        }
        if (c.result == TransferResult::ProtocolError) {
            // An error answer is not read at all.
            EXPECT_EQ(CountLogAnywhere("Data result ["), dataLinesBefore);
        }
    }
}

// Without a callback the request still goes out and is retried, and its
// body is never read.
TEST_F(WebRequestTransportTest, RequestWithoutCallback) {
    server.Script("GET", "/fire", {ScriptedResponse::Status(500)});
    server.Script("GET", "/unread", {ScriptedResponse::Ok("not json")});
    WebRequestTransport transport;
    CoroutinesRunner::RunCoroutine(transport.GetRequest(server.Url("/fire"), {}));
    CoroutinesRunner::RunCoroutine(transport.GetRequest<GuestLoginResult>(server.Url("/unread"), {}));
    ASSERT_TRUE(FramesUntilIdle());
    EXPECT_EQ(server.CountTo("/fire"), 3u);
    EXPECT_EQ(server.CountTo("/unread"), 1u);
    EXPECT_EQ(CountLogAnywhere("Error attempting to deserialize"), 0u);
}

TEST_F(WebRequestTransportTest, BodiesAsSent) {
    server.Script("", "/echo", {ScriptedResponse::Ok("")});
    WebRequestTransport transport;
    std::vector<TARNWebResult<>> results;
    auto keep = [&](const TARNWebResult<>& r) { results.push_back(r); };
    CoroutinesRunner::RunCoroutine(transport.PostRequest(server.Url("/echo"), keep));
    ASSERT_TRUE(FramesUntilIdle());
    CoroutinesRunner::RunCoroutine(transport.PutRequest(server.Url("/echo"), R"({"a":1})", keep));
    ASSERT_TRUE(FramesUntilIdle());
    CoroutinesRunner::RunCoroutine(transport.GetRequest(server.Url("/echo"), {{"q", "a b&c"}}, keep));
    ASSERT_TRUE(FramesUntilIdle());

    const auto requests = server.RequestsTo("/echo");
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_EQ(results.size(), 3u);
    // A POST without body sends no bytes at all.
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].Header("Content-Length"), "0");
    EXPECT_EQ(results[0].requestPacket, "");
    EXPECT_EQ(results[0].requestMethod, "POST");
    // A PUT is JSON.
    EXPECT_EQ(requests[1].body, R"({"a":1})");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(results[1].requestPacket, R"({"a":1})");
    // Parameters are percent-encoded.
    EXPECT_EQ(requests[2].target, "/echo?q=a%20b%26c");
    EXPECT_EQ(results[2].requestPacket, "");
}

// A header change reaches the next attempt of a request already running.
TEST_F(WebRequestTransportTest, TokenSetBetweenAttemptsGoesOutOnTheNextAttempt) {
    server.Script("GET", "/me", {ScriptedResponse::Status(401, "who?"), ScriptedResponse::Ok("you")});
    WebRequestTransportAuth transport;
    std::optional<TARNWebResult<>> received;
    CoroutinesRunner::RunCoroutine(
        transport.GetRequest(server.Url("/me"), [&](const TARNWebResult<>& r) { received = r; }));
    // The second attempt is built only after the first answer and a 0.25 s
    // wait, so once the first request has arrived there is time to sign in.
    ASSERT_TRUE(FramesUntil([&] { return server.CountTo("/me") == 1; }));
    transport.SetAuthToken("tok-1");
    ASSERT_TRUE(FramesUntilIdle());

    const auto requests = server.RequestsTo("/me");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer tok-1");
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->responseText, "you");
}

// The request keeps its own copy of what it needs: dropping the transport
// mid-request neither cancels it nor touches freed memory.
TEST_F(WebRequestTransportTest, RequestOutlivesItsTransport) {
    server.Script("GET", "/later",
                  {ScriptedResponse::Status(500), ScriptedResponse::Ok("done")});
    auto headers = std::make_shared<HeaderValues>(HeaderValues{{"X-Game", "tarn"}});
    auto transport = std::make_unique<WebRequestTransport>(headers);
    std::optional<TARNWebResult<>> received;
    CoroutinesRunner::RunCoroutine(
        transport->GetRequest(server.Url("/later"), [&](const TARNWebResult<>& r) { received = r; }));
    transport.reset();
    ASSERT_TRUE(FramesUntilIdle());
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->responseText, "done");
    EXPECT_EQ(server.RequestsTo("/later").back().Header("X-Game"), "tarn");
}

// Shutting the application down with a request in flight drops it quietly.
TEST_F(WebRequestTransportTest, ShutdownWithRequestInFlight) {
    server.Script("GET", "/hang", {ScriptedResponse::Delayed(std::chrono::seconds(5), ScriptedResponse::Ok(""))});
    WebRequestTransport transport;
    bool called = false;
    CoroutinesRunner::RunCoroutine(transport.GetRequest(server.Url("/hang"), [&](const TARNWebResult<>&) { called = true; }));
    ASSERT_TRUE(FramesUntil([&] { return server.CountTo("/hang") == 1; }));
    app.reset();
    EXPECT_FALSE(called);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

TEST(WebRequestTransportAuthTest, BearerTokenRules) {
    WebRequestTransportAuth transport;
    EXPECT_FALSE(transport.IsLoggedIn());
    EXPECT_EQ(transport.GetAuthToken(), std::nullopt);
    transport.SignOut();  // signed out already: nothing happens
    EXPECT_FALSE(transport.IsLoggedIn());

    transport.SetAuthToken("abc");
    EXPECT_TRUE(transport.IsLoggedIn());
    EXPECT_EQ(transport.GetAuthToken(), "Bearer abc");
    try {
        transport.SetAuthToken("");
        ADD_FAILURE() << "an empty token must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Trying to authorize a query with jwt token, but no token provided");
    }
    EXPECT_EQ(transport.GetAuthToken(), "Bearer abc");
    transport.SetAuthToken("def");
    EXPECT_EQ(transport.GetAuthToken(), "Bearer def");
    EXPECT_EQ(transport.headerValues().Entries().size(), 1u);

    transport.SignOut();
    EXPECT_FALSE(transport.IsLoggedIn());
    EXPECT_EQ(transport.GetAuthToken(), std::nullopt);
}

TEST(WebRequestTransportAuthTest, SetHeaderKeepsTheFirstValue) {
    std::vector<std::string> warnings;
    const auto id = Engine::Log::Subscribe([&](Engine::LogType type, const std::string& message) {
        if (type == Engine::LogType::Warning) warnings.push_back(message);
    });
    WebRequestTransportAuth transport;
    transport.SetHeader("Content-Type", "application/json");
    transport.SetHeader("Content-Type", "text/plain");
    transport.SetHeaderVersion("1.2", "345");
    transport.SetHeaderVersion("9.9", "999");
    Engine::Log::Unsubscribe(id);

    EXPECT_EQ(transport.headerValues().Get("Content-Type"), "application/json");
    EXPECT_EQ(transport.headerValues().Get("User-Agent"), "QEL-TARN/1.2 (345)");
    EXPECT_EQ(warnings, (std::vector<std::string>{"Content-Type Header already set", "Version Header already set"}));
}

}  // namespace
