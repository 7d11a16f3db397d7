// The developer switches: one packaged asset, found as the singleton, and
// gizmo switches that count only while the draw library is on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/base/FileSystem.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/DebugSettings.h"
#include "match/config/MatchSettings.h"

using TARN::Config::DebugSettings;

TEST(DebugSettings, ThePackagedAssetIsTheSingletonWithTheDefaults) {
    // Without the environment variable the content folder is worked out from this source file,
    // three folders up, so the test also runs outside ctest.
    if (!std::getenv("TARN_CONTENT_DIR")) {
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
        Engine::FileSystem::SetContentDirOverride(std::filesystem::weakly_canonical(content));
    }
    TARN::Config::RegisterMatchSettings();
    const DebugSettings* settings = DebugSettings::Instance();
    // The override is cleared before the assertion, because a failing ASSERT_NE returns at once
    // and would leave the folder set for later tests.
    Engine::FileSystem::SetContentDirOverride({});
    ASSERT_NE(settings, nullptr);

    const DebugSettings defaults;
    // Comparing the JSON covers every serialized field at once. The checks below pin a few values,
    // which this comparison would miss if file and record changed together.
    EXPECT_EQ(Engine::ToJson(*settings), Engine::ToJson(defaults));
    EXPECT_TRUE(settings->enableDrawLibrary);
    EXPECT_EQ(settings->showCommonAIScoresIndex, -1);
    EXPECT_EQ(settings->showCommonAIScoresSide, QEL::AI::Teams::TeamID::TeamA);
    EXPECT_EQ(settings->maxAmountOfTotalGoals, 10);
}

TEST(DebugSettings, GizmoSwitchesNeedTheDrawLibrary) {
    struct Case { bool gizmos; bool drawLibrary; bool shown; };
    for (const Case c : {Case{true, true, true}, {true, false, false}, {false, true, false}}) {
        DebugSettings settings;
        settings._showMovementGizmos = settings._showDriveBallCollisions = c.gizmos;
        settings.enableDrawLibrary = c.drawLibrary;
        EXPECT_EQ(settings.showMovementGizmos(), c.shown);
        EXPECT_EQ(settings.showDriveBallCollisions(), c.shown);
    }
}

TEST(DebugSettings, SideIsReadByNameAndBrainGizmosReachTheInstalledSwitch) {
    DebugSettings settings;
    Engine::FromJson(Engine::Json::parse(R"({"showCommonAIScoresSide": "teamb", "showQELBrainGizmos": true})"),
                     settings);
    EXPECT_EQ(settings.showCommonAIScoresSide, QEL::AI::Teams::TeamID::TeamB);

    settings.OnShowQELBrainGizmosChanged();  // no brains yet: nothing to switch
    // Starts empty, so a switch that never ran can be told apart from one that was called with
    // false.
    std::optional<bool> switched;
    DebugSettings::SetBrainGizmoSwitch([&](bool show) { switched = show; });
    settings.OnShowQELBrainGizmosChanged();
    // The installed lambda refers to the local `switched`, so it has to be removed before this
    // test returns.
    DebugSettings::SetBrainGizmoSwitch({});
    EXPECT_EQ(switched, true);
}
