#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/FakeSheetsService.h"
#include "tests/support/FormEncoding.h"
#include "tests/tools/localization/ContentFixture.h"
#include "tests/tools/localization/ToolRun.h"
#include "tools/localization/StringTableFiles.h"

namespace {

using nlohmann::json;
using TestSupport::RecordedRequest;

constexpr const char* kAccount = "importer@tarn-l10n.example";
constexpr const char* kScope = "https://www.googleapis.com/auth/spreadsheets.readonly";
constexpr const char* kApiKey = "AIza-test-api-key";
constexpr const char* kPassword = "notasecret-test";
constexpr const char* kSpreadsheet = "sheet-1a2b";

class SheetsTool : public ::testing::Test {
protected:
    static TestSupport::ServiceAccountKey& AccountKey() {
        static TestSupport::ServiceAccountKey key;  // one RSA key for the suite: generating takes a while
        return key;
    }

    TestSupport::FakeSheetsService service{AccountKey(), kAccount, kScope, kApiKey};
    TestSupport::ContentFixture fixture;
    std::filesystem::path keyFile = fixture.temp / "account.p12";

    void SetUp() override {
        AccountKey().WritePkcs12(keyFile, kPassword);
        service.SetSpreadsheet(
            kSpreadsheet,
            TestSupport::FakeSheetsService::Spreadsheet(
                kSpreadsheet,
                {{"Labels", json::array({json::array({"key", "en", "~note", "es"}),
                                         json::array({"Season/Reward", "Prize", "shown on the pass", "Premio"}),
                                         json::array({"Common/Back", "Back", "", "Atrás"})})},
                 {"Texts", json::array({json::array({"key", "es"}), json::array({"Help/Draft", "Borrador 2"})})}}));
    }

    std::map<std::string, std::string> Environment() const {
        return {{"TARN_SHEETS_SPREADSHEET", kSpreadsheet}, {"TARN_SHEETS_ACCOUNT", kAccount},
                {"TARN_SHEETS_KEY_FILE", keyFile.string()},  {"TARN_SHEETS_KEY_PASSWORD", kPassword},
                {"TARN_SHEETS_API_KEY", kApiKey},             {"TARN_SHEETS_TOKEN_URL", service.TokenUrl()},
                {"TARN_SHEETS_URL", service.SheetsUrl()}};
    }
    TestSupport::ToolRun Run(const std::map<std::string, std::string>& environment) {
        return TestSupport::RunTool({"sheets-import", "--content", fixture.content.string()}, environment);
    }
    std::string Text(const TARN::Localization::StringTable& table, const std::string& key, const std::string& code) {
        for (const auto& entry : table.entries)
            if (entry.key == key)
                if (const std::string* text = entry.Find(code)) return *text;
        return "<none>";
    }
};

TEST_F(SheetsTool, SignsTheGrantFetchesTheSheetsAndImportsThemIntoTheTables) {
    const auto run = Run(Environment());
    ASSERT_EQ(run.exitCode, 0) << run.err << " / grant: " << service.LastGrantError();
    EXPECT_EQ(service.LastGrantError(), "");
    ASSERT_EQ(service.IssuedTokens().size(), 1u);
    const std::string token = service.IssuedTokens()[0];

    std::string error;
    auto styles = TARN::Localization::TARNStylesFiles::Load(fixture.content, error);
    ASSERT_TRUE(styles) << error;
    EXPECT_EQ(Text(styles->uiLabels, "Season/Reward", "en"), "Prize");
    EXPECT_EQ(Text(styles->uiLabels, "Season/Reward", "es"), "Premio");
    EXPECT_EQ(Text(styles->uiLabels, "Season/Reward", "hi"), "इनाम");  // no Hindi column: kept
    EXPECT_EQ(Text(styles->uiLabels, "Common/Back", "es"), "Atrás");
    EXPECT_EQ(Text(styles->uiLabels, "Common/Back", "hi"), "");
    EXPECT_EQ(Text(styles->uiLabels, "Common/OK", "es"), "Aceptar");  // not in the sheet: untouched
    EXPECT_EQ(Text(styles->contents, "Help/Draft", "es"), "Borrador 2");

    // Key and token ride in headers; no URL carries either.
    const auto requests = service.Server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, std::string("/v4/spreadsheets/") + kSpreadsheet + "?includeGridData=true");
    EXPECT_EQ(requests[1].Header("X-Goog-Api-Key"), kApiKey);
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer " + token);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.target.find(kApiKey), std::string::npos) << request.target;
        EXPECT_EQ(request.target.find(token), std::string::npos) << request.target;
        EXPECT_EQ(request.target.find("access_token"), std::string::npos) << request.target;
    }
    EXPECT_EQ((run.out + run.err).find(token), std::string::npos);
}

TEST_F(SheetsTool, FailuresStopBeforeTheTablesChange) {
    const std::string tablesBefore = TestSupport::ReadText(fixture.Table("UILabels"));
    struct Case {
        const char* what;
        const char* variable;
        std::string value;
        std::size_t requests;  // what reached the fake
        const char* says;
        const char* grantRefusal = nullptr;  // why the token endpoint refused, where it was asked
    };
    const TestSupport::ServiceAccountKey otherKey;
    otherKey.WritePkcs12(fixture.temp / "other.p12", kPassword);
    const std::vector<Case> cases = {
        {"wrong key password", "TARN_SHEETS_KEY_PASSWORD", "guess", 0, "Token request failed: "},
        {"key file missing", "TARN_SHEETS_KEY_FILE", (fixture.temp / "none.p12").string(), 0, "Cannot read"},
        {"account the key is not for", "TARN_SHEETS_ACCOUNT", "other@tarn.example", 1, "invalid_grant", "wrong iss"},
        {"another account's key", "TARN_SHEETS_KEY_FILE", (fixture.temp / "other.p12").string(), 1, "invalid_grant",
         "bad signature"},
        {"wrong API key", "TARN_SHEETS_API_KEY", "AIza-other", 2, "Spreadsheet download failed: HTTP 403"},
        {"unknown spreadsheet", "TARN_SHEETS_SPREADSHEET", "nope", 2, "HTTP 404"},
    };
    for (const Case& c : cases) {
        service.Server().ClearRequests();
        auto environment = Environment();
        environment[c.variable] = c.value;
        const auto run = Run(environment);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(service.Server().Requests().size(), c.requests) << c.what;
        EXPECT_EQ(TestSupport::ReadText(fixture.Table("UILabels")), tablesBefore) << c.what;
        if (c.grantRefusal) EXPECT_EQ(service.LastGrantError(), c.grantRefusal) << c.what;
    }
}

}  // namespace
