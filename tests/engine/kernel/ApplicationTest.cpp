/*
 * Drives whole frames of an Application and checks the order in which systems, components and a
 * coroutine are called, how a quit or a frame limit ends a run, and that a second instance is
 * refused. The test system and component push words into one vector through g_trace, which the
 * fixture points at its own member for the length of a test. Comparing that vector with an
 * expected list therefore checks both which calls came and in what order.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_trace = nullptr;

struct PhaseSystem : ISystem {
    void OnFrameStart() override { g_trace->push_back("frameStart"); }
    void OnBeforeFixedStep() override { g_trace->push_back("beforeFixed"); }
    void OnAfterFixedStep() override { g_trace->push_back("afterFixed"); }
    void OnRender() override { g_trace->push_back("render"); }
    void OnEndOfFrame() override { g_trace->push_back("endOfFrame"); }
    void OnShutdown() override { g_trace->push_back("shutdown"); }
};

struct PhaseComponent : Behaviour {
    // Minus one matches no counted frame, so a component left at the default does not quit.
    int quitAtFrame = -1;
    void FixedUpdate() override { g_trace->push_back("FixedUpdate"); }
    void Update() override {
        g_trace->push_back("Update");
        if (Time::frameCount() == quitAtFrame) Application::Quit(3);
    }
    void LateUpdate() override { g_trace->push_back("LateUpdate"); }
    void OnApplicationQuit() override { g_trace->push_back("OnApplicationQuit"); }
    void OnDestroy() override { g_trace->push_back("OnDestroy"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() { g_trace = &trace; }
    // The Application is a local of the test body and is already gone here, so its shutdown calls
    // were written while the pointer was still set.
    ~ApplicationTest() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(ApplicationTest, SystemsRunAtTheirPointsOfTheFrame) {
    ApplicationSettings s;
    s.firstScene = -1;
    PhaseSystem system;  // outlives the application, which calls it while shutting down
    Application app(s);
    app.AddSystem(&system);
    SceneManager::CreateScene("Test");
    auto* c = GameObject::Create()->AddComponent<PhaseComponent>();
    // The lambda captures nothing, so the suspended coroutine depends on no closure and reaches
    // the vector through g_trace.
    auto routine = []() -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate{};
            g_trace->push_back("routine:fixed");
            co_await WaitForNextFrame{};
            g_trace->push_back("routine:frame");
            co_await WaitForEndOfFrame{};
            g_trace->push_back("routine:endOfFrame");
        }
    };
    c->StartCoroutine(routine());
    app.RunFrames(2);
    // A routine waiting for the next frame resumes in a later frame than the
    // one it waited in, even when it waited during a fixed step.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "frameStart", "beforeFixed", "FixedUpdate", "afterFixed", "routine:fixed", "Update",
                         "LateUpdate", "render", "endOfFrame",  // frame 1
                         "frameStart", "beforeFixed", "FixedUpdate", "afterFixed", "Update", "routine:frame",
                         "LateUpdate", "render", "endOfFrame", "routine:endOfFrame"}));
}

TEST_F(ApplicationTest, QuitEndsRunWithItsExitCodeAfterTheFrame) {
    ApplicationSettings s;
    s.firstScene = -1;
    // A backstop: if the quit were missed, the run would end at frame 100 and the checks on exit
    // code and frame count would fail.
    s.frameLimit = 100;
    PhaseSystem system;  // outlives the application, which calls it while shutting down
    Application app(s);
    app.AddSystem(&system);
    SceneManager::CreateScene("Test");
    GameObject::Create()->AddComponent<PhaseComponent>()->quitAtFrame = 2;
    bool quittingSeen = false, wasQuitting = false;
    Application::AddQuittingListener([&] {
        quittingSeen = true;
        wasQuitting = Application::isQuitting();
    });
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_TRUE(quittingSeen);
    EXPECT_TRUE(wasQuitting);
    // The quitting frame still finished; then the quit order.
    std::vector<std::string> tail(trace.end() - 5, trace.end());
    // Systems shut down while components still exist: OnDestroy comes after the system's last
    // call.
    EXPECT_EQ(tail, (std::vector<std::string>{"render", "endOfFrame", "OnApplicationQuit", "shutdown",
                                              "OnDestroy"}));
}

TEST_F(ApplicationTest, FrameLimitStopsBatchRunsWithExitCodeZero) {
    ApplicationSettings s;
    s.firstScene = -1;
    s.frameLimit = 25;
    Application app(s);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Time::frameCount(), 25);
    // 25 frames of 0.02 s make 0.5 s, however long the run really took.
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-9) << "virtual clock: one fixed step per frame";
}

TEST_F(ApplicationTest, OnlyOneApplicationAtATime) {
    ApplicationSettings s;
    s.firstScene = -1;
    Application app(s);
    // The failed construction must leave the first application current, which the next check
    // confirms.
    EXPECT_THROW(Application second(s), std::logic_error);
    EXPECT_EQ(Application::Current(), &app);
}

}  // namespace
