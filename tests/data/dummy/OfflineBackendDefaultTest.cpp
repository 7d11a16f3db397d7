// A new player starts on the offline backend: without any backend setting,
// APIManager makes the offline client once it has been registered.
#include <memory>

#include "data/backend/api/APIManager.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"

namespace {

using namespace TARN::API;

// Checks which client APIManager builds from its settings once the dummy client is registered:
// default settings give the dummy, an explicit ONLINE gives the live one. Registration comes
// before Create in both tests, and since manager and registration are static state, TearDown
// clears both after each test.
class OfflineBackendDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleLevel(Engine::LogType::Exception); }
    void TearDown() override {
        APIManager::DestroyInstance();
        // An empty registration replaces the one the test made, so a later test in the same
        // process does not inherit it.
        APIManager::RegisterOfflineClient({});
    }
};

TEST_F(OfflineBackendDefaultTest, CreateMakesTheOfflineClientByDefault) {
    TARNGameAPIDummy::Register();
    ASSERT_TRUE(APIManager::HasOfflineClient());

    APIManager* manager = APIManager::Create();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<TARNGameAPIDummy>(manager->gameAPI));
    EXPECT_EQ(APIManager::instance(), manager);
}

TEST_F(OfflineBackendDefaultTest, TheOnlineSettingStillMakesTheLiveClient) {
    TARNGameAPIDummy::Register();
    BackendSettings online;
    online.backend = BackendSettings::ONLINE;

    APIManager* manager = APIManager::Create(online);
    ASSERT_NE(manager, nullptr);
    // Registering an offline client must not override an explicit choice of backend.
    EXPECT_TRUE(std::dynamic_pointer_cast<TARNGameAPI>(manager->gameAPI));
}

}  // namespace
