// The rules start-up decides by: the A/B bucket of a player id, which
// remote documents count, and which environments start the developer console.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/startup/InitializationManager.h"

namespace {

using TARN::Startup::InitializationManager;

// The four bytes form a signed 32-bit number, lowest byte first, and the bucket is its absolute
// value modulo 100. For 151e56ac that is 0xac561e15, or -1403642347, which gives 47. Reading it as
// unsigned would give 2891324949 and bucket 49.
TEST(ABBucket, IsTheDigestsFirstFourBytesLittleEndianMagnitudeModulo100) {
    // Worked out independently (Python hashlib) for these ids.
    const struct {
        std::string id;
        int bucket;
    } cases[] = {
        {"player-1", 47},                               // 151e56ac: negative, magnitude 1403642347
        {"3f2b1c9e-8d4a-4e6b-9a7c-1d2e3f4a5b6c", 92},  // 845c44f2
        {"", 95},                                       // e3b0c442: positive
        {"VurAvur", 41},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InitializationManager::GetABVariantInt(c.id), c.bucket) << c.id;
        // A second call with the same id must give the same bucket, so a player does not change
        // groups between calls.
        EXPECT_EQ(InitializationManager::GetABVariantInt(c.id), c.bucket) << "stable: " << c.id;
    }
    // The most negative value has no signed magnitude: 2147483648 % 100.
    const std::uint8_t minimum[4] = {0x00, 0x00, 0x00, 0x80};
    // Negating this value overflows a 32-bit int, so the magnitude needs a wider or unsigned type.
    EXPECT_EQ(InitializationManager::BucketFromDigestStart(minimum), 48);
    const std::uint8_t minusOne[4] = {0xff, 0xff, 0xff, 0xff};
    // These bytes are -1, so the bucket is 1; an unsigned reading, 4294967295, would give 95.
    EXPECT_EQ(InitializationManager::BucketFromDigestStart(minusOne), 1);
}

// Only the shape is judged: a negative split passes and extra keys are ignored. All the documents
// are well-formed JSON, so parse does not throw and each refusal comes from IsValidConfig,
// including for arrays where an object is expected.
TEST(RemoteConfig, OnlyAnIntegerSplitInsideConfigsSettingsCounts) {
    const struct {
        const char* document;
        bool valid;
    } cases[] = {
        {R"({"configs": {"settings": {"force-signup-split": 30}}})", true},
        {R"({"configs": {"settings": {"force-signup-split": -5, "other": "x"}}})", true},
        {R"({"configs": {"settings": {"force-signup-split": "30"}}})", false},
        {R"({"configs": {"settings": {"force-signup-split": 30.5}}})", false},
        {R"({"configs": {"settings": {}}})", false},
        {R"({"configs": {"settings": [30]}})", false},
        {R"({"configs": []})", false},
        {R"({"settings": {"force-signup-split": 30}})", false},
        {R"([1, 2])", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitializationManager::IsValidConfig(nlohmann::json::parse(c.document)), c.valid) << c.document;
}

TEST(DeveloperConsole, StartsOutsideProductionAndStaging) {
    // Case does not matter, and an empty name gets no console either.
    for (const char* name : {"prod", "Prod", "PROD", "staging", "Staging", ""})
        EXPECT_FALSE(InitializationManager::WantsDeveloperConsole(name)) << name;
    for (const char* name : {"dev", "DEV", "qa"}) EXPECT_TRUE(InitializationManager::WantsDeveloperConsole(name)) << name;
}

}  // namespace
