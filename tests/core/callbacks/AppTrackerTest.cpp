/*
 * Runs two applications in a row to check that the registered startup hooks create the tick object
 * and keep the quitting flag right. The flag is static, so it outlives the first application and
 * has to be reset by the second startup.
 */
#include <gtest/gtest.h>

#include "core/callbacks/AppTracker.h"
#include "core/callbacks/GameTick.h"
#include "engine/kernel/Application.h"

namespace {

TEST(AppTrackerTest, StartupHooksTrackQuittingAndMakeTheTickMaster) {
    // Hooks are static too, so they are cleared here and at the end to keep them from reaching
    // other tests.
    Engine::Application::ClearStartupHooks();
    AppTracker::RegisterStartupHook();
    GameTick::RegisterStartupHook();
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    {
        Engine::Application app(settings);
        app.Startup();
        EXPECT_FALSE(AppTracker::isQuitting());
        ASSERT_NE(GameTick::GetInstance(), nullptr);
        EXPECT_EQ(GameTick::GetInstance()->GetGameObject()->GetName(), "TickMaster");
        app.Shutdown();
        EXPECT_TRUE(AppTracker::isQuitting());
    }
    {
        Engine::Application next(settings);
        next.Startup();
        EXPECT_FALSE(AppTracker::isQuitting());  // a new run starts un-quit
    }
    Engine::Application::ClearStartupHooks();
}

}  // namespace
