// The sound service as the match uses it: effects gated by the settings,
// the goal pair, muting, and the arena's soundscape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::Audio::SoundManager;

class SoundManagerTest : public AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        sound = Engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    // Clip names in the order they were played, oldest first, so a test can compare a whole
    // sequence.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& shot : sound->RecentOneShots()) clips.push_back(shot.clip);
        return clips;
    }
    SoundManager* sound = nullptr;
};

// The rows vary one condition at a time: both met, effects off, and no clip name.
TEST_F(SoundManagerTest, OneShotsPlayOnlyWhenSetAndEffectsAreOn) {
    const struct {
        bool sfx;
        std::string clip;
        bool plays;
    } cases[] = {{true, "Sfx/Tackle", true}, {false, "Sfx/Tackle", false}, {true, "", false}};
    for (const auto& c : cases) {
        settingsManager->SetSfxEnabled(c.sfx);
        // Shots pile up across the rows, so each row is judged by growth: the first goes from 0 to
        // 1, the other two stay at 1 and give 0.
        const std::size_t before = sound->RecentOneShots().size();
        sound->PlayOnce(c.clip, 0.5f);
        EXPECT_EQ(sound->RecentOneShots().size() - before, c.plays ? 1u : 0u)
            << c.sfx << " '" << c.clip << "'";
    }
    // Nothing was added after the first row, so the last shot is still the tackle at half volume.
    EXPECT_FLOAT_EQ(sound->RecentOneShots().back().volume, 0.5f);
}

TEST_F(SoundManagerTest, AGoalPlaysTheWhistleThenTheGoalSoundAndMuteSilencesAll) {
    // The clips are set by field name from JSON, and this has to come before PlayGoal because an
    // unset clip plays nothing.
    Engine::FieldTableOf<SoundManager>().Read(
        *sound, {{"scoreWhistleClip", "Sfx/Whistle"}, {"_goalSound", "Sfx/Goal"}});
    sound->PlayGoal();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sfx/Whistle", "Sfx/Goal"}));

    sound->MuteAll();
    EXPECT_FLOAT_EQ(sound->ListenerVolume(), 0.0f);
}

TEST_F(SoundManagerTest, ArenaMusicFollowsTheSettingsAndFallsBackToTheFirstArena) {
    // The registry can outlast a single test in the same process, so the type is registered just
    // once.
    if (!Engine::TypeRegistry::Of<TARN::ArenaData>())
        Engine::TypeRegistry::Register<TARN::ArenaData>("ArenaData");
    // Kept in a variable because the same pointer is needed at the end to remove the provider, so
    // that later tests don't find these arenas.
    auto provider = std::make_shared<Engine::MemoryResourceProvider>();
    provider->SetJson("Test/SoundArenas", {{"type", "ArenaData"},
                                           {"fields",
                                            {{"arenas",
                                              {{{"internalName", "Dunes"}, {"uniqueId", "arena-1"}},
                                               {{"internalName", "Harbour"}, {"uniqueId", "arena-2"}}}}}}});
    Engine::Resources::AddProvider(provider);
    Engine::FieldTableOf<SoundManager>().Read(
        *sound, {{"_ambientCrowdClip", "Sfx/Crowd"}, {"_arenaData", {{"resource", "Test/SoundArenas"}}}});

    settingsManager->SetSfxEnabled(false);
    // The id arena-2 selects the second arena, whose internal name is used as both folder and file
    // prefix: Harbour gives "Music/Harbour/Harbour Intro". Music is still on from the fixture.
    sound->PlayArenaMusic("arena-2");
    EXPECT_EQ(sound->Ambience().clip, "");  // the crowd as an effect stays silent
    EXPECT_EQ(sound->Music().clip, "Music/Harbour/Harbour Intro");
    EXPECT_EQ(sound->Music2().clip, "Sfx/Crowd");  // the crowd under the music still plays

    sound->UnloadArenaMusic();
    EXPECT_EQ(sound->Music().clip, "");
    EXPECT_EQ(sound->Music2().clip, "");

    // The reverse setting: with effects on and music off, the crowd moves to the ambience source
    // and the music source stays empty.
    settingsManager->SetSfxEnabled(true);
    settingsManager->SetMusicEnabled(false);
    sound->PlayArenaMusic("arena-2");
    EXPECT_EQ(sound->Ambience().clip, "Sfx/Crowd");
    EXPECT_EQ(sound->Music().clip, "");

    // An unknown id falls back to the first arena, Dunes, and false selects the main loop here.
    // The path is built even though music is switched off at this point.
    EXPECT_EQ(sound->GetArenaMusicPath("unknown", false), "Music/Dunes/Dunes Main Loop");
    Engine::Resources::RemoveProvider(provider);
}

}  // namespace
