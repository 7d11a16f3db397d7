// The audio layer heard through SDL's disk driver: clips and players reach
// the output, mute silences it, players keep their channels under a crowd of
// one-shots, and with no device (or in batch mode) every call is a silent
// no-op that keeps its state.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/kernel/Application.h"
#include "tests/engine/audio/DiskAudio.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Audio::AudioClip;
using Engine::Audio::AudioSource;
using Engine::Audio::AudioSystem;

void Listen(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class AudioSystemTest : public ::testing::Test {
protected:
    void StartApp(bool batchmode) {
        Engine::ApplicationSettings settings;
        settings.batchmode = batchmode;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
    }
    void TearDown() override {
        AudioSystem::SetMuted(false);
        AudioSystem::SetMasterVolume(1.0f);
        app.reset();  // closes the device
    }
    std::shared_ptr<AudioClip> Tone(const char* name, double seconds) {
        const auto file = clips / (std::string(name) + ".wav");
        TestSupport::WriteToneWav(file, 440.0, seconds);
        return AudioClip::FromFile(file);
    }

    TestSupport::TempFolder clips;
    std::unique_ptr<Engine::Application> app;
};

TEST_F(AudioSystemTest, AOneShotIsHeardAndMuteOrZeroVolumeSilencesIt) {
    const struct {
        const char* name;
        bool muted;
        float volume;
        bool heard;
    } cases[] = {
        {"plain", false, 1.0f, true}, {"muted", true, 1.0f, false}, {"zero volume", false, 0.0f, false}};
    for (const auto& c : cases) {
        TestSupport::DiskAudio disk;
        StartApp(false);
        ASSERT_TRUE(AudioSystem::Open()) << AudioSystem::LastError();
        AudioSystem::SetMuted(c.muted);
        AudioSystem::SetMasterVolume(c.volume);
        // The caller lets go of the clip at once; it must still play to its end.
        EXPECT_GE(AudioSystem::PlayOneShot(Tone("beep", 0.2), 1.0f), 0) << c.name;
        Listen(0.3);
        app.reset();
        EXPECT_FALSE(AudioSystem::IsOpen());
        const auto levels = disk.Output();
        ASSERT_GT(levels.samples, 0u) << c.name;
        if (c.heard)
            EXPECT_GT(levels.peak, 0.3) << c.name;
        else
            EXPECT_EQ(levels.peak, 0.0) << c.name;
        AudioSystem::SetMuted(false);
        AudioSystem::SetMasterVolume(1.0f);
    }
}

TEST_F(AudioSystemTest, APlayerLoopsPausesAndKeepsItsChannelUnderManyOneShots) {
    TestSupport::DiskAudio disk;
    StartApp(false);
    ASSERT_TRUE(AudioSystem::Open()) << AudioSystem::LastError();
    AudioSource music;
    music.clip = Tone("loop", 0.1);
    music.loop = true;
    music.Play();
    const auto shot = Tone("shot", 0.5);
    for (int i = 0; i < AudioSystem::INITIAL_MIXER_CHANNELS + 4; ++i)
        EXPECT_GE(AudioSystem::PlayOneShot(shot, 0.2f), 0) << "one-shot " << i;
    EXPECT_EQ(AudioSystem::PlayingOneShots(), AudioSystem::INITIAL_MIXER_CHANNELS + 4);

    Listen(0.3);  // longer than the clip: only a loop is still playing now
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop(0.05);  // fading out counts as stopped at once
    EXPECT_FALSE(music.IsPlaying());

    AudioSource once;
    once.clip = Tone("once", 0.05);
    once.Play();
    EXPECT_TRUE(once.IsPlaying());
    Listen(0.2);
    EXPECT_FALSE(once.IsPlaying());  // a clip played once ends by itself
    once.Pause();                    // pausing an ended clip holds nothing
    EXPECT_FALSE(once.IsPaused());
}

TEST_F(AudioSystemTest, WithoutADeviceEverythingIsASilentNoOpThatKeepsItsState) {
    TestSupport::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    StartApp(false);
    EXPECT_FALSE(AudioSystem::Open());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioSystem::LastError().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No audio device"), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    const auto clip = Tone("silent", 0.05);
    EXPECT_EQ(AudioSystem::PlayOneShot(clip, 1.0f), -1);
    EXPECT_EQ(clip->Chunk(), nullptr);
    AudioSource player;
    player.clip = clip;
    player.Play();
    EXPECT_TRUE(player.IsPlaying());  // nothing ends a clip without a device
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    player.UnPause();
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());

    app.reset();
    StartApp(true);
    EXPECT_FALSE(AudioSystem::Open());  // batch mode opens nothing and says nothing
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No audio device"), 1u);
}

TEST_F(AudioSystemTest, AFileThatIsNoSoundStaysSilentAndEndsAtOnce) {
    TestSupport::DiskAudio disk;
    TestSupport::LogCapture log;
    StartApp(false);
    ASSERT_TRUE(AudioSystem::Open());
    { std::ofstream(clips / "broken.wav") << "not a sound"; }
    const auto broken = AudioClip::FromFile(clips / "broken.wav");
    ASSERT_TRUE(broken);
    EXPECT_EQ(AudioSystem::PlayOneShot(broken, 1.0f), -1);
    AudioSource player;
    player.clip = broken;
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "does not decode"), 1u);
    EXPECT_EQ(AudioClip::FromFile(clips / "missing.wav"), nullptr);
}

}  // namespace
