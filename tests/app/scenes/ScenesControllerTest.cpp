// Scene changes as the app makes them: the next scene loads additively,
// becomes active, the old one goes (or stays, when asked), one change at a
// time, and a transition first covers the view, or gives up when its
// animation never says it has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ScenesController.h"
#include "app/scenes/ScreenTransition.h"
#include "app/scenes/TransitionEvents.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TemplateSerializer.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/ui/UIComponents.h"
#include "engine/kernel/Time.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"

namespace {

using TARN::Scenes::ScenesController;
using TARN::Scenes::ScreenTransition;
using TARN::Scenes::TransitionEvents;

// Changes scenes in a batch-mode application that starts in scene 0 and knows three registered
// scenes. Scene callbacks write each load and unload into events, and a test runs frames until
// LoadScene reports that it has finished, then compares order, frame numbers and the active scene.
// Transitions come from a small template built here, except in the last test, which uses the
// packaged one. The static state of the controller and the scene manager is reset so that tests do
// not affect one another.
class ScenesControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        ScenesController::Reset();
        // The template names its components by these strings, so both types must be known before
        // it is built. TearDown does not clear the registry, so a type is added only when it is
        // not there yet.
        if (!Engine::TypeRegistry::Of<ScreenTransition>())
            Engine::TypeRegistry::Register<ScreenTransition>("ScreenTransition");
        if (!Engine::TypeRegistry::Of<TransitionEvents>())
            Engine::TypeRegistry::Register<TransitionEvents>("TransitionEvents");
        // The scenes have to be registered before Startup, which needs scene 0 as its first scene.
        for (int index : {0, 1, 2})
            Engine::SceneManager::RegisterScene({index, "Scene" + std::to_string(index), "", nullptr});
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = 0;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        // Subscribing after Startup keeps the opening of scene 0 out of the list, so events[0]
        // belongs to the first change a test makes. An entry reads like "loaded 2 at 12", with the
        // frame number last.
        Engine::SceneManager::OnSceneLoaded([this](Engine::Scene& s) {
            events.push_back("loaded " + std::to_string(s.GetBuildIndex()) + " at " +
                             std::to_string(Engine::Time::frameCount()));
        });
        Engine::SceneManager::OnSceneUnloaded(
            [this](Engine::Scene& s) { events.push_back("unloaded " + std::to_string(s.GetBuildIndex())); });
    }
    void TearDown() override {
        app.reset();
        ScenesController::Reset();
        Engine::SceneManager::Reset(false);
    }

    // A transition service (as its template makes it) with one fade that
    // covers the view after `closeSeconds` (never, below 0).
    ScreenTransition* MakeTransition(float closeSeconds) {
        // "#fade" refers to the child whose id is "fade", so the transition list holds that one
        // object and index 0 selects it.
        const Engine::Json json = {
            {"name", "ScreenTransition"},
            {"components", {{{"type", "ScreenTransition"}, {"fields", {{"_inGameTransitions", {"#fade"}}}}}}},
            {"children",
             {{{"name", "Fade"},
               {"id", "fade"},
               {"components",
                {{{"type", "TransitionEvents"},
                  {"fields", {{"closeSeconds", closeSeconds}, {"openSeconds", 0.1}}}}}}}}}};
        Engine::GameObject* stored = Engine::TemplateSerializer::Build(json, nullptr, "test");
        // The built object is the stored template; the test works on a copy made from it, as the
        // running app would.
        Engine::GameObject* host = Engine::Instantiate(stored);
        // The host has to outlive the scene it was made in, because the fade must open again after
        // that scene has been unloaded.
        Engine::DontDestroyOnLoad(host);
        // The fade is looked up in the copy and not in the template, so its active flag is the one
        // the transition switches.
        fadeObject = host->GetTransform()->Find("Fade")->GetGameObject();
        return host->GetComponent<ScreenTransition>();
    }

    bool Loaded(int index) const { return Engine::SceneManager::GetSceneByBuildIndex(index) != nullptr; }
    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return DataTests::FramesUntil(*app, done, limit);
    }

    std::unique_ptr<Engine::Application> app;
    std::vector<std::string> events;
    Engine::GameObject* fadeObject = nullptr;
    TestSupport::LogCapture log;
};


TEST_F(ScenesControllerTest, WithoutTransitionTheSceneLoadsAtOnceAndReplacesTheOldOne) {
    ASSERT_EQ(ScenesController::GetActiveScene(), 0);
    const auto calledAt = Engine::Time::frameCount();
    bool finished = false;
    // The second argument picks the transition: -1 uses none, 0 the first in the list. The third
    // says whether the old scene is unloaded.
    ASSERT_TRUE(ScenesController::LoadScene(2, -1, true, [&] {
        events.push_back("finished");
        finished = true;
    }));
    EXPECT_TRUE(ScenesController::isLoadingScene());
    EXPECT_TRUE(Engine::SceneManager::IsLoading()) << "the load starts in the frame of the call";
    ASSERT_TRUE(FramesUntil([&] { return finished; }));

    EXPECT_EQ(ScenesController::GetActiveScene(), 2);
    EXPECT_FALSE(Loaded(0));
    EXPECT_FALSE(ScenesController::isLoadingScene());
    ASSERT_EQ(events.size(), 3u);
    // The entry goes on with a frame number, so only its beginning is compared.
    EXPECT_EQ(events[0].rfind("loaded 2", 0), 0u);
    EXPECT_EQ(events[1], "unloaded 0");
    EXPECT_EQ(events[2], "finished") << "onFinished runs after the old scene is gone";
    // Adding 4 skips the characters of " at ", so "loaded 2 at 12" yields 12. With a call in frame
    // 9 that is the last frame allowed.
    EXPECT_LE(std::stoll(events[0].substr(events[0].find(" at ") + 4)), calledAt + 3);
}

TEST_F(ScenesControllerTest, KeptSceneStaysUntilItIsUnloaded) {
    bool finished = false;
    ASSERT_TRUE(ScenesController::LoadScene(1, -1, false, [&] { finished = true; }));
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
    EXPECT_EQ(ScenesController::GetActiveScene(), 1);
    EXPECT_TRUE(Loaded(0)) << "kept, not active";

    // The unload takes frames to complete, so the test waits for scene 0 to go and then checks
    // that the active scene did not change.
    ScenesController::UnloadPreviousActiveScene();
    ASSERT_TRUE(FramesUntil([&] { return !Loaded(0); }));
    EXPECT_EQ(ScenesController::GetActiveScene(), 1);
}

TEST_F(ScenesControllerTest, ASecondLoadDuringALoadIsRefusedAndTheFirstGoesOn) {
    int firstFinished = 0, secondFinished = 0;
    ASSERT_TRUE(ScenesController::LoadScene(1, -1, true, [&] { ++firstFinished; }));
    // A refused call returns false and its callback is dropped, not kept for later, which is why
    // secondFinished must stay 0.
    EXPECT_FALSE(ScenesController::LoadScene(2, -1, true, [&] { ++secondFinished; }));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Can't load Scene while another is being loaded"), 1u);
    ASSERT_TRUE(FramesUntil([&] { return firstFinished > 0; }));
    // These extra frames give a second load that had been queued by mistake time to show itself.
    for (int i = 0; i < 5; ++i) app->Frame();
    EXPECT_EQ(firstFinished, 1);
    EXPECT_EQ(secondFinished, 0);
    EXPECT_EQ(ScenesController::GetActiveScene(), 1);
    EXPECT_FALSE(Loaded(2));
    // Idle again: the next change is taken.
    ASSERT_TRUE(ScenesController::LoadScene(2, -1, true, [&] { ++secondFinished; }));
    ASSERT_TRUE(FramesUntil([&] { return secondFinished > 0; }));
}

TEST_F(ScenesControllerTest, ATransitionCoversTheViewBeforeTheLoadAndSwitchesOffAfterIt) {
    ScreenTransition* transition = MakeTransition(0.2f);
    // One frame lets the new components start. The fade is then expected to be off until a load
    // asks for it.
    app->Frame();
    ASSERT_FALSE(fadeObject->ActiveSelf());
    bool finished = false;
    std::int64_t closedAt = -1;
    TransitionEvents::AddReachedClosedListener([&] { closedAt = Engine::Time::frameCount(); });
    ASSERT_TRUE(ScenesController::LoadScene(2, 0, true, [&] { finished = true; }));
    EXPECT_TRUE(transition->isClosing);
    EXPECT_TRUE(fadeObject->ActiveSelf());
    // Without a transition the load begins inside the call; here it has to wait until the fade
    // reports that the view is covered.
    EXPECT_FALSE(Engine::SceneManager::IsLoading()) << "nothing loads while the view is still visible";
    ASSERT_TRUE(FramesUntil([&] { return finished; }));

    ASSERT_GE(closedAt, 0);
    ASSERT_FALSE(events.empty());
    const auto loadedAt = std::stoll(events[0].substr(events[0].find(" at ") + 4));
    // The comparison is strict: if the view is covered in frame 20, the scene may load in frame 21
    // at the earliest.
    EXPECT_GT(loadedAt, closedAt) << "the load waits a frame after the closed point";
    EXPECT_EQ(ScenesController::GetActiveScene(), 2);
    // The fade opens again over the new scene, then is switched off.
    ASSERT_TRUE(FramesUntil([&] { return !fadeObject->ActiveSelf(); }));
    // isClosing belongs to the covering half, so it has to be false again once the fade is
    // switched off.
    EXPECT_FALSE(transition->isClosing);
}

TEST_F(ScenesControllerTest, ATransitionThatNeverCoversTheViewTimesOutInsteadOfHoldingEveryLoad) {
    // With a value below 0 the fade does not report the view as covered, so the load can go on
    // only through the time-out.
    ScreenTransition* transition = MakeTransition(-1.0f);
    app->Frame();
    bool finished = false;
    ASSERT_TRUE(ScenesController::LoadScene(2, 0, true, [&] { finished = true; }));
    // The limit is raised from the default 20 s to 30 s, to let the time-out pass before the test
    // gives up waiting.
    ASSERT_TRUE(FramesUntil([&] { return finished; }, std::chrono::seconds(30)));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "never covered the view"), 1u);
    EXPECT_EQ(ScenesController::GetActiveScene(), 2);
    EXPECT_FALSE(transition->isClosing);
    EXPECT_FALSE(fadeObject->ActiveSelf());
    // The load's own listener must be gone after the time-out. One left behind would be called
    // when a later fade closes.
    EXPECT_EQ(TransitionEvents::ReachedClosedListenerCount(), 0u);

    // A second change that goes through shows that the time-out left the controller idle and not
    // stuck in loading.
    bool again = false;
    ASSERT_TRUE(ScenesController::LoadScene(1, -1, true, [&] { again = true; }));
    ASSERT_TRUE(FramesUntil([&] { return again; }));
}

TEST_F(ScenesControllerTest, ATransitionOutsideTheListIsAProgrammingError) {
    ScreenTransition* transition = MakeTransition(0.2f);
    // The list holds one fade, so 0 is the only valid index: 1 is just past the end. LoadScene
    // accepts -1 as "no transition", but ShowInGame rejects it.
    EXPECT_THROW(transition->ShowInGame(1), std::out_of_range);
    EXPECT_THROW(transition->ShowInGame(-1), std::out_of_range);
}

TEST_F(ScenesControllerTest, ThePackagedTransitionCoversTheViewAndOpensAgain) {
    // The UI component types are registered before Instance() is first asked for the packaged
    // transition, which is built from a template.
    Engine::UI::RegisterUIComponentTypes();
    ScreenTransition* transition = ScreenTransition::Instance();
    ASSERT_TRUE(transition) << "Singletons/ScreenTransition";
    ASSERT_EQ(transition->TransitionCount(), 1u);
    bool finished = false;
    ASSERT_TRUE(ScenesController::LoadScene(1, 0, true, [&] { finished = true; }));
    EXPECT_TRUE(transition->isClosing);
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "never covered the view"), 0u);
    // The load finishes before the transition is necessarily over, so the test waits on until it
    // has opened and no listener is left.
    ASSERT_TRUE(FramesUntil([&] { return !transition->isClosing && TransitionEvents::ReachedClosedListenerCount() == 0; }));
}

}  // namespace
