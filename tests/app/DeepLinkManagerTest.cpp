// Deep links: how a URL's query is read, and which links raise the token
// event (only the answer to a sign-in this process started).
#include <map>
#include <string>
#include <vector>

#include "app/DeepLinkManager.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"
#include "tests/support/LogCapture.h"

namespace {

using TARN::App::DeepLinkManager;
using Query = std::map<std::string, std::string>;

// Links go in through ExtractUrlData or OnDeepLinkActivated, and the results are read from the
// returned map, the token event or the captured log. The manager is used through static members,
// so a waiting sign-in and added handlers outlive a single test; the fixture ends the sign-in on
// both sides of a test and takes its own handler off again. The event tests follow one order:
// BeginSignIn hands out a state value, a link carries it back, and the matching link ends the
// wait.
class DeepLinkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        DeepLinkManager::EndSignIn();
        // The handler captures this, so the id must be kept for TearDown: a handler left on the
        // static event would run on a destroyed fixture at the next token.
        id = DeepLinkManager::onUserTokenReceived.Add([this](const void* sender, const std::string& token) {
            // The event is raised with a null sender, so a handler must not read through it.
            EXPECT_EQ(sender, nullptr);
            raised.push_back(token);
        });
    }
    void TearDown() override {
        DeepLinkManager::onUserTokenReceived.Remove(id);
        DeepLinkManager::EndSignIn();
    }

    std::vector<std::string> raised;
    TARN::App::DeepLinkTokenEvent::HandlerId id = 0;
    TestSupport::LogCapture log;
};

}  // namespace

TEST_F(DeepLinkManagerTest, QueryKeepsWholeValuesAndDecodesThem) {
    // Two rows carry rules without a note: the first of two equal names wins, and names are
    // decoded like values, so t%6Fken is read as token while the text from "#" on is dropped.
    const std::vector<std::pair<std::string, Query>> cases = {
        {"qel-tarn://auth", {}},
        {"qel-tarn://auth?", {}},
        {"qel-tarn://auth?token=abc&state=s1", {{"token", "abc"}, {"state", "s1"}}},
        {"qel-tarn://auth?token=a%2Bb%2F%3D%3D", {{"token", "a+b/=="}}},  // percent-decoded
        {"qel-tarn://auth?token=YWI==", {{"token", "YWI=="}}},            // the value runs past a second "="
        {"qel-tarn://auth?token=first&token=second", {{"token", "first"}}},
        {"qel-tarn://auth?flag&token=", {{"token", ""}}},  // a piece without "=" is skipped
        {"qel-tarn://auth?a=1?b=2", {{"a", "1?b=2"}}},     // the query starts at the first "?"
        {"qel-tarn://auth?t%6Fken=x#frag=1", {{"token", "x"}}},
        {"qel-tarn://auth?bad=%zz%4", {{"bad", "%zz%4"}}},  // broken escapes stay as they are
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(DeepLinkManager::ExtractUrlData(url), expected) << url;
}

TEST_F(DeepLinkManagerTest, OnlyTheAnswerToThisSignInRaisesTheToken) {
    // No sign-in waits: a link with a token (a launch link, a link from any web page) is refused.
    DeepLinkManager::OnDeepLinkActivated("qel-tarn://auth?token=planted&state=guess");
    EXPECT_TRUE(raised.empty());

    const std::string state = DeepLinkManager::BeginSignIn();
    EXPECT_EQ(state.size(), 32u);
    EXPECT_NE(DeepLinkManager::BeginSignIn(), state) << "every sign-in makes its own value";
    // The third call in this test. A new sign-in replaces the value that was waiting, so from here
    // on state stands for an outdated one.
    const std::string current = DeepLinkManager::BeginSignIn();
    for (const std::string& link : std::vector<std::string>{
             "qel-tarn://auth?token=x&state=" + state,          // an earlier sign-in's value
             "qel-tarn://auth?token=x&state=",                  // empty
             "qel-tarn://auth?token=x",                         // none
             "https://evil.example/?token=x&state=" + current,  // another scheme
         })
        DeepLinkManager::OnDeepLinkActivated(link);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(DeepLinkManager::SignInPending());

    // State comes before the token here, so the order of the parameters must not matter. The first
    // token decodes from eyJ%2Bsig%3D to eyJ+sig=, and the second one is ignored.
    DeepLinkManager::OnDeepLinkActivated("qel-tarn://auth?state=" + current +
                                         "&token=eyJ%2Bsig%3D&token=second");
    EXPECT_EQ(raised, std::vector<std::string>{"eyJ+sig="});
    EXPECT_FALSE(DeepLinkManager::SignInPending());
    DeepLinkManager::OnDeepLinkActivated("qel-tarn://auth?state=" + current + "&token=replayed");
    EXPECT_EQ(raised.size(), 1u) << "a replayed link finds no sign-in waiting";
}

TEST_F(DeepLinkManagerTest, TheLogNeverShowsTheToken) {
    const std::string state = DeepLinkManager::BeginSignIn();
    // The first link matches and uses up the sign-in, so the other two arrive with none waiting;
    // that gives the two refusals counted below. The third spells its name t%6Fken, so hiding has
    // to work on the decoded name.
    for (const std::string& link :
         std::vector<std::string>{"qel-tarn://auth?token=SECRET1&state=" + state,
                                  "qel-tarn://auth?token=SECRET2", "qel-tarn://auth?a=1&t%6Fken=SECRET3#x"})
        DeepLinkManager::OnDeepLinkActivated(link);
    EXPECT_EQ(log.CountAnywhere("SECRET"), 0u);
    // Only the first link has "&state=" after its token, hence one match.
    EXPECT_EQ(
        log.Count(Engine::LogType::Warning, "[DeepLinkManager] Url:qel-tarn://auth?token=<hidden>&state="),
        1u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no sign-in of this game asked for"), 2u);
}

TEST_F(DeepLinkManagerTest, ThrowingHandlerDoesNotStopTheOthers) {
    int reached = 0;
    const auto a = DeepLinkManager::onUserTokenReceived.Add(
        [](const void*, const std::string&) { throw std::runtime_error("bad token"); });
    const auto b =
        DeepLinkManager::onUserTokenReceived.Add([&](const void*, const std::string&) { ++reached; });
    const std::string state = DeepLinkManager::BeginSignIn();
    EXPECT_NO_THROW(DeepLinkManager::OnDeepLinkActivated("qel-tarn://auth?token=t&state=" + state));
    EXPECT_EQ(reached, 1);
    // The second handler holds a reference to the local counter, so neither may stay on the event
    // after this test.
    DeepLinkManager::onUserTokenReceived.Remove(a);
    DeepLinkManager::onUserTokenReceived.Remove(b);
}
