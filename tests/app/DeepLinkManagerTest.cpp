// Which deep links raise the token event, and with what.
#include <string>
#include <vector>

#include "app/DeepLinkManager.h"
#include "gtest/gtest.h"

namespace {

using TARN::App::DeepLinkManager;

TEST(DeepLinkManagerTest, TokenFromTheQuery) {
    struct Case {
        const char* link;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"qel-tarn://auth?token=abc", {"abc"}},
        {"qel-tarn://auth?state=1&token=a%2Bb&token=second", {"a%2Bb"}},  // first wins, not decoded
        {"qel-tarn://auth?token=", {""}},
        {"qel-tarn://auth?tokens=abc&xtoken=1", {}},
        {"qel-tarn://auth", {}},
        {"qel-tarn://auth?a=1?token=x", {}},  // the query starts at the first "?"
    };
    std::vector<std::string> raised;
    const auto id = DeepLinkManager::onUserTokenReceived.Add(
        [&](const void* sender, const std::string& token) {
            EXPECT_EQ(sender, nullptr);
            raised.push_back(token);
        });
    for (const Case& c : cases) {
        raised.clear();
        DeepLinkManager::OnDeepLinkActivated(c.link);
        EXPECT_EQ(raised, c.raised) << c.link;
    }
    DeepLinkManager::onUserTokenReceived.Remove(id);
}

TEST(DeepLinkManagerTest, ThrowingHandlerDoesNotStopTheOthers) {
    int reached = 0;
    const auto a = DeepLinkManager::onUserTokenReceived.Add(
        [](const void*, const std::string&) { throw std::runtime_error("bad token"); });
    const auto b = DeepLinkManager::onUserTokenReceived.Add([&](const void*, const std::string&) { ++reached; });
    EXPECT_NO_THROW(DeepLinkManager::OnDeepLinkActivated("qel-tarn://auth?token=t"));
    EXPECT_EQ(reached, 1);
    DeepLinkManager::onUserTokenReceived.Remove(a);
    DeepLinkManager::onUserTokenReceived.Remove(b);
}

}  // namespace
