#pragma once
// A fresh Application with one empty loaded scene per test, and a log
// recorder, so each test starts from a clean world.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"

namespace KernelTests {

using LogRecorder = TestSupport::LogCapture;

class KernelTest : public ::testing::Test {
protected:
    static Engine::ApplicationSettings Settings() {
        Engine::ApplicationSettings s;
        s.batchmode = true;
        s.firstScene = -1;
        return s;
    }
    explicit KernelTest(Engine::ApplicationSettings settings = Settings()) : app(settings) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        scene = Engine::SceneManager::CreateScene("Test");
    }
    ~KernelTest() override { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    Engine::Application app;
    Engine::Scene* scene = nullptr;
    LogRecorder log;
};

// Writes every callback it receives into a shared journal as "<name>.<Callback>".
class Journal : public Engine::Behaviour {
public:
    // Components pick up the journal current when they are made, so even
    // Awake (which runs inside AddComponent) is recorded.
    static inline std::vector<std::string>* current = nullptr;
    std::vector<std::string>* journal = current;
    void Note(const char* what) {
        if (journal) journal->push_back(GetGameObject()->GetName() + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace KernelTests
