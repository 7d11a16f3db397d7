// The sound service's rules, heard through the disk driver where hearing is
// the point: effects follow the effects setting, music the music setting,
// everything the master volume; an arena plays its intro and then its loop,
// and music paused during the intro does not bring the loop in.
#include <string>
#include <vector>

#include "tests/app/sound/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using TARN::Audio::SoundManager;

class SoundManagerTest : public SoundFixture {
protected:
    std::string ClipOf(Engine::Audio::AudioSource& player) const {
        return player.clip ? player.clip->Name() : "";
    }
};

TEST_F(SoundManagerTest, EffectsAreHeardOnlyWhenSetOnAndNotMuted) {
    const struct {
        const char* name;
        bool sfx;
        float settingsVolume;
        bool muteAll;
        std::string clip;
        bool heard;
    } cases[] = {
        {"effects on", true, 1.0f, false, "Sounds/Whistle", true},
        {"effects off", false, 1.0f, false, "Sounds/Whistle", false},
        {"no clip", true, 1.0f, false, "", false},
        {"muted by the match", true, 1.0f, true, "Sounds/Whistle", false},
        {"master volume 0 in the settings", true, 0.0f, false, "Sounds/Whistle", false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        ASSERT_TRUE(Engine::Audio::AudioSystem::IsOpen()) << Engine::Audio::AudioSystem::LastError();
        settingsManager->SetSfxEnabled(c.sfx);
        settingsManager->SetVolume(c.settingsVolume);
        if (c.muteAll) sound->MuteAll();
        sound->PlayOnce(c.clip, 1.0f);
        EXPECT_EQ(sound->RecentOneShots().size(), c.sfx && !c.clip.empty() ? 1u : 0u) << c.name;
        RunFor(0.2);
        const auto levels = Heard();
        ASSERT_GT(levels.samples, 0u) << c.name;
        if (c.heard)
            EXPECT_GT(levels.peak, 0.3) << c.name;
        else
            EXPECT_EQ(levels.peak, 0.0) << c.name;
    }
}

TEST_F(SoundManagerTest, AGoalPlaysTheWhistleThenTheGoalSound) {
    sound->PlayGoal();
    ASSERT_EQ(sound->RecentOneShots().size(), 2u);
    EXPECT_EQ(sound->RecentOneShots()[0].clip, "Sounds/Whistle");
    EXPECT_EQ(sound->RecentOneShots()[1].clip, "Sounds/Crowd");
}

TEST_F(SoundManagerTest, TheArenaSoundscapeFollowsTheSettings) {
    const struct {
        const char* name;
        bool sfx, music;
        std::string ambience, music1, music2;
        bool clipsLoaded;
    } cases[] = {
        // The crowd as an effect stays silent, the crowd under the music still plays.
        {"effects off", false, true, "", "Music/Harbour/Harbour Intro", "Sounds/Crowd", true},
        {"music off", true, false, "Sounds/Crowd", "", "", false},
        {"both on", true, true, "Sounds/Crowd", "Music/Harbour/Harbour Intro", "Sounds/Crowd", true},
    };
    for (const auto& c : cases) {
        settingsManager->SetSfxEnabled(c.sfx);
        settingsManager->SetMusicEnabled(c.music);
        sound->PlayArenaMusic("arena-2");
        EXPECT_EQ(ClipOf(sound->Ambience()), c.ambience) << c.name;
        EXPECT_EQ(ClipOf(sound->Music()), c.music1) << c.name;
        EXPECT_EQ(ClipOf(sound->Music2()), c.music2) << c.name;
        EXPECT_EQ(sound->ArenaIntro() != nullptr, c.clipsLoaded) << c.name;
        EXPECT_EQ(sound->ArenaMusic() != nullptr, c.clipsLoaded) << c.name;

        sound->UnloadArenaMusic();
        EXPECT_EQ(sound->ArenaIntro(), nullptr) << c.name;
        EXPECT_EQ(sound->ArenaMusic(), nullptr) << c.name;
        EXPECT_EQ(ClipOf(sound->Music()), "") << c.name;
        EXPECT_EQ(ClipOf(sound->Music2()), "") << c.name;
        EXPECT_EQ(ClipOf(sound->Ambience()), "") << c.name;
        EXPECT_FALSE(sound->SequenceRunning()) << c.name;
    }
}

TEST_F(SoundManagerTest, AnUnknownArenaPlaysTheFirstArenasMusicWithAWarning) {
    TestSupport::LogCapture log;
    sound->PlayArenaMusic("no-such-arena");
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Dunes/Dunes Intro");
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "Couldn't find arena item for id:no-such-arena. Returning default"),
              2u);  // once for the intro, once for the loop
}

TEST_F(SoundManagerTest, TheArenaIntroIsFollowedByItsLoopAndThenReleased) {
    sound->PlayArenaMusic("arena-1");
    EXPECT_FALSE(sound->Music().loop);
    RunFor(INTRO_SECONDS + 0.25);
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Dunes/Dunes Main Loop");
    EXPECT_TRUE(sound->Music().loop);
    EXPECT_TRUE(sound->Music().IsPlaying());
    EXPECT_EQ(sound->ArenaIntro(), nullptr);  // the intro is released once it has played
    EXPECT_NE(sound->ArenaMusic(), nullptr);
    EXPECT_GT(Heard().peak, 0.3);
}

TEST_F(SoundManagerTest, MusicPausedDuringTheIntroDoesNotStartItsLoop) {
    sound->PlayArenaMusic("arena-1");
    settingsManager->SetMusicEnabled(false);  // pauses both music players
    EXPECT_TRUE(sound->Music().IsPaused());
    EXPECT_TRUE(sound->Music2().IsPaused());
    RunFor(INTRO_SECONDS + 0.25);
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Dunes/Dunes Intro");
    EXPECT_TRUE(sound->Music().IsPaused());

    settingsManager->SetMusicEnabled(true);  // the intro goes on, then the loop follows
    EXPECT_TRUE(sound->Music().IsPlaying());
    RunFor(INTRO_SECONDS + 0.25);
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Dunes/Dunes Main Loop");
}

TEST_F(SoundManagerTest, TheMenuThemeRestartsFromItsIntroAndStopMusicEndsIt) {
    sound->PlayMusic_MainMenu();
    RunFor(INTRO_SECONDS + 0.25);
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Menu Loop");

    // Music off and on again in the settings screen: the screen asks for
    // the menu theme, which starts over from its intro.
    settingsManager->SetMusicEnabled(false);
    settingsManager->SetMusicEnabled(true);
    sound->PlayMusic_MainMenu();
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Menu Intro");

    sound->StopMusic();  // a stopped intro is not followed by its loop
    RunFor(INTRO_SECONDS + 0.25);
    EXPECT_FALSE(sound->Music().IsPlaying());
    EXPECT_EQ(ClipOf(sound->Music()), "Music/Menu Intro");

    settingsManager->SetMusicEnabled(false);
    sound->PlayMusic_MainMenu();  // music off: nothing starts
    EXPECT_FALSE(sound->Music().IsPlaying());
    EXPECT_FALSE(sound->SequenceRunning());
}

}  // namespace
