#pragma once
// A windowless app that is not in batch mode, so the sound service opens a
// device: SDL's disk driver, whose output the tests read back. Its packaged
// data is a temp folder of short tones (a 0.15 s intro, loops, one effect)
// and two arenas, "Dunes" and "Harbour"; the settings start with effects and
// music on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/settings/SettingsManager.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "tests/engine/audio/DiskAudio.h"
#include "tests/support/TempFolder.h"

class SoundFixture : public ::testing::Test {
protected:
    static constexpr double INTRO_SECONDS = 0.15;

    void SetUp() override {
        using TestSupport::WriteToneWav;
        WriteToneWav(content / "Sounds/Whistle.wav", 2800.0, 0.3);
        WriteToneWav(content / "Sounds/Crowd.wav", 500.0, 0.5);
        WriteToneWav(content / "Music/Menu Intro.wav", 330.0, INTRO_SECONDS);
        WriteToneWav(content / "Music/Menu Loop.wav", 440.0, 0.5);
        for (const char* arena : {"Dunes", "Harbour"}) {
            WriteToneWav(content / "Music" / arena / (std::string(arena) + " Intro.wav"), 220.0,
                         INTRO_SECONDS);
            WriteToneWav(content / "Music" / arena / (std::string(arena) + " Main Loop.wav"), 262.0, 0.5);
        }
        Engine::FileSystem::SetContentDirOverride(content.Path());
        Engine::FileSystem::SetDataDirOverride(data.Path());
        // The process-wide preferences outlive a test: no volume carries over.
        Engine::PreferenceStore::Default().DeleteAll();
        Engine::Log::SetConsoleLevel(Engine::LogType::Error);

        Engine::ApplicationSettings settings;
        settings.batchmode = false;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
        settingsManager =
            Engine::GameObject::Create("SettingsManager")->AddComponent<TARN::Settings::SettingsManager>();
        app->Frame();
        settingsManager->SetSfxEnabled(true);
        settingsManager->SetMusicEnabled(true);

        if (!Engine::TypeRegistry::Of<TARN::ArenaData>())
            Engine::TypeRegistry::Register<TARN::ArenaData>("ArenaData");
        arenas = std::make_shared<Engine::MemoryResourceProvider>();
        arenas->SetJson("Test/SoundArenas", {{"type", "ArenaData"},
                                             {"fields",
                                              {{"arenas",
                                                {{{"internalName", "Dunes"}, {"uniqueId", "arena-1"}},
                                                 {{"internalName", "Harbour"}, {"uniqueId", "arena-2"}}}}}}});
        Engine::Resources::AddProvider(arenas);

        sound = Engine::GameObject::Create("SoundManager")->AddComponent<TARN::Audio::SoundManager>();
        Engine::FieldTableOf<TARN::Audio::SoundManager>().Read(
            *sound, {{"scoreWhistleClip", "Sounds/Whistle"},
                     {"kickoffWhistleClip", "Sounds/Whistle"},
                     {"_goalSound", "Sounds/Crowd"},
                     {"_ambientCrowdClip", "Sounds/Crowd"},
                     {"_mainMenuIntro", "Music/Menu Intro"},
                     {"_mainMenuMusic", "Music/Menu Loop"},
                     {"_arenaData", {{"resource", "Test/SoundArenas"}}}});
    }

    void TearDown() override {
        app.reset();
        Engine::Resources::RemoveProvider(arenas);
        Engine::FileSystem::SetContentDirOverride({});
        Engine::FileSystem::SetDataDirOverride({});
    }

    // Runs real frames (and so physics steps) for that long.
    void RunFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) app->Frame();
    }

    // Closes the device (ending the app) and reads what was heard.
    TestSupport::AudioLevels Heard() {
        app.reset();
        return disk.Output();
    }

    TestSupport::DiskAudio disk;  // before the app: the device opens when the service wakes
    TestSupport::TempFolder content, data;
    std::shared_ptr<Engine::MemoryResourceProvider> arenas;
    std::unique_ptr<Engine::Application> app;
    TARN::Settings::SettingsManager* settingsManager = nullptr;
    TARN::Audio::SoundManager* sound = nullptr;
};
