/*
 * Gives each animation test a fresh application, scene and rig, with an Animator writing its pose
 * to a buffer that YawOf reads back. Clip events and recorded clip ends both append to one list,
 * so a test can check their order relative to each other. End callbacks are recorded only for
 * states passed to RecordEnd.
 */
#pragma once
// A running Application with one loaded scene and an AnimationSystem, and an
// object "Rig" whose Animator plays on the test rig from a pose buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "tests/engine/animation/AnimationFixture.h"
#include "tests/support/LogCapture.h"

namespace AnimationTests {

class AnimatorTest : public ::testing::Test {
protected:
    // Static because it runs in the initializer list, before any member exists.
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }
    AnimatorTest() : app(Settings()), system(&app) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::CreateScene("Test");
        rig = MakeRig();
        object = Engine::GameObject::Create("Rig");
        animator = object->AddComponent<Engine::Animator>();
        animator->SetSkeleton(rig, Engine::AnimatorBinding::PoseBuffer);
        // Names of events and "end:<clip>" for end callbacks, in delivery order.
        animator->SetEventListener(
            [this](const Engine::AnimationEvent& e, Engine::AnimationState&) { heard.push_back(e.name); });
    }
    // The console level is global, so it is put back for later tests.
    ~AnimatorTest() override { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    // The name is copied into the callback, which then needs nothing from the state when it fires.
    // A null state fails the test but returns only from this helper.
    void RecordEnd(Engine::AnimationState* state) {
        ASSERT_NE(state, nullptr);
        const std::string name = "end:" + state->GetClip().GetName();
        state->onEnd = [this, name] { heard.push_back(name); };
    }
    float YawOf(int bone) const { return Yaw(animator->GetPose()[static_cast<std::size_t>(bone)].rotation); }

    // Declared before the system, which is constructed with its address and so must also be
    // destroyed first.
    Engine::Application app;
    Engine::AnimationSystem system;
    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Skeleton> rig;
    Engine::GameObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> heard;
};

}  // namespace AnimationTests
