// The decision table of one environment check: which environment is chosen
// and whether the app passes, waits for maintenance or must update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/environment/EnvironmentSelection.h"

namespace {
using QEL::AI::Training::Config::ConfigApp;
using TARN::APIConfigResult;
using TARN::APIEnvironment;
using TARN::Environment::ChooseEnvironment;
using TARN::Environment::EnvironmentVerdict;

// Runs ChooseEnvironment over a table of hand-built lists and compares the verdict and the chosen
// key, with no network or running app. Env builds one list entry, a Case row holds the list, the
// app's settings and the expected outcome, and the loop turns each row into the two arguments of
// the call. Rows share no state, but a failed ASSERT ends the whole table.
struct Flags {
    bool general = false;
    bool android = false;
    bool ios = false;
};

std::shared_ptr<APIEnvironment> Env(std::string key, int version, Flags flags = {}) {
    auto e = std::make_shared<APIEnvironment>();
    e->key = std::move(key);
    // Reads the key back from the entry because the parameter has just been moved from.
    e->url = "https://" + e->key + ".example/api";
    e->version = version;
    e->maintenance = flags.general;
    e->androidMaintenance = flags.android;
    e->iOSMaintenance = flags.ios;
    return e;
}

struct Case {
    const char* name;
    std::vector<std::shared_ptr<APIEnvironment>> list;
    const char* apiEnvironment;
    const char* targetPlatform;
    int appVersion;
    const char* expectedKey;  // null: none chosen
    EnvironmentVerdict expected;
};

TEST(EnvironmentSelection, DecisionTable) {
    using V = EnvironmentVerdict;
    // A SUBMISSION entry is taken when its version equals the app's: app 6 gets SUBMISSION 6 ahead
    // of PROD 5, but PROD when SUBMISSION is at 7. Maintenance is decided before the update: on
    // iOS, app 4 against version 5 waits if the iOS flag is set and must update if just the
    // Android flag is. App 6 against 5 is newer and passes despite the flag. DEV passes even with
    // app 1 against version 9 and every flag set.
    const Case cases[] = {
        {"key matched without case", {Env("DEV", 1), Env("PROD", 5)}, "prod", "linux", 5, "PROD", V::Pass},
        {"first match wins", {Env("PROD", 5), Env("prod", 9)}, "PROD", "linux", 5, "PROD", V::Pass},
        {"no match", {Env("DEV", 1)}, "prod", "linux", 5, nullptr, V::NoEnvironment},
        {"empty list", {}, "prod", "linux", 5, nullptr, V::NoEnvironment},
        {"submission with our version wins", {Env("PROD", 5), Env("SUBMISSION", 6)}, "prod", "linux", 6, "SUBMISSION", V::Pass},
        {"submission with another version", {Env("PROD", 5), Env("SUBMISSION", 7)}, "prod", "linux", 6, "PROD", V::Pass},
        {"submission key is exact", {Env("PROD", 5), Env("submission", 6)}, "prod", "linux", 6, "PROD", V::Pass},
        {"submission rescues a missing key", {Env("SUBMISSION", 6)}, "staging", "linux", 6, "SUBMISSION", V::Pass},
        {"equal version passes", {Env("PROD", 5)}, "prod", "linux", 5, "PROD", V::Pass},
        {"older app must update", {Env("PROD", 5)}, "prod", "linux", 4, "PROD", V::UpdateRequired},
        {"older app on staging", {Env("STAGING", 5)}, "Staging", "linux", 4, "STAGING", V::UpdateRequired},
        {"dev is never checked", {Env("DEV", 9, {true, true, true})}, "dev", "android", 1, "DEV", V::Pass},
        // The maintenance flag of the platform, with appVersion <= version.
        {"android flag on android", {Env("PROD", 5, {.android = true})}, "prod", "android", 5, "PROD", V::Maintenance},
        {"ios flag on ios", {Env("PROD", 5, {.ios = true})}, "prod", "ios", 4, "PROD", V::Maintenance},
        {"android flag on ios: version check still applies", {Env("PROD", 5, {.android = true})}, "prod", "ios", 4, "PROD", V::UpdateRequired},
        {"android flag on ios passes", {Env("PROD", 5, {.android = true})}, "prod", "ios", 5, "PROD", V::Pass},
        {"general flag on linux", {Env("PROD", 5, {.general = true})}, "prod", "linux", 5, "PROD", V::Pass},
        {"mobile flags on linux", {Env("PROD", 5, {.android = true, .ios = true})}, "prod", "linux", 5, "PROD", V::Pass},
        {"general flag on android", {Env("PROD", 5, {.general = true})}, "prod", "android", 5, "PROD", V::Pass},
        {"no flag on docker", {Env("PROD", 5, {true, true, true})}, "prod", "docker", 5, "PROD", V::Pass},
        {"newer app passes maintenance", {Env("PROD", 5, {.android = true})}, "prod", "android", 6, "PROD", V::Pass},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure message below, since the line number is the same for
        // every row.
        SCOPED_TRACE(c.name);
        APIConfigResult list;
        list.environments = c.list;
        ConfigApp app;
        app.apiEnvironment = c.apiEnvironment;
        app.targetPlatform = c.targetPlatform;
        app.appVersion = c.appVersion;

        const auto choice = ChooseEnvironment(list, app);
        EXPECT_EQ(choice.verdict, c.expected);
        if (c.expectedKey) {
            // Has to be an ASSERT because the next line dereferences the environment.
            ASSERT_NE(choice.environment, nullptr);
            // The expected key uses the list's spelling, so a setting of "prod" must still yield
            // "PROD".
            EXPECT_EQ(choice.environment->key, c.expectedKey);
        } else {
            EXPECT_EQ(choice.environment, nullptr);
        }
    }
}

}  // namespace
