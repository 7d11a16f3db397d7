// The shipped localisation data: every locale has its typography, every key
// has a text in every locale, and translations keep the placeholders of the
// English text (a lost {1} would leave a status code out of a message).
#include <regex>
#include <set>
#include <string>

#include "tests/localization/LocalizationFixture.h"

namespace {

using TARN::Localization::LocaleStringTable;
using TARN::Settings::TARNStyles;

// A multiset compares counts but not order, so "{0} vs {1}" matches "{1} - {0}", while a lost or
// doubled {0} is noticed. Only bare numbers in braces are found: "{0:N0}" and "{0,3}" are not. The
// regex is a named local because the iterator keeps a pointer to it.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    const std::regex placeholder(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

// Adds nothing to the base fixture and never calls UseFixtureStyles, so Instance() gives the
// packaged styles.
class PackagedTablesTest : public LocalizationFixture {};

TEST_F(PackagedTablesTest, EveryKeyHasATextInEveryLocaleWithTheSamePlaceholders) {
    TARNStyles* styles = TARNStyles::Instance();
    // The first logged error is shown as the likely cause; the list may be empty even though
    // loading failed, so that is checked before front().
    ASSERT_NE(styles, nullptr) << (errors.empty() ? "" : errors.front());
    ASSERT_GE(styles->Locales().size(), 3u);
    ASSERT_NE(styles->DefaultLocale(), nullptr);
    EXPECT_EQ(styles->DefaultLocale()->languageCode, "en");
    for (const LocaleStringTable* table : {styles->UILabels(), styles->Headings(), styles->Contents()}) {
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->Entries.empty()) << table->GetName();
        for (const auto& item : table->Entries) {
            // English is the reference for the placeholders, so an item without it stops the test
            // before the pointer is used.
            const std::string* english = item.Find("en");
            ASSERT_NE(english, nullptr) << item.key;
            for (const auto& locale : styles->Locales()) {
                const std::string* text = item.Find(locale->languageCode);
                // An empty text is rejected like an absent one, since a lookup would treat it as
                // missing and fall back. Being fatal, it also protects the dereference on the next
                // line.
                ASSERT_TRUE(text && !text->empty()) << item.key << " in " << locale->GetName();
                EXPECT_EQ(Placeholders(*text), Placeholders(*english))
                    << item.key << " in " << locale->GetName();
            }
        }
    }
    // Covers warnings since before startup, including a language code stored twice in an item. The
    // message is evaluated only when the check fails, and then front() exists.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(PackagedTablesTest, TheKeysOfTheFirstScreensAreInTheTablesTheirTextsRead) {
    TARNStyles* styles = TARNStyles::Instance();
    ASSERT_NE(styles, nullptr);
    using TARN::Localization::LocalizationManager;
    // The table is part of the check: a key stored in another table would not be found by the text
    // that reads it.
    struct Key {
        const LocaleStringTable* table;
        const char* key;
    };
    // Titles are headings, bodies content texts, captions UI labels; the
    // popups' defaults and the environment check's notice name these.
    const Key keys[] = {
        {styles->Headings(), "Splash/Title"},
        {styles->Headings(), "Splash/Subtitle"},
        {styles->UILabels(), "Splash/Loading"},
        {styles->Headings(), "Popups/Message/Title"},
        {styles->Contents(), "Popups/Message/Body"},
        {styles->UILabels(), "Popups/Message/Confirm"},
        {styles->Headings(), "Popups/WebError/Title"},
        {styles->Contents(), "Popups/WebError/Connection"},
        {styles->Contents(), "Popups/WebError/Protocol"},
        {styles->Contents(), "Popups/WebError/DataProcessing"},
        {styles->UILabels(), "Common/Retry"},
        {styles->UILabels(), "Common/Close"},
        {styles->Headings(), "Popups/ApplicationUpdate/Title"},
        {styles->Contents(), "Popups/ApplicationUpdate/Body"},
        {styles->UILabels(), "Popups/ApplicationUpdate/GoToStore"},
        {styles->Contents(), "maintenance_mode_body"},
        {styles->UILabels(), "retry"},
        {styles->Contents(), "Loading/ValidatingFiles"},
    };
    // A null table makes KeyExists return false, so a table that failed to load shows up here as
    // missing keys.
    for (const Key& k : keys) EXPECT_TRUE(LocalizationManager::KeyExists(k.table, k.key)) << k.key;
    // Whichever locale is current will do, because the test above holds translations to the
    // English placeholders. The message must take three arguments, each used once.
    EXPECT_EQ(Placeholders(LocalizationManager::GetCurrentLocaleString(styles->Contents(),
                                                                       "Popups/WebError/Protocol")),
              (std::multiset<std::string>{"{0}", "{1}", "{2}"}));
}

TEST_F(PackagedTablesTest, EachLocaleBringsItsOwnTypographyAndHindiUsesADevanagariFont) {
    TARNStyles* styles = TARNStyles::Instance();
    ASSERT_NE(styles, nullptr) << (errors.empty() ? "" : errors.front());
    for (const auto& locale : styles->Locales()) {
        // Cleared for each locale, so a warning is blamed on the right one.
        warnings.clear();
        // A locale without typography still gets a usable style, the default's, so the returned
        // values alone would not reveal the gap. The fallback warning does.
        const auto& typography = styles->GetLanguageGUIStyle(locale.Get());
        EXPECT_TRUE(warnings.empty()) << locale->GetName() << " fell back to the default typography";
        EXPECT_FALSE(typography.font_Primary.empty());
        // A plausibility check on the loaded sizes: the large display style must exceed the small
        // text style, which also fails if both were left at the same value.
        EXPECT_GT(typography.DisplayBold2XL.size, typography.TextLightS.size);
    }
    const auto* hindi = styles->GetLocaleFromLanguageCode("hi");
    ASSERT_NE(hindi, nullptr);
    // Matches part of the name, so a different weight of a Devanagari font would still pass.
    EXPECT_NE(styles->GetLanguageGUIStyle(hindi).font_Primary.find("Devanagari"), std::string::npos);
}

}  // namespace
