/*
 * Checks how the sensor turns written observation vectors into one stacked buffer. Each push runs
 * a whole begin, add, end cycle, and the tests then compare copies of the stacked and latest
 * values with literal floats. One test follows the stack as it fills and is reset; the other feeds
 * input of the wrong length or with non-finite values and counts the warnings logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ml/agents/VectorSensor.h"
#include "tests/engine/ml/agents/AgentFixture.h"

namespace {

using Engine::ML::VectorSensor;

std::vector<float> Stacked(const VectorSensor& s) {
    return {s.Stacked().begin(), s.Stacked().end()};
}

void Push(VectorSensor& s, std::vector<float> values) {
    s.BeginCollection();
    s.AddObservation(std::span<const float>(values));
    s.EndCollection();
}

TEST(VectorSensor, StacksOldestFirstFromZeros) {
    VectorSensor sensor(2, 3);
    EXPECT_EQ(Stacked(sensor), std::vector<float>(6, 0.0f));
    Push(sensor, {1, 2});
    EXPECT_EQ(Stacked(sensor), (std::vector<float>{0, 0, 0, 0, 1, 2}));
    Push(sensor, {3, 4});
    Push(sensor, {5, 6});
    Push(sensor, {7, 8});
    // Four vectors went into three slots, so the oldest, {1, 2}, has dropped out.
    EXPECT_EQ(Stacked(sensor), (std::vector<float>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(std::vector<float>(sensor.Latest().begin(), sensor.Latest().end()), (std::vector<float>{7, 8}));
    sensor.Reset();
    EXPECT_EQ(Stacked(sensor), std::vector<float>(6, 0.0f));
}

TEST(VectorSensor, FitsEachVectorToTheObservationSize) {
    struct Case {
        const char* name;
        std::vector<float> written;
        std::vector<float> latest;
        // Total over both pushes of a case, so 1 also proves that the second push stayed silent.
        int warnings;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"exact", {1, 2, 3}, {1, 2, 3}, 0},
        {"nothing written is padded quietly", {}, {0, 0, 0}, 0},
        {"short is padded", {1}, {1, 0, 0}, 1},
        {"long is cut", {1, 2, 3, 4}, {1, 2, 3}, 1},
        {"not finite becomes 0", {nan, 2, -inf}, {0, 2, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentTests::LogRecorder log;
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // A new sensor per case starts with no warning given; a shared one could keep quiet in
        // later cases.
        VectorSensor sensor(3, 1, "probe");
        Push(sensor, c.written);
        Push(sensor, c.written);  // the second time warns no more
        EXPECT_EQ(std::vector<float>(sensor.Latest().begin(), sensor.Latest().end()), c.latest);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "probe"), c.warnings);
    }
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
}

}  // namespace
