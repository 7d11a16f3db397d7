/*
 * Checks the list, text, number, enum and sequence helpers against literal results, largely
 * through case tables. Random picks draw from one shared seeded source, and number and casing
 * results depend on a process-wide culture, so tests set the seed or locale they need first and go
 * back to en_US after using another locale. Camel case splitting is checked twice: against written
 * pairs, and against a regular expression model run over generated strings.
 */
#include <gtest/gtest.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/CSExtensions.h"
#include "core/extensions/ExtensionMethods.h"
#include "core/extensions/ListExtensions.h"
#include "core/util/Culture.h"
#include "core/util/MathUtil.h"

using QEL::Core::Extensions::ListExtensions;
using QEL::Core::Util::Culture;
using QEL::Core::Util::MathUtil;
using TARN::Util::ExtensionMethods;

namespace {
// The gap between 2 and 5 lets the parsing test tell a defined number from an undefined one.
enum class Reward { None = 0, Coins = 1, Skin = 2, SkillPoint = 5 };
}  // namespace

// Gives enum parsing its value and name pairs. The specialization has to appear before the first
// use that would instantiate EnumNames<Reward>. A new enumerator needs an entry here to be known
// by name.
template <>
struct Engine::EnumNames<Reward> {
    static const std::vector<std::pair<Reward, std::string_view>>& Get() {
        // Built on the first call and then kept, so the returned reference stays valid for later
        // callers.
        static const std::vector<std::pair<Reward, std::string_view>> names{
            {Reward::None, "None"}, {Reward::Coins, "Coins"}, {Reward::Skin, "Skin"}, {Reward::SkillPoint, "SkillPoint"}};
        return names;
    }
};

namespace {

// Keeps error lines and the console quiet while alive.
struct Errors {
    // The console is silenced before subscribing, and the subscriber still receives the lines. The
    // callback holds this, so the object must not move while subscribed.
    Errors() {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        id = Engine::Log::Subscribe([this](Engine::LogType t, const std::string& m) {
            if (t == Engine::LogType::Error) lines.push_back(m);
        });
    }
    ~Errors() {
        Engine::Log::Unsubscribe(id);
        // Sets Info rather than the level found at construction, so a test that runs under another
        // console level has to set it again itself.
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }
    std::vector<std::string> lines;
    Engine::Log::SubscriptionId id;
};

struct Item {
    int id = 0;
};

}  // namespace

TEST(CSExtensions, RandomPicksUseTheSharedSourceAndNeverDrawForEmptyLists) {
    const std::vector<int> empty;
    MathUtil::SetRandomSeed(7);
    // Remembers the first number after seed 7. The same seed is then set again, so if an empty
    // pick consumed a draw, the later comparison would see the second number of the sequence
    // instead.
    const int first = MathUtil::GetRandomNumber(0, 1000000);
    MathUtil::SetRandomSeed(7);
    // An empty list yields the element type's default: 0 for int, null for a pointer.
    EXPECT_EQ(CSExtensions::GetRandom(empty), 0);
    EXPECT_EQ(CSExtensions::GetRandom(std::vector<int*>{}), nullptr);
    EXPECT_EQ(MathUtil::GetRandomNumber(0, 1000000), first);  // the empty pick drew nothing

    EXPECT_EQ(CSExtensions::GetRandom(std::vector<std::string>{"only"}), "only");
    // Excluding every element leaves nothing to choose from, and the result is the default 0, as
    // for an empty list.
    EXPECT_EQ(CSExtensions::GetRandom(std::vector<int>{1, 2, 3}, {1, 2, 3}), 0);
    // With 1 and 3 excluded only 2 remains. Fifty rounds make it very unlikely that a pick which
    // ignored the exclusions would pass by luck.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CSExtensions::GetRandom(std::vector<int>{1, 2, 3}, {1, 3}), 2);

    auto picks = [] {
        MathUtil::SetRandomSeed(2023);
        std::vector<int> out;
        for (int i = 0; i < 10; ++i) out.push_back(CSExtensions::GetRandom(std::vector<int>{1, 2, 3, 4, 5}));
        return out;
    };
    // Each run seeds the source again, so ten picks must repeat exactly. This compares two runs
    // with each other and does not fix the values themselves.
    EXPECT_EQ(picks(), picks());
}

TEST(CSExtensions, ListsDictionariesAndTexts) {
    std::vector<int> list;
    EXPECT_TRUE(CSExtensions::AddIfNotFound(list, 4));
    EXPECT_FALSE(CSExtensions::AddIfNotFound(list, 4));
    // Items are checked against the list as it grows: 4 is already there, the first 5 is added,
    // and the second 5 is then a duplicate.
    CSExtensions::AddIfNotFound(list, std::vector<int>{4, 5, 5});
    EXPECT_EQ(list, (std::vector<int>{4, 5}));
    // Add appends without looking for duplicates and gives 4, 5, 6, 4. RemoveIfFound then takes
    // out the first 4 alone, so the last one stays.
    CSExtensions::Add(list, std::vector<int>{6, 4});
    CSExtensions::RemoveIfFound(list, 4);
    EXPECT_EQ(list, (std::vector<int>{5, 6, 4}));
    EXPECT_TRUE(CSExtensions::InBounds(list, 2));
    EXPECT_FALSE(CSExtensions::InBounds(list, 3));
    EXPECT_FALSE(CSExtensions::InBounds(list, -1));

    std::vector<std::shared_ptr<Item>> items;
    {
        Errors errors;
        // A null pointer is refused with a logged error and a false result, not an exception, and
        // the list stays empty.
        EXPECT_FALSE(CSExtensions::AddIfNotFound(items, std::shared_ptr<Item>()));
        EXPECT_EQ(errors.lines, std::vector<std::string>{"cannot add null item to List!"});
    }
    EXPECT_TRUE(items.empty());

    std::map<std::string, int> map{{"a", 1}};
    // An existing key keeps its value, so "a" remains 1 while the new key "b" is stored.
    CSExtensions::AddIfKeyNotFound(map, std::string("a"), 2);
    CSExtensions::AddIfKeyNotFound(map, std::string("b"), 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));

    EXPECT_EQ(CSExtensions::TrimStart("//a/b", "/"), "a/b");
    // The second argument is a set of characters to strip, not a prefix: both the backslash and
    // the slash go, whatever their order.
    EXPECT_EQ(CSExtensions::TrimStart("\\/x", "/\\"), "x");
    EXPECT_EQ(CSExtensions::TrimEnd("file.meta", ".meta"), "file");
    EXPECT_EQ(CSExtensions::TrimEnd("abcdef", "xyz"), "abc");  // a length cut, not a comparison
}

TEST(ListExtensions, UniqueAddsAndResize) {
    std::vector<int> list{1};
    ListExtensions::AddRangeUnique(list, std::vector<int>{2, 2, 1, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // The filter drops 5, and the uniqueness check then drops the second 4, so 4 and 6 are
    // appended.
    ListExtensions::AddRangeFilteredAndUnique(list, std::vector<int>{4, 5, 6, 4}, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_TRUE(ListExtensions::IndexIsValid(list, 4));
    EXPECT_FALSE(ListExtensions::IndexIsValid(list, 5));
    // Shrinking cuts from the end; the first two elements keep their values and places.
    ListExtensions::Resize(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    std::vector<std::shared_ptr<Item>> items;
    ListExtensions::Resize(items, 3);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0] && items[1] && items[0] != items[1]);  // one new object per slot
}

TEST(ExtensionMethods, CultureNumbersInTwoLocales) {
    struct Case {
        const char* locale;
        std::int64_t value;
        const char* whole;
        const char* decimalText;
        float decimal;
    };
    // The two text columns are separate checks: whole is what formatting value must give, and
    // decimalText is what must parse to decimal. The locales swap the roles of comma and point, so
    // a helper that ignored the culture would fail on one of them.
    const Case cases[] = {
        {"en_US", 1234567, "1,234,567", "1,234.5", 1234.5f},
        {"de_DE", 1234567, "1.234.567", "1.234,5", 1234.5f},
        {"en_US", -1234, "-1,234", "0.25", 0.25f},
        {"de_DE", 999, "999", "-2,5", -2.5f},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test if a locale cannot be set, since the comparisons after it would
        // mean nothing.
        ASSERT_TRUE(Culture::SetCurrent(c.locale));
        EXPECT_EQ(ExtensionMethods::ToCultureNumber(c.value), c.whole) << c.locale;
        EXPECT_EQ(ExtensionMethods::ToCultureNumber(std::to_string(c.value)), c.whole) << c.locale;
        EXPECT_FLOAT_EQ(ExtensionMethods::ToNumber(c.decimalText), c.decimal) << c.locale;
    }
    Errors errors;
    ASSERT_TRUE(Culture::SetCurrent("en_US"));
    // Text that is no integer comes back unchanged and is logged.
    EXPECT_EQ(ExtensionMethods::ToCultureNumber(std::string("abc")), "abc");
    EXPECT_EQ(ExtensionMethods::ToCultureNumber(std::string("1,234")), "1,234");  // integers carry no separators
    // Trailing letters spoil the whole number: the result is 0, not the leading 12.
    EXPECT_EQ(ExtensionMethods::ToNumber("12abc"), 0.0f);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"abc is not a number", "1,234 is not a number",
                                                      "12abc is not a number"}));
}

TEST(ExtensionMethods, CamelCaseSplitting) {
    struct Case {
        const char *in, *out;
    };
    // "Pass To" ends up with three blanks because a blank counts as not lower case. One split
    // falls between the blank and "To", another between "s" and the blank, and the original blank
    // stays.
    const Case cases[] = {
        {"PassToClosest", "Pass To Closest"}, {"AIScoreValue", "AI Score Value"}, {"Pass To", "Pass   To"},
        {"shot", "shot"},                     {"", ""},                           {"ÉtéChaud", "Été Chaud"},
        // Plain ASCII skips the Unicode patterns: the same splits at digits,
        // marks, runs of capitals and word ends.
        {"ABC", "ABC"},                       {"ABCd", "AB Cd"},                  {"aB", "a B"},
        {"ABcDEfGHij", "A Bc D Ef G Hij"},    {"Super2Shot", "Super 2 Shot"},     {"x1y", "x 1y"},
        {"HTTPServer_Down", "HTTP Server _ Down"}, {"a_b", "a _b"},              {"A", "A"},
        {"Zz", "Zz"},                         {" aA ", " a A "},                  {"AAa", "A Aa"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::DeconstructCamelCase(c.in), c.out) << c.in;
}

// The splitting as the two regular expressions it stands for define it.
std::string SplitByRegex(const std::string& text) {
    // Compiled on the first call and reused, because the agreement test sends thousands of strings
    // through here.
    static const auto patterns = [] {
        std::vector<std::unique_ptr<icu::RegexPattern>> compiled;
        // The first pattern splits a run before its last character when a lower case letter
        // follows; the second splits after a lower case letter. For "ABcD" the first gives "A BcD"
        // and the second turns that into "A Bc D".
        for (const char16_t* source : {u"(\\P{Ll})(\\P{Ll}\\p{Ll})", u"(\\p{Ll})(\\P{Ll})"}) {
            UParseError where;
            UErrorCode status = U_ZERO_ERROR;
            compiled.emplace_back(icu::RegexPattern::compile(source, 0, where, status));
        }
        return compiled;
    }();
    // ICU replaces malformed bytes with U+FFFD, which is not lower case, so broken input still has
    // a defined split.
    icu::UnicodeString value = icu::UnicodeString::fromUTF8(text);
    for (const auto& pattern : patterns) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(value, status));
        // The result becomes the input of the next pattern, so the second one also sees the blanks
        // inserted by the first.
        value = matcher->replaceAll(u"$1 $2", status);
        EXPECT_TRUE(U_SUCCESS(status));
    }
    std::string out;
    value.toUTF8String(out);
    return out;
}

// Runs of acronyms, digits, blanks, letters outside the Basic Multilingual
// Plane and broken UTF-8 split as the regular expressions split them.
TEST(ExtensionMethods, CamelCaseSplittingAgreesWithItsRegularExpressions) {
    // Some literals are cut in two because a hex escape takes in as many hex digits as follow:
    // without the cut, the A or B after it would become part of the byte.
    std::vector<std::string> texts = {"ABCd", "ABCDef", "aBcD", "aB", "Ab", "AbC", "A", "a", "AB", "ab", "aAA",
                                      "HTTPServerError", "x1Y2z", "a b", "A  B c", "ÉTÉété", "ßA", "\xff\xfe" "Ab",
                                      "A\xc3" "Bc", "\xf0\x9d\x90\x80\xf0\x9d\x90\x81\xf0\x9d\x91\x8e"};
    // Every string of up to five of these: lower, upper, digit, blank,
    // astral upper and lower case, and an invalid byte.
    const std::vector<std::string> pieces = {"a", "B", "1", " ", "\xf0\x9d\x90\x80", "\xf0\x9d\x91\x8e", "\x80"};
    // Holds the strings of one length. Each round extends every one of them by each of the seven
    // pieces, giving 7, 49, 343, 2401 and 16807 strings, 19607 in total.
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> next;
        for (const std::string& prefix : level)
            for (const std::string& piece : pieces) next.push_back(prefix + piece);
        texts.insert(texts.end(), next.begin(), next.end());
        level = std::move(next);
    }
    for (const std::string& text : texts)
        ASSERT_EQ(ExtensionMethods::DeconstructCamelCase(text), SplitByRegex(text)) << text;
}

TEST(ExtensionMethods, EnumParsingGivesTheZeroValueForAnythingUndefined) {
    struct Case {
        const char* text;
        Reward want;
    };
    // Names must match exactly, case included. Digits are accepted when they name a defined value:
    // "5" is SkillPoint, while "3" falls in the gap and gives None. Trailing text and a number too
    // large for 64 bits also give None.
    const Case cases[] = {
        {"Coins", Reward::Coins}, {"SkillPoint", Reward::SkillPoint}, {"5", Reward::SkillPoint},
        {"coins", Reward::None},  {"", Reward::None},                {"3", Reward::None},
        {"Gems", Reward::None},   {"2x", Reward::None},              {"99999999999999999999", Reward::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::ToEnum<Reward>(c.text), c.want) << c.text;
}

TEST(ExtensionMethods, ChunksRemapAndSmallHelpers) {
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<size_t> sizes;
    for (const auto& chunk : ExtensionMethods::Split(ten, 3)) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 3, 1}));
    std::vector<int> nine(9);
    // The view refers to nine itself and holds no copy, so the list must outlive it. The tenth
    // element added next shows up as a fourth chunk of one.
    auto view = ExtensionMethods::Split(nine, 3);
    nine.push_back(1);  // lazy: the view sees the list as it is when iterated
    sizes.clear();
    for (const auto& chunk : view) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 3, 1}));
    std::vector<int> none;
    EXPECT_TRUE(ExtensionMethods::Split(none, 3).begin() == ExtensionMethods::Split(none, 3).end());

    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 100, 200), 150.0f);
    // Input beyond the source range is clamped: 20 lies past 10 and gives 200, not 300.
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(20, 0, 10, 100, 200), 200.0f);
    // A source range of zero width gives the lower target bound, where the plain formula would
    // divide by zero.
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(7, 3, 3, 100, 200), 100.0f);

    std::vector<int> list{1};
    EXPECT_FALSE(ExtensionMethods::TryAdd(list, 1));
    EXPECT_TRUE(ExtensionMethods::TryAdd(list, 2));
    std::vector<std::shared_ptr<Item>> made;
    // The factory is called with 0 to 3 and null results are skipped, so the objects for 1 and 3
    // remain and made[1] has id 3.
    ExtensionMethods::AddRange(made, 4, [](int i) { return i % 2 ? std::make_shared<Item>(Item{i}) : nullptr; });
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->id, 3);

    std::vector<int> seen;
    bool completed = false;
    // The callback grows the list it is called for. ForEach walks a copy, so it sees just 1 and 2
    // and no iterator is invalidated; the completion callback has also run by the time it returns.
    ExtensionMethods::ForEach(list, [&](const int& v) {
        seen.push_back(v);
        list.push_back(99);  // the snapshot is not disturbed
    }, [&] { completed = true; });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(completed);

    // 86400 seconds are one day, and the count comes back unchanged because the time point ticks
    // in seconds.
    EXPECT_EQ(ExtensionMethods::FromUnixToUtcDateTime(86400).time_since_epoch().count(), 86400);
    // Turkish maps a small dotted i to a capital dotted one, so this passes only if casing follows
    // the current culture.
    ASSERT_TRUE(Culture::SetCurrent("tr_TR"));
    EXPECT_EQ(ExtensionMethods::ToFirstUpper("istanbul"), "İstanbul");
    ASSERT_TRUE(Culture::SetCurrent("en_US"));
    // The first letter takes two bytes in UTF-8, so the helper must work on characters rather than
    // on the first byte.
    EXPECT_EQ(ExtensionMethods::ToFirstUpper("ünal"), "Ünal");
    EXPECT_EQ(ExtensionMethods::ToFirstLower("Score"), "score");
}
