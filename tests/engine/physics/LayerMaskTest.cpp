/*
 * Checks the table that maps layer names to bit positions, and the masks built from it. The table
 * is shared by the whole process, so each test defines it first and doesn't depend on the order
 * the tests run in.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

using Engine::Physics::LayerMask;

namespace {

// A name's position in the list is its layer number, so reordering it breaks the numbers below.
const std::vector<std::string> kGameLayers = {"Default", "PlayerPawn", "KnockedPawn", "BallSensor", "Ball",
                                              "SuperBall", "GameBounds", "Obstacle", "OnlyAgainstDefault"};

}  // namespace

TEST(LayerMask, NamesMapToTheirSlotsAndMasksCombineThem) {
    LayerMask::DefineLayers(kGameLayers);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), 4);
    EXPECT_EQ(LayerMask::LayerToName(7), "Obstacle");
    // Slots 1 and 7 give 2 + 128 = 130.
    EXPECT_EQ(LayerMask::GetMask({"PlayerPawn", "Obstacle"}).value, (1u << 1) | (1u << 7));
    EXPECT_EQ(LayerMask::GetMask("PlayerPawn", "Obstacle"), LayerMask::GetMask({"PlayerPawn", "Obstacle"}));
    EXPECT_TRUE(LayerMask::GetMask({"Ball"}).Contains(4));
    EXPECT_FALSE(LayerMask::GetMask({"Ball"}).Contains(5));
}

TEST(LayerMask, UnknownNameIsAnErrorNamingIt) {
    LayerMask::DefineLayers(kGameLayers);
    try {
        LayerMask::GetMask({"Ball", "Wall"});
        // Without this the test would pass if nothing were thrown.
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Wall"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LayerMask::NameToLayer(""), std::invalid_argument);
    EXPECT_EQ(LayerMask::FindLayer("Wall"), -1);
    // The -1 of a failed look-up never becomes a mask bit.
    EXPECT_THROW(LayerMask::FromLayer(LayerMask::FindLayer("Wall")), std::out_of_range);
    // A mask has bits 0 to 31, so 32 is the first layer past the end.
    EXPECT_THROW(LayerMask::FromLayer(32), std::out_of_range);
}

TEST(LayerMask, BadTablesAreRejectedAndLeaveTheOldOne) {
    LayerMask::DefineLayers(kGameLayers);
    EXPECT_THROW(LayerMask::DefineLayers({"Default", "Ball", "Ball"}), std::invalid_argument);
    EXPECT_THROW(LayerMask::DefineLayers(std::vector<std::string>(33, "")), std::invalid_argument);
    // Still resolves, so neither rejected table replaced the first.
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 7);
}
