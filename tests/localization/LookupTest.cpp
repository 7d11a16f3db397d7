// String resolution: keys ignore case, codes do not; empty texts count as
// missing; the current locale falls back to the default one; every miss is
// a warning, never a throw.
#include <stdexcept>

#include "localization/LocalizationHelper.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/TARNLocalizationUtility.h"
#include "tests/localization/LocalizationFixture.h"

namespace {

using TARN::Localization::LocaleStringTable;
using TARN::Localization::LocalizationManager;
using TARN::Settings::TARNStyles;

// Starts with the fixture's styles in use, so the expected texts below are those of the in-memory
// tables.
class LookupTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        styles = UseFixtureStyles();
        // A fatal failure in SetUp keeps the test body from running, so tests can use styles and
        // content without checking them.
        ASSERT_NE(styles, nullptr);
        content = styles->Contents();
    }
    TARNStyles* styles = nullptr;
    LocaleStringTable* content = nullptr;
};

TEST_F(LookupTest, ResolvesTextsThroughTheCurrentAndTheDefaultLocale) {
    // The two counts tell the kinds of miss apart: the key exists but has no usable text for the
    // locale, or the key is not in the table at all.
    struct Case {
        const char* name;
        const char* current;  // null: no locale chosen
        const char* key;
        const char* expected;
        int missingTranslationWarnings;
        int keyNotFoundWarnings;
    };
    // For "Only/English" in es, the empty text gives one warning and en then answers. For
    // "No/Such/Key" both es and en fail, giving two warnings and an empty string. With "hi" the
    // locale's code is "HI", which does not match the stored "hi", so the default's "Hello" is
    // used.
    const Case cases[] = {
        {"no locale chosen reads the default", nullptr, "Season/Reward", "Reward {0}", 0, 0},
        {"keys ignore letter case", "es", "SEASON/reward", "Premio {0}", 0, 0},
        {"an empty text falls back once", "es", "Only/English", "English only", 1, 0},
        {"a missing translation falls back", "es", "Lower/Code", "Hello", 1, 0},
        {"codes are matched exactly", "hi", "Lower/Code", "Hello", 1, 0},
        {"an absent key warns per locale tried", "es", "No/Such/Key", "", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts are per case, so warnings of the previous one must go.
        warnings.clear();
        // SetCurrentLocale(null) is "not chosen": CurrentLocale reads the default.
        styles->SetCurrentLocale(c.current ? LocaleNamed(c.current) : nullptr);
        EXPECT_EQ(LocalizationManager::GetCurrentLocaleString(content, c.key), c.expected);
        EXPECT_EQ(WarningsContaining("is missing translation"), c.missingTranslationWarnings);
        EXPECT_EQ(WarningsContaining("not found in table"), c.keyNotFoundWarnings);
    }
}

TEST_F(LookupTest, LanguageCodesCompareExactlyInItemsButIgnoreCaseInTheLocaleSearch) {
    TARN::Localization::Locale* hindi = styles->GetLocaleFromLanguageCode("hi");
    ASSERT_NE(hindi, nullptr);
    EXPECT_EQ(hindi->languageCode, "HI");
    // Asking for one given locale does not fall back: the result is empty, where the
    // current-locale lookup above returned "Hello" for the same key.
    EXPECT_EQ(LocalizationManager::GetLocaleString(hindi, content, "Lower/Code"), "");
    EXPECT_EQ(WarningsContaining("'Lower/Code' is missing translation for locale 'Hindi'"), 1);
    EXPECT_EQ(styles->GetLocaleFromLanguageCode("fr"), nullptr);
}

// KeyExists answers false for a null table and logs an error, while GetLocaleString throws for the
// same mistake.
TEST_F(LookupTest, KeyExistsIgnoresCaseAndAMissingTableIsAnErrorOrAThrow) {
    EXPECT_TRUE(LocalizationManager::KeyExists(content, "season/reward"));
    EXPECT_FALSE(LocalizationManager::KeyExists(content, "Season/Rewards"));
    EXPECT_FALSE(LocalizationManager::KeyExists(nullptr, "Season/Reward"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Requested table for key Season/Reward was null");
    EXPECT_THROW(LocalizationManager::GetLocaleString(styles->DefaultLocale(), nullptr, "Season/Reward"),
                 std::invalid_argument);
}

TEST_F(LookupTest, AKeySelectorReadsItsTableAndTheHelperFallsBackToTheCallersDefault) {
    using Selector = TARN::Localization::TARNLocalizationKeySelector;
    // A default selector starts as HEADING and leaves the key type open to change; building one
    // from a key type, as below, fixes it.
    Selector free;
    EXPECT_TRUE(free.isKeyTypeSelectable);
    EXPECT_EQ(free.type, Selector::KeyType::HEADING);
    Selector label = Selector::KeyType::LABEL;
    EXPECT_FALSE(label.isKeyTypeSelectable);
    EXPECT_EQ(label.AvailableKeys(), (std::vector<std::string>{"Common/OK", "Common/Close"}));
    label.LocaleItemKey = "common/ok";
    styles->SetCurrentLocale(LocaleNamed("es"));
    EXPECT_EQ(label.GetLocalizedText(), "Aceptar");
    Selector text(Selector::KeyType::TEXT);
    EXPECT_EQ(text.GetLocaleStringTable(), content);

    using TARN::Util::LocalizationHelper;
    // The earlier lookups are cleared away, so the last check covers just the two helper calls.
    warnings.clear();
    // The current locale is still Spanish, so a key that exists yields its own text. The next key
    // is absent, so the caller's "+{0}" comes back unchanged.
    EXPECT_EQ(LocalizationHelper::GetLocalizedMessage("Season/Reward", "+{0}"), "Premio {0}");
    EXPECT_EQ(LocalizationHelper::GetLocalizedMessage("BattlePass/Rewards/Wearable", "+{0}"), "+{0}");
    EXPECT_TRUE(warnings.empty()) << "a key missing from the table is not looked up";
}

TEST_F(LookupTest, TheLanguageChoiceListsDisplayNamesInConfigOrder) {
    using TARN::Localization::TARNLocalizationUtility;
    EXPECT_EQ(TARNLocalizationUtility::GetAllLocaleDisplayNames(),
              (std::vector<std::string>{"English", "Español", "हिन्दी"}));
    EXPECT_EQ(TARNLocalizationUtility::GetLocaleFromDisplayName("Español"), LocaleNamed("es"));
    // Display names are matched exactly, unlike language codes in the locale search.
    EXPECT_EQ(TARNLocalizationUtility::GetLocaleFromDisplayName("español"), nullptr);
}

TEST_F(LookupTest, TypographyFallsBackToTheDefaultLocaleAndRejectsValuesOutOfRange) {
    using TARN::Settings::StyleType;
    using TARN::UI::Styles::FontVariation;
    styles->SetCurrentLocale(LocaleNamed("hi"));
    EXPECT_EQ(styles->GetTextStyle(StyleType::Display_Bold_M).size, 47);
    EXPECT_EQ(styles->GetTextStyle(StyleType::Display_Bold_M).letterSpacing, 2);
    EXPECT_EQ(LocalizationManager::GetCurrentLocaleFont(FontVariation::Primary), "Devanagari-Bold");

    warnings.clear();
    styles->SetCurrentLocale(LocaleNamed("es"));
    // Spanish has no typography entry, so these are the English values: size 32 and the Tertiary
    // font.
    const auto& fallback = styles->GetTextStyle(StyleType::Text_Light_S);
    EXPECT_EQ(fallback.size, 32);
    EXPECT_EQ(fallback.fontVariation, FontVariation::Tertiary);
    // Counted before the font lookup below, which has to fall back for Spanish as well and could
    // add a warning.
    EXPECT_EQ(WarningsContaining("Could not find LanguageGUIStyle for locale 'Spanish; using GUIStyle for "
                                 "defaultLocale 'English' instead'"),
              1);
    EXPECT_EQ(LocalizationManager::GetCurrentLocaleFont(FontVariation::Tertiary), "Latin-Light");

    // Enum values can be made by a cast, so ones outside the known styles and fonts must throw and
    // not fall back silently.
    EXPECT_THROW(styles->GetTextStyle(static_cast<StyleType>(10)), std::out_of_range);
    EXPECT_THROW(styles->GetFontForLocale(LocaleNamed("en"), static_cast<FontVariation>(3)),
                 std::out_of_range);
}

}  // namespace
