#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/FakeSheetsService.h"
#include "tests/support/LogCapture.h"
#include "tools/localization/GoogleSpreadsheetLocalizationProcessor.h"
#include "tools/localization/JsonWebToken.h"

namespace {

using nlohmann::json;
using TARN::GoogleSpreadsheetImporter::Runtime::GoogleSpreadsheet;
using TARN::GoogleSpreadsheetImporter::Runtime::GoogleSpreadsheetLocalizationProcessor;
using TARN::Localization::Runtime::LocalizedTerm;

GoogleSpreadsheet Sheets(const std::vector<std::pair<std::string, json>>& sheets) {
    std::string error;
    auto spreadsheet = GoogleSpreadsheet::Parse(TestSupport::FakeSheetsService::Spreadsheet("s1", sheets).dump(), error);
    EXPECT_TRUE(spreadsheet) << error;
    return spreadsheet ? *spreadsheet : GoogleSpreadsheet{};
}

std::string TextOf(const LocalizedTerm& term, const std::string& code) {
    const std::string* text = term.GetLocalizedString(code);
    return text ? *text : "<none>";
}

TEST(SpreadsheetProcessor, ReadsKeyAndLanguageColumnsIntoTerms) {
    const json null;
    GoogleSpreadsheetLocalizationProcessor processor;
    std::string error;
    ASSERT_TRUE(processor.Process(
        Sheets({{"Labels",
                 json::array({json::array({"en", "KEY", "~comment", "fr"}),
                              json::array({"Reward", "Season/Reward", "note", "Récompense"}),
                              json::array({"Okay", "Common/OK", "note"}),          // fr cell missing
                              json::array({"Again", "Season/Reward", null, "Encore"}),  // same key again
                              json::array({"No key", null, null, "Sans clé"}),
                              json::array({"Short"})})}}),
        error))
        << error;
    const auto& terms = processor.Terms();
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0]->Key(), "Labels/Season/Reward");
    EXPECT_EQ(terms[0]->LanguageMap(),
              (std::vector<std::pair<std::string, std::string>>{{"en", "Reward"}, {"fr", "Récompense"}}));
    EXPECT_EQ(terms[1]->Key(), "Labels/Common/OK");
    EXPECT_EQ(TextOf(*terms[1], "fr"), "");  // empty, not missing
    // Two rows with one key: two terms, both with the first row's texts.
    EXPECT_EQ(terms[2]->Key(), "Labels/Season/Reward");
    EXPECT_NE(terms[2], terms[0]);
    EXPECT_EQ(TextOf(*terms[2], "en"), "Reward");
}

TEST(SpreadsheetProcessor, SkipsMalformedSheetsAndKeepsTheRest) {
    TestSupport::LogCapture log;
    GoogleSpreadsheetLocalizationProcessor processor;
    std::string error;
    ASSERT_TRUE(processor.Process(Sheets({{"Empty", json::array()},
                                          {"Twice", json::array({json::array({"key", "Key", "en"}),
                                                                 json::array({"a", "b", "c"})})},
                                          {"None", json::array({json::array({"id", "en"})})},
                                          {"Texts", json::array({json::array({"key", "en"}),
                                                                 json::array({"Help/Intro", "Intro"})})}}),
                                  error));
    EXPECT_EQ(log.CountExact(Engine::LogType::Warning,
                             "Invalid sheet 'Empty; no rows detected; skipping localization import'"),
              1u);
    for (const char* title : {"Twice", "None"})
        EXPECT_EQ(log.CountExact(Engine::LogType::Warning, std::string("Expecting exactly one row with name 'key' in sheet '") +
                                                               title + "'; skipping localization import"),
                  1u)
            << title;
    ASSERT_EQ(processor.Terms().size(), 1u);
    EXPECT_EQ(processor.Terms()[0]->Key(), "Texts/Help/Intro");
}

TEST(SpreadsheetProcessor, ReusesTermsOfThePreviousRunAndFailsWholeOnABlankHeader) {
    GoogleSpreadsheetLocalizationProcessor processor;
    std::string error;
    ASSERT_TRUE(processor.Process(
        Sheets({{"Labels", json::array({json::array({"key", "en"}), json::array({"Common/OK", "OK"})})}}), error));
    const auto first = processor.Terms().at(0);
    ASSERT_TRUE(processor.Process(
        Sheets({{"labels", json::array({json::array({"key", "en"}), json::array({"common/ok", "Okay"})})}}), error));
    EXPECT_EQ(processor.Terms().at(0), first);  // same object, found ignoring case
    EXPECT_EQ(TextOf(*first, "en"), "Okay");

    EXPECT_FALSE(processor.Process(
        Sheets({{"Labels", json::array({json::array({"key", nullptr, "en"}), json::array({"X", "", "x"})})}}), error));
    EXPECT_NE(error.find("header cell without text"), std::string::npos) << error;
    EXPECT_EQ(processor.Terms().at(0), first);  // the failed run changed nothing
}

TEST(JsonWebToken, Base64UrlUsesDashUnderscoreAndNoPadding) {
    using TARN::GoogleSpreadsheetImporter::Editor::Base64UrlEncode;
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");    // standard: "+/8="
    EXPECT_EQ(Base64UrlEncode("\xfb\xef\xbe"), "----");  // standard: "++++"
    EXPECT_EQ(Base64UrlEncode("a"), "YQ");           // standard: "YQ=="
}

}  // namespace
