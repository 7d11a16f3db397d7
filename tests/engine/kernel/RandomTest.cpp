/*
 * Checks that a seed replays the same random sequence, that range and unit-shape draws stay in
 * bounds, and that a stopped stopwatch holds its reading. The generator's state is shared, so both
 * random tests call InitState before drawing and don't depend on earlier tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "engine/base/Stopwatch.h"

using namespace Engine;

namespace {

TEST(RandomTest, ASeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(-3.0f, 3.0f));
            out.push_back(static_cast<float>(Random::Range(0, 10)));
            out.push_back(Random::insideUnitSphere().x);
        }
        return out;
    };
    Random::InitState(2023);
    auto first = draw();
    Random::InitState(2023);
    EXPECT_EQ(draw(), first);
    Random::InitState(2024);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesStayInBounds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);  // max is exclusive
        seen.insert(n);
        const float f = Random::Range(1.0f, -1.0f);  // either order
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const glm::vec3 p = Random::insideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
        const glm::vec2 q = Random::insideUnitCircle();
        ASSERT_LE(q.x * q.x + q.y * q.y, 1.0f);
    }
    // The five are -2, -1, 0, 1 and 2; with 5000 draws, an even spread practically can't miss one.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed int range gives back its first argument, whereas the float overload
    // takes its bounds in either order.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(StopwatchTest, KeepsItsReadingWhileStopped) {
    Stopwatch s;
    EXPECT_EQ(s.ElapsedMilliseconds(), 0);
    s.Start();
    s.Stop();
    const double stopped = s.ElapsedMillisecondsPrecise();
    EXPECT_EQ(s.ElapsedMillisecondsPrecise(), stopped);
    s.Reset();
    EXPECT_EQ(s.ElapsedMillisecondsPrecise(), 0.0);
    static_assert(std::is_same_v<decltype(s.ElapsedMilliseconds()), std::int64_t>);
}

}  // namespace
