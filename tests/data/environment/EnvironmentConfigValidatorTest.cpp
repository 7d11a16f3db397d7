// One environment check end to end: the list fetched from a real loopback
// configuration host, the API pointed at the chosen environment, the popups
// and the periodic re-check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/environment/EnvironmentConfigValidator.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "tests/data/livecontent/LiveContentFixture.h"

namespace {
using TARN::EnvironmentConfigValidator;
using TARN::Environment::EnvironmentPopups;
using TARN::Environment::MaintenanceNotice;
using TestSupport::ScriptedResponse;

// Drives one validator component through whole environment checks against a loopback host.
// ServeList scripts what the host answers, Validate starts a check, and CheckEnded runs frames
// until the check finishes or a popup hook fires. The popup hooks are replaced by lambdas that
// capture the fixture, so popups end up as a counter and a list of notices which the tests read
// afterwards. A list must be served before the check that is meant to see it.
class EnvironmentCheck : public LiveContentTests::LiveContentFixture {
protected:
    void SetUp() override {
        LiveContentFixture::SetUp();
        EnvironmentPopups::Get().showApplicationUpdate = [this] { ++updatePopups; };
        EnvironmentPopups::Get().showMaintenanceNotice = [this](const MaintenanceNotice& n) { notices.push_back(n); };
        auto* object = Engine::GameObject::Create("EnvironmentConfigValidator");
        validator = object->AddComponent<EnvironmentConfigValidator>();
        validator->maintenanceModeBodyKey = "maintenance_body";
        validator->confirmButtonLabelKey = "retry";
        app->Frame();  // Start: the first periodic check is a whole interval away
    }

    // The configuration host's list: PROD at `version`, in maintenance for Android builds or not.
    void ServeList(int version, bool maintenance = false) {
        // The list's own appVersion of 1 plays no part in the comparison: the update test logs the
        // environment's version, 10000001, against the app's 10000000.
        const nlohmann::json list = {
            {"appVersion", 1},
            {"environments",
             {{{"key", "DEV"}, {"url", "https://dev.example"}, {"version", 1}},
              {{"key", "PROD"}, {"url", host.Server().Url("/prod")}, {"loginUrl", "https://login.example"},
               {"version", version}, {"androidMaintenance", maintenance}}}}};
        // The handler captures the dumped text by value because it runs long after this function
        // has returned. The maintenance test calls this twice and relies on the later list
        // replacing the earlier one.
        host.Server().On("GET", "/config.json", [text = list.dump()](const auto&) { return ScriptedResponse::Ok(text); });
    }
    // Both casts must succeed, so the live client has to be the installed API when this is called.
    std::string ServerPath() {
        auto live = std::dynamic_pointer_cast<TARN::API::TARNGameAPI>(TARN::API::APIManager::instance()->gameAPI);
        return std::dynamic_pointer_cast<TARN::API::TARNGameAPIPaths>(live->gameAPIPaths)->ServerPath();
    }
    // A check blocked by a popup keeps validating set, so waiting for the flag alone would run
    // into the time limit. Once a notice or update popup has been recorded this returns true at
    // once, so it can't be used to wait for a second check.
    bool CheckEnded() {
        return FramesUntil([&] { return !validator->validating || updatePopups > 0 || !notices.empty(); });
    }

    EnvironmentConfigValidator* validator = nullptr;
    int updatePopups = 0;
    std::vector<MaintenanceNotice> notices;
};

TEST_F(EnvironmentCheck, PassingCheckPointsTheApiAtTheChosenEnvironment) {
    ServeList(10000000);
    // Without a token set here, the missing Authorization header checked at the end would prove
    // nothing.
    api()->SetAuthToken("user-token");
    int successes = 0;
    validator->Validate({}, [&] { ++successes; });
    ASSERT_TRUE(CheckEnded());

    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(validator->validating);
    ASSERT_NE(TARN::GlobalData::targetEnvironment, nullptr);
    EXPECT_EQ(TARN::GlobalData::targetEnvironment->key, "PROD");
    EXPECT_EQ(ServerPath(), host.Server().Url("/prod"));
    auto settings = std::make_shared<TARN::API::BackendSettings>();
    settings->modelConfigProdUrl = "https://models.example/prod.json";
    EXPECT_EQ(TARN::API::TARNGameAPIPaths("", settings).GetModelConfigPath(), settings->modelConfigProdUrl);
    // The next check is 60 seconds after this one ended. The comparison is practically exact, so
    // no further frame may run between CheckEnded and this line.
    EXPECT_DOUBLE_EQ(validator->nextValidateTime - Engine::Time::unscaledTime(), 60.0);
    EXPECT_EQ(CountLog(Engine::LogType::Info, "API Environment ->\n<color=yellow>Key:</color> PROD"), 1u);
    // The list lives on the configuration host: the user's token stays home.
    const auto requests = host.Server().RequestsTo("/config.json");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
}

TEST_F(EnvironmentCheck, OlderAppIsAskedToUpdateAndChecksStop) {
    // One above the app's 10000000, the smallest difference that demands an update.
    ServeList(10000001);
    int successes = 0;
    validator->Validate({}, [&] { ++successes; });
    ASSERT_TRUE(CheckEnded());

    EXPECT_EQ(updatePopups, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(validator->validating);  // blocked: no periodic check behind the popup
    EXPECT_EQ(CountLog(Engine::LogType::Info,
                       "Version mismatch. Current Environment Version: 10000001 Config AppVersion: 10000000"),
              1u);
}

TEST_F(EnvironmentCheck, MaintenanceBlocksTheGameUntilAConfirmedCheckPasses) {
    // The served flag is the Android one, so the app has to be an Android build for it to count.
    LoadAppSettings("android", "prod", 10000000);
    ServeList(10000000, true);
    int successes = 0;
    validator->Validate({}, [&] { ++successes; });
    ASSERT_TRUE(CheckEnded());

    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].bodyTextKey, "maintenance_body");
    // The parameter is the name as spelled in the app settings, "prod", not the list's key "PROD".
    EXPECT_EQ(notices[0].bodyTextParams, std::vector<std::string>{"prod"});
    EXPECT_EQ(notices[0].confirmButtonTextKey, "retry");
    EXPECT_TRUE(notices[0].preventClosing);
    EXPECT_TRUE(validator->IsInvalid);
    EXPECT_TRUE(validator->validating);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0);

    // The new list has to be in place before the button is pressed, because confirming fetches it
    // again.
    ServeList(10000000, false);
    notices[0].onConfirmButtonClicked();
    // Confirming repeats the check with the success callback from the first Validate call, so
    // successes reaches 1 without a second call here.
    ASSERT_TRUE(FramesUntil([&] { return successes == 1; }));
    EXPECT_FALSE(validator->validating);
    EXPECT_TRUE(validator->IsInvalid);  // never cleared
    EXPECT_EQ(host.Server().CountTo("/config.json"), 2u);
}

TEST_F(EnvironmentCheck, FailedListShowsTheErrorPopupWithTheCallersRetry) {
    host.Server().Script("GET", "/config.json", {ScriptedResponse::Status(503, "busy")});
    int retries = 0;
    validator->Validate([&] { ++retries; }, [] { ADD_FAILURE() << "passed"; });
    ASSERT_TRUE(FramesUntil([&] { return !webErrors.empty(); }));

    EXPECT_FALSE(validator->validating);
    EXPECT_EQ(webErrors[0].result.responseCode, 503);
    // There is no cancel, so the popup's one callback is the caller's retry. It runs just that:
    // the validator starts no new check by itself.
    EXPECT_FALSE(webErrors[0].hasCancel);
    ASSERT_TRUE(static_cast<bool>(webErrors[0].retry));
    webErrors[0].retry();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(TARN::GlobalData::targetEnvironment, nullptr);
}

// The interval runs on the unscaled clock, so a paused game is still checked.
TEST_F(EnvironmentCheck, PeriodicCheckRunsAfterTheIntervalEvenWhilePaused) {
    ServeList(10000000);
    // Set before the check, since the next due time is worked out from it when the check ends.
    validator->validateFrequency = 1.0f;
    validator->Validate({}, {});
    ASSERT_TRUE(CheckEnded());
    Engine::Time::SetTimeScale(0.0);

    const double due = validator->nextValidateTime;
    // Stops just short of the due time: if it is 5.00, frames run until the clock reaches 4.97.
    // The count must still be 1 there, which shows the check doesn't come early.
    ASSERT_TRUE(FramesUntil([&] { return Engine::Time::unscaledTime() + 0.03 >= due; }));
    EXPECT_EQ(host.Server().CountTo("/config.json"), 1u);
    // Nothing calls Validate again, so the second request can come only from the periodic check.
    ASSERT_TRUE(FramesUntil([&] { return host.Server().CountTo("/config.json") == 2; }));
    ASSERT_TRUE(FramesUntil([&] { return !validator->validating; }));
    EXPECT_GT(validator->nextValidateTime, due);
}

}  // namespace
