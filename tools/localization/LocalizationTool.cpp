/*
 * Runs one of three commands that move texts between the string tables and a remote service. The
 * command name is checked, the options are parsed and the tables are loaded, in that order, before
 * the command's own function runs. Each function starts its HTTP work with callbacks that set
 * `finished` and, on success, `ok`; Wait then drives the client until one of them has run. The two
 * importing commands touch the tables only after the whole answer has been accepted, and call Save
 * as their last step that can fail.
 */
#include "tools/localization/LocalizationTool.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "engine/net/HttpClient.h"
#include "tools/localization/AtomicFile.h"
#include "tools/localization/GoogleOAuthTokenRequester.h"
#include "tools/localization/GoogleSpreadsheetDownloader.h"
#include "tools/localization/GoogleSpreadsheetLocalizationProcessor.h"
#include "tools/localization/LocalizelyApiManager.h"
#include "tools/localization/LocalizelyTranslationFile.h"
#include "tools/localization/StringTableFiles.h"
#include "tools/localization/TARNLocalizelyImporterExporter.h"

namespace TARN::Localization {

using Runtime::LocalizedTerm;

// An unset variable gives nullopt and a variable set to nothing gives an empty string;
// Options::Get treats both as not given.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

namespace {

constexpr const char* kUsage =
    "usage: tarn-l10n COMMAND --content DIR [options]\n"
    "  localizely-upload    export the default language's texts to the translation service\n"
    "                       [--project ID] [--url URL] [--overwrite]\n"
    "  localizely-download  download every locale's texts and import them into the tables\n"
    "                       --file PATH [--project ID] [--url URL]\n"
    "  sheets-import        import a spreadsheet's sheets into the tables\n"
    "                       [--spreadsheet ID] [--account EMAIL] [--key-file FILE.p12]\n"
    "                       [--scope SCOPE] [--token-url URL] [--sheets-url URL]\n"
    "Secrets come from the environment: TARN_LOCALIZELY_API_TOKEN, TARN_SHEETS_API_KEY,\n"
    "TARN_SHEETS_KEY_PASSWORD. See README.md for the variables that stand for options.\n";

// One row of the option table. Parse looks only at `name` and `flag`; Get uses `environment` and
// `fallback` when the command line is silent.
struct Option {
    const char* name;         // "--project"
    const char* environment;  // the variable read when the option is not given; null for none
    const char* fallback;     // the value when neither is given; null for none (required)
    bool flag = false;        // takes no value
};

// Options of all commands; a command reads the ones it needs.
const Option kOptions[] = {
    {"--content", nullptr, "content"},
    {"--project", "TARN_LOCALIZELY_PROJECT", nullptr},
    {"--url", "TARN_LOCALIZELY_URL", "https://api.localizely.com"},
    {"--api-token", "TARN_LOCALIZELY_API_TOKEN", nullptr},
    {"--overwrite", nullptr, nullptr, true},
    {"--file", "TARN_LOCALIZELY_FILE", nullptr},
    {"--spreadsheet", "TARN_SHEETS_SPREADSHEET", nullptr},
    {"--account", "TARN_SHEETS_ACCOUNT", nullptr},
    {"--key-file", "TARN_SHEETS_KEY_FILE", nullptr},
    {"--key-password", "TARN_SHEETS_KEY_PASSWORD", nullptr},
    {"--api-key", "TARN_SHEETS_API_KEY", nullptr},
    {"--scope", "TARN_SHEETS_SCOPE", "https://www.googleapis.com/auth/spreadsheets.readonly"},
    {"--token-url", "TARN_SHEETS_TOKEN_URL", "https://oauth2.googleapis.com/token"},
    {"--sheets-url", "TARN_SHEETS_URL", "https://sheets.googleapis.com"},
};

// Collects what the command line gives and resolves the rest on demand. A missing value is
// therefore reported only by the command that asks for it, not while parsing.
class Options {
public:
    // Both arguments are kept by reference and must outlive this object.
    Options(const EnvironmentLookup& environment, std::ostream& err) : _environment(environment), _err(err) {}

    // Starts at 1 because args[0] is the command. With "localizely-upload --project abc
    // --overwrite", i = 1 matches "--project" and takes "abc" from index 2, and the loop goes on
    // at 3 with the flag. An option of another command is accepted and simply not read.
    bool Parse(const std::vector<std::string>& args) {
        for (std::size_t i = 1; i < args.size(); ++i) {
            const Option* option = nullptr;
            // Names must match in full, so "--project=abc" is an unknown option.
            for (const Option& o : kOptions)
                if (args[i] == o.name) option = &o;
            if (!option) {
                _err << "unknown option '" << args[i] << "'\n" << kUsage;
                return false;
            }
            if (option->flag) {
                _given[option->name] = "1";
                continue;
            }
            if (i + 1 >= args.size()) {
                _err << "option '" << args[i] << "' needs a value\n";
                return false;
            }
            // The increment skips the value, so it is not read as an option next. An option given
            // twice keeps its last value.
            _given[option->name] = args[++i];
        }
        return true;
    }

    // Looks only at the command line; a flag's presence is its value.
    bool Flag(const std::string& name) const { return _given.count(name) != 0; }

    // The option's value from the command line, the environment or its
    // fallback; none (with a message) when it is required and missing.
    std::optional<std::string> Get(const std::string& name) {
        // The command line wins even with an empty value, unlike the environment below, where an
        // empty variable falls through to the fallback.
        if (auto it = _given.find(name); it != _given.end()) return it->second;
        for (const Option& o : kOptions) {
            if (name != o.name) continue;
            if (o.environment)
                if (auto value = _environment(o.environment); value && !value->empty()) return value;
            if (o.fallback) return std::string(o.fallback);
            _err << "missing " << name;
            if (o.environment) _err << " (or " << o.environment << " in the environment)";
            _err << "\n";
            return std::nullopt;
        }
        // Reached only for a name that is not in kOptions; no message is written then.
        return std::nullopt;
    }

private:
    const EnvironmentLookup& _environment;
    std::ostream& _err;
    std::map<std::string, std::string> _given;
};

// Drives the client until `finished` is set or nothing is left running.
bool Wait(Engine::Net::HttpClient& client, const bool& finished) {
    // The flag is tested before the first poll because a callback may already have run:
    // LocalizelyApiManager::Upload, for one, reports an unreadable file before it returns. True
    // means only that an answer came, good or bad; callers look at their own `ok` for success.
    while (!finished) {
        client.Poll();
        if (finished) break;
        if (client.ActiveCount() == 0) {
            client.Poll();  // runs callbacks of requests that ended at once
            return finished;
        }
        // Sleeps for at most 200 ms, or less when there is network activity, instead of spinning
        // on Poll.
        client.WaitForActivity(std::chrono::milliseconds(200));
    }
    return true;
}

// Copies the shared terms into plain values, the form Import takes. A term listed twice is copied
// twice and also counts twice in the final message.
std::vector<LocalizedTerm> Values(const GoogleSpreadsheetImporter::Runtime::GoogleSpreadsheetLocalizationProcessor::TermList& list) {
    std::vector<LocalizedTerm> terms;
    for (const auto& term : list) terms.push_back(*term);
    return terms;
}

// {"en", "de"} becomes "en,de"; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& codes) {
    std::string joined;
    for (const std::string& code : codes) joined += (joined.empty() ? "" : ",") + code;
    return joined;
}

// A private folder for the upload file, removed with it.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        // The 64-bit random name keeps runs at the same time out of each other's folder.
        std::mt19937_64 random{std::random_device{}()};
        path = std::filesystem::temp_directory_path() / ("tarn-l10n-" + std::to_string(random()));
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    ~ScratchFolder() {
        // The overload with an error code is used because an exception must not leave a
        // destructor; a folder that cannot be removed stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Exports the terms, writes them to a scratch file and sends that file. The tables are not saved
// here.
int Upload(Options& options, TARNStylesFiles& styles, std::ostream& out, std::ostream& err) {
    const auto project = options.Get("--project"), url = options.Get("--url"), token = options.Get("--api-token");
    // All the lookups have run before this test, so a single run names every missing option.
    if (!project || !url || !token) return 2;
    TARNLocalizelyImporterExporter exporter(styles);
    const std::vector<LocalizedTerm> terms = exporter.Export();
    const std::string language = exporter.GetExportSourceLanguageCode();

    ScratchFolder scratch;
    // The file name matters beyond this folder: the upload form sends it along, for example as
    // "en.json".
    const std::filesystem::path file = scratch.path / (language + ".json");
    std::string error;
    if (!WriteFileAtomically(file, Localizely::WriteTranslationFile(terms, {language}), error)) {
        err << error << "\n";
        return 1;
    }
    Engine::Net::HttpClient client;
    Localizely::LocalizelyApiManager api(client, *url);
    api.SetAPIKey(*token);
    // The callbacks write to these locals by reference, so the function must not return before
    // Wait is done with the client.
    bool finished = false, ok = false;
    api.Upload(*project, language, file, options.Flag("--overwrite"),
               [&](const std::string&) { finished = ok = true; },
               [&](std::int64_t status, const std::string& text) {
                   err << "Upload failed (" << status << "): " << text << "\n";
                   finished = true;
               });
    // No answer leaves `ok` false, so the next line ends the command in this case too.
    if (!Wait(client, finished)) err << "Upload got no answer\n";
    if (!ok) return 1;
    out << "Uploaded " << terms.size() << " terms in '" << language << "'\n";
    return 0;
}

// Fetches all import languages in one file, checks it, puts it in place and only then imports it.
int Download(Options& options, TARNStylesFiles& styles, std::ostream& out, std::ostream& err) {
    const auto project = options.Get("--project"), url = options.Get("--url"), token = options.Get("--api-token"),
               file = options.Get("--file");
    if (!project || !url || !token || !file) return 2;
    TARNLocalizelyImporterExporter importer(styles);

    Engine::Net::HttpClient client;
    Localizely::LocalizelyApiManager api(client, *url);
    api.SetAPIKey(*token);
    // The answer lands next to the file and replaces it only once it reads
    // as a translation file, so neither a broken transfer nor a broken
    // answer costs the previous download.
    std::filesystem::path incoming = *file;
    // Appends to the file name, so "texts.json" gives "texts.json.incoming" in the same folder.
    // The rename below then stays within one folder and can replace the old file in one step.
    incoming += ".incoming";
    bool finished = false, ok = false;
    api.Download(*project, Join(importer.GetImportLanguageCodes()), incoming,
                 [&](const std::string&) { finished = ok = true; },
                 [&](std::int64_t status, const std::string& text) {
                     err << "Download failed (" << status << "): " << text << "\n";
                     finished = true;
                 });
    if (!Wait(client, finished)) err << "Download got no answer\n";
    if (!ok) return 1;

    std::string text, error;
    std::vector<LocalizedTerm> terms;
    // The file is parsed before it is moved; the terms read here are the ones imported below, so
    // it is not read again.
    const bool readable =
        ReadWholeFile(incoming, text, error) && Localizely::ReadTranslationFile(text, terms, error);
    std::error_code ec;
    if (readable) std::filesystem::rename(incoming, *file, ec);
    if (!readable || ec) {
        std::filesystem::remove(incoming, ec);
        err << "Download unusable: " << (readable ? ec.message() : error) << "\n";
        return 1;
    }
    // The downloaded file is already in place at this point and stays there even if saving the
    // tables fails.
    importer.Import(terms);
    if (!styles.Save(error)) {
        err << error << "\n";
        return 1;
    }
    out << "Imported " << terms.size() << " terms\n";
    return 0;
}

// Chains two requests: the token request's callback starts the spreadsheet download, whose
// callback turns the sheets into terms. Import and Save run after both, outside the callbacks.
int SheetsImport(Options& options, TARNStylesFiles& styles, std::ostream& out, std::ostream& err) {
    const auto spreadsheet = options.Get("--spreadsheet"), account = options.Get("--account"),
               keyFile = options.Get("--key-file"), password = options.Get("--key-password"),
               apiKey = options.Get("--api-key"), scope = options.Get("--scope"),
               tokenUrl = options.Get("--token-url"), sheetsUrl = options.Get("--sheets-url");
    if (!spreadsheet || !account || !keyFile || !password || !apiKey || !scope || !tokenUrl || !sheetsUrl) return 2;

    namespace Editor = GoogleSpreadsheetImporter::Editor;
    namespace Sheets = GoogleSpreadsheetImporter::Runtime;
    Engine::Net::HttpClient client;
    Editor::GoogleOAuthTokenRequester tokens(client, *tokenUrl);
    Editor::GoogleSpreadsheetDownloader downloader(client, *sheetsUrl);
    Sheets::GoogleSpreadsheetLocalizationProcessor processor;
    bool finished = false, ok = false;
    // Shared by every failing step. It sets `finished` but leaves `ok` false, which ends the wait
    // and makes the command return 1.
    auto fail = [&](const std::string& text) {
        err << text << "\n";
        finished = true;
    };
    // `finished` stays false when the token arrives, so the single Wait below covers the download
    // as well.
    tokens.RequestToken(
        *keyFile, *password, *account, *scope,
        [&](const std::string& token, std::chrono::system_clock::time_point) {
            downloader.ImportSpreadsheetData(
                *spreadsheet, *apiKey, token,
                [&](const Sheets::GoogleSpreadsheet& sheet) {
                    std::string error;
                    // A failed run has to set `finished` through `fail`; otherwise Wait would go
                    // on until the client is idle and report a missing answer too.
                    if (!processor.Process(sheet, error)) return fail(error);
                    finished = ok = true;
                },
                [&](const std::string& error) { fail("Spreadsheet download failed: " + error); });
        },
        [&](const std::string& error) { fail("Token request failed: " + error); });
    if (!Wait(client, finished)) err << "The spreadsheet service gave no answer\n";
    if (!ok) return 1;

    const std::vector<LocalizedTerm> terms = Values(processor.Terms());
    TARNLocalizelyImporterExporter(styles).Import(terms);
    std::string error;
    if (!styles.Save(error)) {
        err << error << "\n";
        return 1;
    }
    out << "Imported " << terms.size() << " terms\n";
    return 0;
}

}  // namespace

int RunLocalizationTool(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                        std::ostream& out, std::ostream& err) {
    // Help that was asked for goes to `out` with code 0; a call without a command gets the same
    // text on `err` with code 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    // Checked before options and tables, so a mistyped command costs no loading. A new command has
    // to be added here and to the dispatch at the end, where any name not matched falls to
    // SheetsImport.
    if (command != "localizely-upload" && command != "localizely-download" && command != "sheets-import") {
        err << "unknown command '" << command << "'\n" << kUsage;
        return 2;
    }
    Options options(environment, err);
    if (!options.Parse(args)) return 2;
    const auto content = options.Get("--content");
    if (!content) return 2;
    std::string error;
    std::optional<TARNStylesFiles> styles = TARNStylesFiles::Load(*content, error);
    if (!styles) {
        err << error << "\n";
        return 1;
    }
    if (command == "localizely-upload") return Upload(options, *styles, out, err);
    if (command == "localizely-download") return Download(options, *styles, out, err);
    return SheetsImport(options, *styles, out, err);
}

}  // namespace TARN::Localization
