// Composite formatting of table texts: placeholders, escapes, alignment, and
// the malformed texts that must be reported instead of shown half-done.
#include <gtest/gtest.h>

#include "localization/components/CompositeFormat.h"

namespace {

using TARN::Localization::CompositeFormat;
using TARN::Localization::FormatError;

TEST(CompositeFormatTest, FormatsPlaceholdersEscapesAndAlignment) {
    const std::vector<std::string> args = {"7", "Ana", "नमस्ते"};
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"{1} scored {0}", "Ana scored 7"},
        {"{0}{0}", "77"},
        {"{{0}} is literal", "{0} is literal"},
        {"{0:N0} coins", "7 coins"},
        {"[{0,3}]", "[  7]"},
        {"[{1,-5}]", "[Ana  ]"},
        {"[{2,7}]", "[ नमस्ते]"},  // padded by characters, not bytes
        {"no placeholders", "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompositeFormat(c.format, args), c.expected) << c.format;
}

TEST(CompositeFormatTest, MalformedTextsAndMissingArgumentsAreErrors) {
    for (const char* format : {"{3}", "{0", "0}", "{x}", "{}", "{0,z}"})
        EXPECT_THROW(CompositeFormat(format, {"a"}), FormatError) << format;
}

}  // namespace
