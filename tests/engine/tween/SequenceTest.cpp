// Sequences: placement on one time line, start values read in time order,
// completion order, and kills that reach every tween inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::Tweens::LocalMove;
using Engine::Tweens::Scale;

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> log;
    // Makes a callback that logs a name. It holds its own copy of the name but points at the
    // fixture, whose log outlives the application dropped in TearDown.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndInsertPlaceTweensOnOneTimeLine) {
    Engine::Transform* t = NewTransform();
    auto out = LocalMove(t, {10, 0, 0}, 0.1);
    out->SetEase(Ease::Linear).OnComplete(Note("out"));
    auto grow = Scale(t, 2.0f, 0.1);
    grow->SetEase(Ease::Linear).OnComplete(Note("grow"));
    // Starts after the gap from wherever `out` left the transform.
    auto back = LocalMove(t, {0, 0, 0}, 0.1);
    back->SetEase(Ease::Linear).OnComplete(Note("back"));
    float flashAlpha = 1.0f;
    auto flash = Engine::Tweens::Value(nullptr, 1.0f, 0.0f, 0.04, [&](float a) { flashAlpha = a; });
    flash->OnComplete(Note("flash"));

    auto sequence = Engine::Tweens::NewSequence();
    // Places out and grow at 0 to 0.1, a gap up to 0.15, back at 0.15 to 0.25 and flash at 0.15 to
    // 0.19. Insert uses an absolute time and flash ends before back, so the length stays 0.25.
    sequence->Append(out).Join(grow).AppendInterval(0.05).Append(back).Insert(0.15, flash);
    sequence->OnComplete(Note("sequence"));
    EXPECT_NEAR(sequence->Length(), 0.25, 1e-9);

    Frames(3);  // 0.06
    // 0.06 of 0.1 s is 60 percent: x is 6 of 10, and the scale is 1 + 0.6.
    EXPECT_NEAR(t->GetLocalPosition().x, 6.0f, 1e-3f);
    EXPECT_NEAR(t->GetLocalScale().x, 1.6f, 1e-3f);
    Frames(3);  // 0.12: in the gap
    EXPECT_EQ(t->GetLocalPosition().x, 10.0f);
    EXPECT_EQ(t->GetLocalScale().x, 2.0f);
    EXPECT_EQ(flashAlpha, 1.0f);
    Frames(3);  // 0.18: back has run 0.03 of its 0.1 s from x = 10
    EXPECT_NEAR(t->GetLocalPosition().x, 7.0f, 1e-3f);
    // The flash, inserted at 0.15 for 0.04 s with the default ease, is 3/4 through.
    EXPECT_NEAR(flashAlpha, 1.0f - Engine::Evaluate(Engine::kDefaultEase, 0.75f), 1e-3f);
    Frames(5);  // 0.28
    EXPECT_EQ(t->GetLocalPosition().x, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
    // out and grow end at the same time and report in the order they were added. flash ends at
    // 0.19, before back at 0.25, and the sequence reports last.
    EXPECT_EQ(log, (std::vector<std::string>{"out", "grow", "flash", "back", "sequence"}));
}

TEST_F(SequenceTest, KillingASequenceEndsEveryTweenInItWithoutCompletions) {
    Engine::Transform* t = NewTransform();
    auto move = LocalMove(t, {10, 0, 0}, 0.2);
    move->OnComplete(Note("move"));
    auto scale = Scale(t, 2.0f, 0.2);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(move).Append(scale);
    sequence->OnComplete(Note("sequence"));
    // At 0.06 s the move is under way and the scale, due at 0.2, has not begun, so the kill meets
    // one tween of each kind.
    Frames(3);
    const glm::vec3 where = t->GetLocalPosition();
    sequence->Kill();
    // 0.6 s is longer than the whole 0.4 s sequence, so a tween that survived the kill would show
    // up.
    Frames(30);
    EXPECT_EQ(t->GetLocalPosition(), where);
    EXPECT_EQ(t->GetLocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(move->IsDone() && scale->IsDone());
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryTweenToItsEndInOrder) {
    Engine::Transform* t = NewTransform();
    auto sequence = Engine::Tweens::NewSequence();
    auto first = LocalMove(t, {4, 0, 0}, 0.5);
    first->OnComplete(Note("first"));
    auto second = Scale(t, 3.0f, 0.5);
    second->OnComplete(Note("second"));
    sequence->Append(first).Append(second).OnComplete(Note("sequence"));
    // No frame has run yet, so the second tween has to be started and finished inside this call,
    // after the first.
    sequence->Complete();
    EXPECT_EQ(t->GetLocalPosition().x, 4.0f);
    EXPECT_EQ(t->GetLocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "sequence"}));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstFrame) {
    auto sequence = Engine::Tweens::NewSequence();
    // With a length of zero, one frame is enough to reach the end, but the sequence still needs
    // that frame.
    Frames(1);
    EXPECT_TRUE(sequence->IsComplete());
    sequence->Kill();  // harmless on an ended tween
}

}  // namespace
