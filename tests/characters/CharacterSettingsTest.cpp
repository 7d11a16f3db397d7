/*
 * Loads character settings through the resource system and compares them with expected values. One
 * test holds the packaged asset against a newly constructed object, the other reads a derived
 * settings type from JSON that mixes base and derived fields.
 */
#include "characters/settings/IKCharacterSettings.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {
namespace {

using Corvane::Settings::CharacterSettings;

class CharacterSettingsTest : public CharacterScene {};

// The packaged default asset holds the defaults of a new asset, field for field.
TEST_F(CharacterSettingsTest, PackagedDefaultAssetMatchesANewOne) {
    auto* packaged = Engine::Resources::Load<CharacterSettings>("Characters/CharacterSettings");
    ASSERT_NE(packaged, nullptr);
    const CharacterSettings fresh;
    // Comparing the serialised forms covers the fields without naming them, so a default changed
    // in code has to be changed in the packaged asset too.
    EXPECT_EQ(Engine::ToJson(*packaged), Engine::ToJson(fresh));
    EXPECT_EQ(packaged->runKey, Corvane::Settings::KeyCode::RightShift);
    EXPECT_EQ(packaged->crouchKey, Corvane::Settings::KeyCode::Return);
}

TEST_F(CharacterSettingsTest, IKSettingsReadTheirOwnAndTheBaseFields) {
    // Covers the conversions as well: the integer 9 becomes a float, enums are read by name, and
    // the bare number 6 lands in the layers' value.
    SetResource("Test/IK", Json{{"type", "IKCharacterSettings"},
                                {"fields",
                                 {{"movementSpeed", 3.5},
                                  {"jumpPower", 9},
                                  {"wallRunLayers", 6},
                                  {"lateralMoveMode", "Strafe"},
                                  {"jumpKey", "Keypad0"}}}});
    auto* ik = Engine::Resources::Load<Corvane::Settings::IKCharacterSettings>("Test/IK");
    ASSERT_NE(ik, nullptr);
    EXPECT_FLOAT_EQ(ik->movementSpeed, 3.5f);
    EXPECT_FLOAT_EQ(ik->jumpPower, 9.0f);
    EXPECT_EQ(ik->wallRunLayers.value, 6u);
    EXPECT_EQ(ik->lateralMoveMode, Corvane::Settings::LateralMoveType::Strafe);
    EXPECT_EQ(ik->jumpKey, Corvane::Settings::KeyCode::Keypad0);
    // Absent from the JSON above, so it keeps its default.
    EXPECT_FLOAT_EQ(ik->crouchCapsuleScaleMlp, 0.6f);
}

}  // namespace
}  // namespace CharacterTests
