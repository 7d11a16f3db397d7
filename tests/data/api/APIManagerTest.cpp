// The single access point to the backend: which client it makes, that it
// makes only one, and that deep-link tokens reach the live client.
#include <memory>
#include <string>
#include <vector>

#include "app/DeepLinkManager.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"

namespace {

using namespace TARN::API;
using TARN::App::DeepLinkManager;

// Stands in for the offline client: any ITARNGameAPI will do for the
// factory hook, so it is a live client that is never asked to send.
std::shared_ptr<ITARNGameAPI> OfflineStandIn() {
    return std::make_shared<TARNGameAPI>(std::make_shared<TARNGameAPIPaths>(),
                                         std::make_shared<Transport::WebRequestTransportAuth>(),
                                         std::make_shared<Transport::WebRequestTransport>());
}

class APIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            _log.push_back({type, message});
        });
    }
    void TearDown() override {
        APIManager::DestroyInstance();
        APIManager::RegisterOfflineClient({});
        Engine::Log::Unsubscribe(_logId);
    }

    std::size_t Count(Engine::LogType type, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& [t, m] : _log) n += t == type && m.find(text) != std::string::npos;
        return n;
    }

    static Transport::WebRequestTransportAuth& AuthOf(APIManager* manager) {
        auto live = std::dynamic_pointer_cast<TARNGameAPI>(manager->gameAPI);
        return dynamic_cast<Transport::WebRequestTransportAuth&>(*live->webTransport);
    }

private:
    Engine::Log::SubscriptionId _logId = 0;
    std::vector<std::pair<Engine::LogType, std::string>> _log;
};

TEST_F(APIManagerTest, OneInstanceForTheProcess) {
    APIManager* first = APIManager::instance();
    ASSERT_NE(first, nullptr);
    // No offline client is registered: the live one, with a warning.
    EXPECT_EQ(Count(Engine::LogType::Warning, "The offline backend is not available"), 1u);
    auto live = std::dynamic_pointer_cast<TARNGameAPI>(first->gameAPI);
    ASSERT_TRUE(live);
    EXPECT_EQ(AuthOf(first).headerValues().Get("Content-Type"), "application/json");
    EXPECT_FALSE(AuthOf(first).IsLoggedIn());
    EXPECT_EQ(std::dynamic_pointer_cast<TARNGameAPIPaths>(live->gameAPIPaths)->ServerPath(), "");

    APIManager::RegisterOfflineClient(OfflineStandIn);
    EXPECT_EQ(APIManager::instance(), first);
    EXPECT_EQ(APIManager::CreateOnline("https://elsewhere"), first);
    EXPECT_EQ(APIManager::CreateLocal(), first);
    EXPECT_EQ(APIManager::CreateDummy(), first);
    EXPECT_EQ(APIManager::Create(), first);
    EXPECT_EQ(Count(Engine::LogType::Info, "Instance is already created"), 4u);
    EXPECT_EQ(first->gameAPI, live);
}

TEST_F(APIManagerTest, ClientChosenBySetting) {
    struct Case {
        const char* backend;
        bool offlineRegistered;
        bool expectOffline;
    };
    const Case cases[] = {
        {"offline", true, true}, {"Offline", true, true}, {"online", true, false},
        {"ONLINE", true, false}, {"offline", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backend) + (c.offlineRegistered ? " with offline client" : " without"));
        std::shared_ptr<ITARNGameAPI> offline;
        APIManager::RegisterOfflineClient(
            c.offlineRegistered ? APIManager::OfflineClientFactory([&] { return offline = OfflineStandIn(); })
                                : APIManager::OfflineClientFactory());
        BackendSettings settings;
        settings.backend = c.backend;
        APIManager* manager = APIManager::Create(settings);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->gameAPI == offline && offline, c.expectOffline);
        EXPECT_TRUE(manager->gameAPI);
        APIManager::DestroyInstance();
    }
}

TEST_F(APIManagerTest, LocalAndDummyFactories) {
    APIManager* local = APIManager::CreateLocal();
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(AuthOf(local).headerValues().Contains("Content-Type"));
    APIManager::DestroyInstance();

    // No offline client to make: nothing is made, and nothing is left half-made.
    EXPECT_EQ(APIManager::CreateDummy(), nullptr);
    EXPECT_EQ(Count(Engine::LogType::Error, "No offline backend client is registered"), 1u);
    APIManager* online = APIManager::CreateOnline("https://api.test");
    ASSERT_NE(online, nullptr);
    auto live = std::dynamic_pointer_cast<TARNGameAPI>(online->gameAPI);
    EXPECT_EQ(live->gameAPIPaths->GetSeasonsPath(), "https://api.test/seasons");
}

// Tokens from deep links go to the live client as received; a bad one is
// logged, not thrown through the link handler, and changes nothing.
TEST_F(APIManagerTest, DeepLinkTokensReachTheLiveClient) {
    APIManager* manager = APIManager::CreateOnline("");
    DeepLinkManager::onUserTokenReceived.Raise("abc.def%2B");
    EXPECT_EQ(AuthOf(manager).GetAuthToken(), "Bearer abc.def%2B");

    DeepLinkManager::onUserTokenReceived.Raise("");
    EXPECT_EQ(Count(Engine::LogType::Exception, "Trying to authorize a query with jwt token, but no token provided"), 1u);
    EXPECT_EQ(AuthOf(manager).GetAuthToken(), "Bearer abc.def%2B");

    // A replaced or dropped instance stops listening.
    APIManager::DestroyInstance();
    EXPECT_FALSE(DeepLinkManager::onUserTokenReceived.HasHandlers());
}

}  // namespace
