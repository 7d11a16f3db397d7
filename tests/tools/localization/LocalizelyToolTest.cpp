#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/FakeTranslationService.h"
#include "tests/support/FormEncoding.h"
#include "tests/tools/localization/ContentFixture.h"
#include "tests/tools/localization/ToolRun.h"
#include "tools/localization/StringTableFiles.h"

namespace {

using TestSupport::RecordedRequest;
using TestSupport::ScriptedResponse;

constexpr const char* kProject = "p-4711";
constexpr const char* kToken = "secret-api-token-1234";

class LocalizelyTool : public ::testing::Test {
protected:
    TestSupport::FakeTranslationService service{kProject, kToken};
    TestSupport::ContentFixture fixture;
    std::filesystem::path file = fixture.temp / "translations.json";

    std::map<std::string, std::string> Environment() const {
        return {{"TARN_LOCALIZELY_API_TOKEN", kToken}, {"TARN_LOCALIZELY_PROJECT", kProject},
                {"TARN_LOCALIZELY_URL", service.BaseUrl()}};
    }
    TestSupport::ToolRun Run(const std::string& command, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{command, "--content", fixture.content.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return TestSupport::RunTool(args, Environment());
    }
    std::string LabelText(const std::string& key, const std::string& code) {
        std::string error;
        auto styles = TARN::Localization::TARNStylesFiles::Load(fixture.content, error);
        for (const auto& entry : styles->uiLabels.entries)
            if (entry.key == key)
                if (const std::string* text = entry.Find(code)) return *text;
        return "<none>";
    }
};

TEST_F(LocalizelyTool, UploadsTheDefaultLanguageAndImportsTheTranslatorsWork) {
    const auto upload = Run("localizely-upload", {"--overwrite"});
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    const auto english = service.Texts("en");
    EXPECT_EQ(english.size(), 6u);
    EXPECT_EQ(english.at("Labels/Season/Reward"), "Reward");
    EXPECT_EQ(english.at("Texts/Help/Draft"), "");

    const RecordedRequest sent = service.Server().RequestsTo(service.ProjectPath("files/upload")).at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, service.ProjectPath("files/upload") + "?lang_code=en&overwrite=True");
    ASSERT_EQ(sent.formParts.size(), 1u);
    EXPECT_EQ(sent.formParts[0].name, "file");
    EXPECT_EQ(sent.formParts[0].filename, "en.json");
    EXPECT_EQ(sent.formParts[0].contentType, "application/json");

    // The translators change Spanish and leave Hindi alone.
    service.SetText("es", "Labels/Season/Reward", "Premio");
    service.SetText("en", "Labels/Season/Reward", "Prize");
    service.SetText("es", "Labels/New/Key", "Nuevo");
    const auto download = Run("localizely-download", {"--file", file.string()});
    ASSERT_EQ(download.exitCode, 0) << download.err;

    const RecordedRequest asked = service.Server().RequestsTo(service.ProjectPath("files/download")).at(0);
    EXPECT_EQ(asked.target, service.ProjectPath("files/download") + "?type=json&lang_codes=en,es,hi");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(LabelText("Season/Reward", "en"), "Prize");
    EXPECT_EQ(LabelText("Season/Reward", "es"), "Premio");
    EXPECT_EQ(LabelText("Season/Reward", "hi"), "इनाम");  // the service has no Hindi text: kept
    EXPECT_EQ(LabelText("New/Key", "es"), "Nuevo");
    EXPECT_EQ(LabelText("New/Key", "hi"), "");

    // The token only ever travels in its header.
    for (const RecordedRequest& request : service.Server().Requests()) {
        EXPECT_EQ(request.Header("X-Api-Token"), kToken);
        EXPECT_EQ(request.target.find(kToken), std::string::npos) << request.target;
    }
    EXPECT_EQ(download.out.find(kToken), std::string::npos);
}

TEST_F(LocalizelyTool, UploadWithoutOverwriteSaysFalseAndKeepsTheServicesTexts) {
    service.SetText("en", "Labels/Common/OK", "Okay");
    ASSERT_EQ(Run("localizely-upload").exitCode, 0);
    EXPECT_EQ(service.Server().Requests().at(0).target,
              service.ProjectPath("files/upload") + "?lang_code=en&overwrite=False");
    EXPECT_EQ(service.Texts("en").at("Labels/Common/OK"), "Okay");
}

TEST_F(LocalizelyTool, AFailedDownloadLeavesTheOldFileAndTablesWhole) {
    const std::string old = R"({"en": {"Labels/Common/OK": "Old"}})";
    std::ofstream(file) << old;
    const std::string tablesBefore = TestSupport::ReadText(fixture.Table("UILabels"));

    struct Case {
        const char* what;
        ScriptedResponse answer;
    };
    // Announces more than it sends, so the body is cut off mid-file.
    ScriptedResponse cut = ScriptedResponse::Ok(R"({"en": {"Labels/Common/OK": "New", "Labels/Season/Reward": "X"}})");
    cut.cutAfterBytes = 20;
    const std::vector<Case> cases = {
        {"server error", ScriptedResponse::Status(500, R"({"errorCode":"internal"})")},
        {"dropped connection", ScriptedResponse::Drop()},
        {"body cut short", cut},
        {"not a translation file", ScriptedResponse::Ok("<html>maintenance</html>", "text/html")},
    };
    for (const Case& c : cases) {
        service.Server().Script("GET", service.ProjectPath("files/download"), {c.answer});
        const auto run = Run("localizely-download", {"--file", file.string()});
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.err.find("Download "), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(TestSupport::ReadText(file), old) << c.what;
        EXPECT_EQ(TestSupport::ReadText(fixture.Table("UILabels")), tablesBefore) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.temp.Path()), {}), 2) << c.what;
    }

    // A wrong token is refused by the service and reported with its status.
    auto environment = Environment();
    environment["TARN_LOCALIZELY_API_TOKEN"] = "wrong";
    TestSupport::FakeTranslationService fresh{kProject, kToken};
    environment["TARN_LOCALIZELY_URL"] = fresh.BaseUrl();
    const auto refused = TestSupport::RunTool(
        {"localizely-download", "--content", fixture.content.string(), "--file", file.string()}, environment);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("(401)"), std::string::npos) << refused.err;
    EXPECT_EQ(TestSupport::ReadText(file), old);
}

TEST_F(LocalizelyTool, MissingSettingsAreUsageErrors) {
    const auto run = TestSupport::RunTool({"localizely-download", "--content", fixture.content.string()},
                                          {{"TARN_LOCALIZELY_PROJECT", kProject}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("missing --api-token (or TARN_LOCALIZELY_API_TOKEN in the environment)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(service.Server().Requests().size(), 0u);
}

}  // namespace
