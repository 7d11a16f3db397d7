// The kept result of a pure function: reused only for the same argument bit
// for bit, worked out anew for any other (-0 against 0 included).
#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec2.hpp>

#include "match/players/LastResult.h"

namespace {

TEST(LastResult, ReusesOnlyTheSameBits) {
    int calls = 0;
    const auto angle = [&calls](const glm::vec2& v) {
        ++calls;
        return std::atan2(v.x, v.y);
    };
    TARN::Player::LastResult<glm::vec2, float> last;
    const struct {
        glm::vec2 argument;
        int callsAfter;  // 1 more when worked out anew
    } steps[] = {
        {{0.0f, -1.0f}, 1},   // the first call always works it out
        {{0.0f, -1.0f}, 1},   // the same bits: kept
        {{-0.0f, -1.0f}, 2},  // equal by ==, yet atan2 gives -pi, not pi
        {{-0.0f, -1.0f}, 2},
        {{1.0f, 0.0f}, 3},
        {{0.0f, -1.0f}, 4},   // only the last argument is kept
    };
    for (const auto& s : steps) {
        EXPECT_EQ(last.Of(s.argument, angle), std::atan2(s.argument.x, s.argument.y));
        EXPECT_EQ(calls, s.callsAfter);
    }
}

}  // namespace
