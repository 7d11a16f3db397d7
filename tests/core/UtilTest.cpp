/*
 * Pins down the exact results of the shared helpers for numbers, strings, URLs and JSON. Fixed
 * inputs with fixed answers state rules such as half-to-even rounding or percent-encoding, while
 * the random helpers are held to bounds, an alphabet or a repeated seed. The JSON part goes
 * through real files in a temporary directory, using a small record type that describes its own
 * fields.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/util/JsonHelper.h"
#include "core/util/MathUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/URLHelper.h"

using QEL::Core::Util::MathUtil;
using QEL::Core::Util::StringUtil;

TEST(MathUtil, IntegerRangesIncludeBothEnds) {
    EXPECT_EQ(MathUtil::GetRandomNumber(3, 3), 3);
    std::set<int> seen;
    // With even draws, 200 tries miss one of the two values with a chance of about 2 to the power
    // of -199, so the set comparison is stable in practice.
    for (int i = 0; i < 200; ++i) seen.insert(MathUtil::GetRandomNumber(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    // The widest range must neither overflow nor leave it.
    for (int i = 0; i < 100; ++i) {
        int v = MathUtil::GetRandomNumber(INT_MAX - 1, INT_MAX);
        // An int cannot exceed INT_MAX, so only the lower bound needs a check; a range computation
        // that wrapped would show up as a value far below it.
        EXPECT_GE(v, INT_MAX - 1);
    }
    for (int i = 0; i < 1000; ++i) {
        // The float range excludes its upper end, unlike the int one. These limits are
        // neighbouring floats, so 1.0f is the only legal result, and an interpolation that rounds
        // up would hit the limit and fail.
        float f = MathUtil::GetRandomNumber(1.0f, 1.0000001f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 1.0000001f);
    }
}

TEST(MathUtil, ASeedRepeatsTheSameDraws) {
    auto draw = [] {
        MathUtil::SetRandomSeed(2023);
        std::vector<float> values;
        // Int and float draws are mixed in one sequence because the one seed must govern both
        // overloads. Values up to 1000 convert to float exactly, so comparing the vectors with
        // equality is sound.
        for (int i = 0; i < 20; ++i) values.push_back(static_cast<float>(MathUtil::GetRandomNumber(0, 1000)));
        for (int i = 0; i < 5; ++i) values.push_back(MathUtil::GetRandomNumber(-1.0f, 1.0f));
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(MathUtil, RoundingAndRanges) {
    double a = 2.5, b = 3.5, c = 1.25;
    float d = 1.25f;
    // RoundToDecimal changes its argument in place. Ties go to the even digit: 2.5 becomes 2, 3.5
    // becomes 4, and 1.25, which binary stores exactly, becomes 1.2 at one decimal.
    MathUtil::RoundToDecimal(a, 0);
    MathUtil::RoundToDecimal(b, 0);
    MathUtil::RoundToDecimal(c, 1);
    MathUtil::RoundToDecimal(d, 1);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 4.0);
    EXPECT_DOUBLE_EQ(c, 1.2);
    EXPECT_FLOAT_EQ(d, 1.2f);
    glm::vec2 v(0.5f, 1.5f);
    EXPECT_EQ(MathUtil::RoundToInteger(v), glm::vec2(0.0f, 2.0f));
    // The tolerance is inclusive: a difference of exactly 0.5 still counts as equal.
    EXPECT_TRUE(MathUtil::CheckEquality(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(MathUtil::CheckEquality(glm::vec3(0, 0, 0), glm::vec3(0, 0, 0.6f), 0.5f));
    EXPECT_FLOAT_EQ(MathUtil::ConvertValueRange(5, 0, 10, 0, 100), 50.0f);
    // Values outside the source range are extrapolated, not clamped: 20 / 10 * 100 gives 200.
    EXPECT_FLOAT_EQ(MathUtil::ConvertValueRange(20, 0, 10, 0, 100), 200.0f);
    EXPECT_EQ(MathUtil::Clamp(glm::vec3(-2, 0.5f, 9), 0, 1), glm::vec3(0, 0.5f, 1));
}

TEST(StringUtil, TrimStringCases) {
    struct Case {
        const char *value, *prefix, *suffix, *want;
    };
    // The prefix cut ends at its first occurrence and the suffix cut starts at its last: "a.b.a.b"
    // loses the leading "a." and the final ".b", leaving "b.a". A marker that is absent cuts
    // nothing, and the other one still applies.
    const Case cases[] = {
        {"Assets/Models/a.onnx", "Assets/", ".onnx", "Models/a"},
        {"Assets/Models/a.onnx", "Missing/", ".onnx", "Assets/Models/a"},
        {"Assets/Models/a.onnx", "Assets/", "", "Models/a.onnx"},
        {"Assets/Models/a.onnx", "Q", "Z", "Assets/Models/a.onnx"},
        {"a.b.a.b", "a.", ".b", "b.a"},
        {"xsuffix-prefix-y", "prefix", "suffix", ""},  // suffix before the prefix: nothing left
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::TrimString(c.value, c.prefix, c.suffix), c.want) << c.value;
}

TEST(StringUtil, CharactersRandomTextsAndDumps) {
    EXPECT_TRUE(StringUtil::IsAlphaNumericWithSpaces(U'a'));
    EXPECT_TRUE(StringUtil::IsAlphaNumericWithSpaces(U' '));
    EXPECT_FALSE(StringUtil::IsAlphaNumericWithSpaces(U'_'));
    EXPECT_FALSE(StringUtil::IsAlphaNumericWithSpaces(U'é'));
    EXPECT_EQ(StringUtil::RandomString(0), "");
    const std::string r = StringUtil::RandomString(8);
    EXPECT_EQ(r.size(), 8u);
    EXPECT_EQ(r.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_EQ(StringUtil::DictionaryToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "[Dictionary] - [ a: 1 ], [ b: 2 ]");
    EXPECT_EQ(StringUtil::ToString({"a", "", "b"}), "a, b");
}

TEST(URLHelper, QueryStringsAreEncodedAndJoined) {
    EXPECT_EQ(URLHelper::BuildURLParameters("https://h/api", {{"username", "Al"}}), "https://h/api?username=Al");
    EXPECT_EQ(URLHelper::BuildURLParameters("u", {}), "u?");
    // The separators inside a value must be escaped, or "a b&c=d" would read as two parameters.
    // The pairs keep the order given: q stays ahead of maxLimit, so they are not sorted by key.
    EXPECT_EQ(URLHelper::BuildURLParameters("u", {{"q", "a b&c=d"}, {"maxLimit", "10"}}), "u?q=a%20b%26c%3Dd&maxLimit=10");
    EXPECT_EQ(URLHelper::BuildURLParameters("u", {{"name", "é~"}}), "u?name=%C3%A9~");
    EXPECT_EQ(URLHelper::BuildParameterArray({"a", "b", "c"}), "a,b,c");
}

namespace {
struct Tuning {
    // The defaults differ from the values in the test's JSON, so a field that was not loaded would
    // be noticed. The list must also be replaced rather than appended to: [2, 3], not [1, 2, 3].
    float speed = 3.0f;
    std::vector<int> levels{1};
    static void DescribeFields(auto& t) { t.Field("speed", &Tuning::speed).Field("levels", &Tuning::levels); }
};
}  // namespace

TEST(JsonHelper, LoadsRecordsAndNamesTheTypeWhenTheFileIsMissing) {
    CoreTests::TempDir dir;
    const std::string file = dir.Write("t.json", R"({"speed": 5.5, "levels": [2, 3]})");
    Tuning t = JsonHelper::LoadFromFile<Tuning>(file);
    EXPECT_FLOAT_EQ(t.speed, 5.5f);
    EXPECT_EQ(t.levels, (std::vector<int>{2, 3}));
    try {
        JsonHelper::LoadFromFile<Tuning>(dir / "none.json");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), dir / "none.json" + " not found - cannot Load Tuning");
    }
    using QEL::Core::Util::DataSerializationHelper;
    ASSERT_TRUE(DataSerializationHelper::SerializeJsonAndSaveData(t, dir / "copy.json", true));
    EXPECT_EQ(DataSerializationHelper::LoadAndDeserializeJson<Tuning>(dir / "copy.json").levels, t.levels);
    EXPECT_FLOAT_EQ(DataSerializationHelper::DeepCloneWithJson(t).speed, 5.5f);
}
