// The generated sounds as the game ships them: every clip the packaged
// sound service names, and both music files of every arena, exist and
// decode, and the kick-off whistle is heard.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "tests/engine/audio/DiskAudio.h"

namespace {

nlohmann::json ReadContent(const std::string& relative) {
    std::ifstream in(Engine::FileSystem::ContentDir() / relative);
    return nlohmann::json::parse(in);
}

void CollectClipPaths(const nlohmann::json& value, std::vector<std::string>& paths) {
    if (value.is_string()) {
        const std::string text = value;
        if (text.starts_with("Sounds/") || text.starts_with("Music/")) paths.push_back(text);
    } else if (value.is_array() || value.is_object()) {
        for (const auto& item : value) CollectClipPaths(item, paths);
    }
}

TEST(PackagedSoundsTest, EveryNamedClipAndArenaMusicDecodesAndTheWhistleIsHeard) {
    // ctest points the tests at the build tree's content, where assetgen wrote
    // the sounds; a direct run of the binary may see the source folder instead.
    if (!std::getenv("TARN_SOURCE_DIR") &&
        !std::filesystem::exists(Engine::FileSystem::ContentDir() / "Sounds"))
        GTEST_SKIP() << "run through ctest: the generated sounds are in the build tree's content";
    TestSupport::DiskAudio disk;
    Engine::ApplicationSettings settings;
    settings.batchmode = false;
    settings.firstScene = -1;
    auto app = std::make_unique<Engine::Application>(settings);
    app->Startup();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    if (!Engine::TypeRegistry::Of<TARN::ArenaData>())
        Engine::TypeRegistry::Register<TARN::ArenaData>("ArenaData");

    TARN::Audio::SoundManager* sound = TARN::Audio::SoundManager::Instance();  // from its packaged template
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(Engine::Audio::AudioSystem::IsOpen()) << Engine::Audio::AudioSystem::LastError();

    std::vector<std::string> paths;
    CollectClipPaths(ReadContent("Singletons/SoundManager.json"), paths);
    EXPECT_GT(paths.size(), 40u);
    // Kept in a variable: a range over a member of a temporary outlives it.
    const auto arenaData = ReadContent("Match/ArenaData.json");
    for (const auto& arena : arenaData["fields"]["arenas"]) {
        paths.push_back(sound->GetArenaMusicPath(arena["uniqueId"], true));
        paths.push_back(sound->GetArenaMusicPath(arena["uniqueId"], false));
    }
    for (const std::string& path : paths) {
        const auto clip = Engine::Audio::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_NE(clip->Chunk(), nullptr) << path;
        EXPECT_GT(clip->LengthSeconds(), 0.02) << path;
    }

    sound->PlayOnce(sound->kickoffWhistleClip, 1.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    app.reset();
    EXPECT_GT(disk.Output().peak, 0.3);
}

}  // namespace
