// The effect-player pool: five idle players to start, one more made when
// all are busy, finished players going back one per update, and a full
// stop returning them all.
#include "app/sound/SFXAudioSourcePool.h"
#include "tests/app/sound/SoundFixture.h"

namespace {

using TARN::Audio::SFXAudioSourcePool;

TEST_F(SoundFixture, ThePoolLendsPlayersAndTakesBackThoseThatFinished) {
    SFXAudioSourcePool pool;
    pool.Initialize();
    EXPECT_EQ(pool.IdleCount(), 5u);
    const auto shortClip = Engine::Audio::AudioClip::Load("Music/Menu Intro");  // 0.15 s
    const auto longClip = Engine::Audio::AudioClip::Load("Sounds/Crowd");       // 0.5 s
    for (int i = 0; i < 5; ++i) pool.PlayClipAtPoint(shortClip, 0.5f);
    auto* last = pool.PlayClipAtPoint(longClip, 0.5f);  // none idle: one more is made
    EXPECT_EQ(pool.PlayingCount(), 6u);
    EXPECT_EQ(pool.IdleCount(), 0u);

    RunFor(0.3);  // the short ones have ended, the long one plays on
    pool.UpdateQueues();
    EXPECT_EQ(pool.PlayingCount(), 5u);  // one per call
    for (int i = 0; i < 10; ++i) pool.UpdateQueues();
    EXPECT_EQ(pool.PlayingCount(), 1u);
    EXPECT_TRUE(last->IsPlaying());

    pool.StopAndClearAll();
    EXPECT_EQ(pool.PlayingCount(), 0u);
    EXPECT_EQ(pool.IdleCount(), 6u);
    EXPECT_FALSE(last->IsPlaying());
    EXPECT_EQ(last->clip, nullptr);
    EXPECT_FLOAT_EQ(last->Volume(), 1.0f);
}

}  // namespace
