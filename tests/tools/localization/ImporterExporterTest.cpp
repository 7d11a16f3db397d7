#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/tools/localization/ContentFixture.h"
#include "tools/localization/TARNLocalizelyImporterExporter.h"

namespace {

using TARN::Localization::StringTable;
using TARN::Localization::StringTableEntry;
using TARN::Localization::TARNLocalizelyImporterExporter;
using TARN::Localization::TARNStylesFiles;
using TARN::Localization::Runtime::LocalizedTerm;

TARNStylesFiles LoadFixture(const TestSupport::ContentFixture& fixture) {
    std::string error;
    auto styles = TARNStylesFiles::Load(fixture.content, error);
    EXPECT_TRUE(styles) << error;
    return styles ? std::move(*styles) : TARNStylesFiles{};
}

const StringTableEntry* Entry(const StringTable& table, const std::string& key) {
    for (const StringTableEntry& entry : table.entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

std::string Text(const StringTable& table, const std::string& key, const std::string& code) {
    const StringTableEntry* entry = Entry(table, key);
    const std::string* text = entry ? entry->Find(code) : nullptr;
    return text ? *text : "<none>";
}

LocalizedTerm Term(const std::string& name, std::initializer_list<std::pair<std::string, std::string>> texts) {
    LocalizedTerm term(name);
    for (const auto& [code, text] : texts) term.AddLocalizedString(code, text);
    return term;
}

TEST(StringTableFiles, ReadsTheStylesAssetAndWritesTablesBackUnchanged) {
    TestSupport::ContentFixture fixture;
    TARNStylesFiles styles = LoadFixture(fixture);
    EXPECT_EQ(styles.localeCodes, (std::vector<std::string>{"en", "es", "hi"}));
    EXPECT_EQ(styles.defaultLocaleCode, "en");
    // The designers' hand layout survives a write, escapes and non-Latin text included.
    for (const auto& [table, name] : {std::pair{&styles.headings, "Headings"}, {&styles.uiLabels, "UILabels"},
                                      {&styles.contents, "Contents"}})
        EXPECT_EQ(FormatStringTable(*table), TestSupport::ReadText(fixture.Table(name))) << name;
}

TEST(LocalizelyExport, YieldsHeadingsThenTextsThenLabelsInTheDefaultLanguage) {
    TestSupport::ContentFixture fixture;
    TARNStylesFiles styles = LoadFixture(fixture);
    const std::vector<LocalizedTerm> terms = TARNLocalizelyImporterExporter(styles).Export();
    std::vector<std::string> names;
    for (const LocalizedTerm& term : terms) names.push_back(term.Key());
    EXPECT_EQ(names, (std::vector<std::string>{"Headings/Splash/Title", "Headings/Popups/Message/Title",
                                               "Texts/Popups/Message/Body", "Texts/Help/Draft", "Labels/Common/OK",
                                               "Labels/Season/Reward"}));
    for (const LocalizedTerm& term : terms) EXPECT_EQ(term.LanguageMap().size(), 1u) << term.Key();
    ASSERT_NE(terms[4].GetLocalizedString("en"), nullptr);
    EXPECT_EQ(*terms[4].GetLocalizedString("EN"), "OK");
    // An entry without a default-language text is still exported, empty.
    ASSERT_NE(terms[3].GetLocalizedString("en"), nullptr);
    EXPECT_EQ(*terms[3].GetLocalizedString("en"), "");
}

TEST(LocalizelyImport, FilesTermsByLeadingPrefixAndKeepsLanguagesATermLacks) {
    TestSupport::ContentFixture fixture;
    TARNStylesFiles styles = LoadFixture(fixture);
    TestSupport::LogCapture log;
    TARNLocalizelyImporterExporter(styles).Import({
        Term("labels/Common/OK", {{"en", "Okay"}}),                     // prefix in the wrong case
        Term("Labels/season/reward", {{"en", "Prize"}, {"ES", "Premio"}}),  // key and code in another case
        Term("Texts/Help/Texts/Intro", {{"en", "Intro"}}),               // prefix again inside the key
        Term("Headings/Splash/Title", {{"en", "TARN!"}, {"es", ""}}),    // an empty text is a text
        Term("Misc/Thing", {{"en", "?"}}),
    });

    EXPECT_EQ(log.CountExact(Engine::LogType::Warning,
                             "labels/Common/OK can not be assigned to any category - check the spelling!"),
              1u);
    EXPECT_EQ(log.CountExact(Engine::LogType::Warning,
                             "Misc/Thing can not be assigned to any category - check the spelling!"),
              1u);
    EXPECT_EQ(Text(styles.uiLabels, "Common/OK", "en"), "OK");

    EXPECT_EQ(Text(styles.uiLabels, "Season/Reward", "en"), "Prize");
    EXPECT_EQ(Text(styles.uiLabels, "Season/Reward", "es"), "Premio");
    EXPECT_EQ(Text(styles.uiLabels, "Season/Reward", "hi"), "इनाम");  // the term had no Hindi text
    EXPECT_EQ(styles.uiLabels.entries.size(), 2u);

    const StringTableEntry* intro = Entry(styles.contents, "Help/Texts/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->translations,
              (std::vector<std::pair<std::string, std::string>>{{"en", "Intro"}, {"es", ""}, {"hi", ""}}));

    EXPECT_EQ(Text(styles.headings, "Splash/Title", "en"), "TARN!");
    EXPECT_EQ(Text(styles.headings, "Splash/Title", "es"), "");
    EXPECT_EQ(Text(styles.headings, "Splash/Title", "hi"), "टार्न");
}

}  // namespace
