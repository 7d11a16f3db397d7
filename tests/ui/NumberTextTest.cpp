// The menus' number texts in an English culture: shortened counts and
// ordinal positions, and the version label.
#include <gtest/gtest.h>

#include "core/util/Culture.h"
#include "ui/common/NumberText.h"
#include "ui/effects/TARNVersionText.h"

namespace {

using QEL::Core::Util::Culture;

// Tables of inputs and expected texts check the formatting functions one value at a time. The
// culture is global, so this fixture sets it before each test and resets it afterwards; the
// version label test runs without the fixture.
class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Culture::SetCurrent("en_US")); }
    void TearDown() override { Culture::SetCurrent(""); }
};

TEST_F(NumberTextTest, ShortenNumberUsesKAndMWithAtMostTwoDecimals) {
    // The unit is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousands and rounds to 1000k. Negative numbers are not shortened.
    const std::pair<int, const char*> cases[] = {{0, "0"},          {999, "999"},      {1000, "1k"},
                                                 {1500, "1.5k"},    {12340, "12.34k"}, {12345, "12.35k"},
                                                 {999999, "1000k"}, {1000000, "1m"},   {2500000, "2.5m"},
                                                 {-5, "-5"},        {-25000, "-25000"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(TARN::UI::ShortenNumber(value), expected) << value;
}

TEST_F(NumberTextTest, OrdinalSuffixFollowsTheLastDigits) {
    // 11, 12, 13 and 111 take th despite their last digit, while 1002 ends in 02 and takes nd.
    const std::pair<int, const char*> cases[] = {{0, "0th"},   {1, "1st"},     {2, "2nd"},       {3, "3rd"},
                                                 {4, "4th"},   {11, "11th"},   {12, "12th"},     {13, "13th"},
                                                 {21, "21st"}, {111, "111th"}, {1002, "1,002nd"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TARN::UI::ToPositionString(value), expected) << value;
    Culture::SetCurrent("de_DE");
    EXPECT_EQ(TARN::UI::ToPositionString(1001), "1.001st");  // group separator of the culture
}

TEST(VersionLabelTest, SplitsTheDigitsAndNamesEveryEnvironmentButProduction) {
    // Digits are split from the left as one, three and four: 123456789 gives 1, 234 and 5678, and
    // the ninth digit is dropped. The environment is lower-cased, and prod in either case adds no
    // suffix.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {10230004, "STAGING", "v1.023.0004_staging"},
        {10230004, "Prod", "v1.023.0004"},
        {123456789, "qa", "v1.234.5678_qa"},
        {10230004, "prod", "v1.023.0004"},
        {1023, "prod", "v1023"},  // too few digits: shown as it is
        {7, "dev", "v7_dev"},
    };
    for (const auto& [version, env, expected] : cases)
        EXPECT_EQ(TARN::UI::FormatVersionLabel(version, env), expected) << version << " " << env;
}

}  // namespace
