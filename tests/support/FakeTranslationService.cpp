/*
 * Keeps one project's texts in memory and lets a client download and upload them as JSON. SetText
 * and Texts reach the same map from the test's side, so a test can play the translator and then
 * check what an upload changed. A mutex guards the map; the project id and token do not change
 * after construction and are read without it.
 */
#include "tests/support/FakeTranslationService.h"

#include <nlohmann/json.hpp>

#include "tests/support/FormEncoding.h"

namespace TestSupport {

using Json = nlohmann::json;

FakeTranslationService::FakeTranslationService(std::string projectId, std::string apiToken)
    : _projectId(std::move(projectId)), _apiToken(std::move(apiToken)) {
    // ProjectPath needs _projectId, which the initialiser list has already set. The routes are
    // fixed to that id.
    _server.On("GET", ProjectPath("files/download"), [this](const RecordedRequest& r) { return Download(r); });
    _server.On("POST", ProjectPath("files/upload"), [this](const RecordedRequest& r) { return Upload(r); });
}

std::string FakeTranslationService::ProjectPath(const std::string& endpoint) const {
    return "/v1/projects/" + _projectId + "/" + endpoint;
}

void FakeTranslationService::SetText(const std::string& language, const std::string& name, const std::string& text) {
    std::lock_guard lock(_mutex);
    // Adds the language on first use and replaces an existing text, whatever an upload would do.
    _texts[language][name] = text;
}

std::map<std::string, std::string> FakeTranslationService::Texts(const std::string& language) const {
    std::lock_guard lock(_mutex);
    // find instead of [], so that asking for an unknown language does not add it.
    const auto it = _texts.find(language);
    return it == _texts.end() ? std::map<std::string, std::string>{} : it->second;
}

bool FakeTranslationService::Authorised(const RecordedRequest& request) const {
    return request.Header("X-Api-Token") == _apiToken;
}

ScriptedResponse FakeTranslationService::Download(const RecordedRequest& request) {
    if (!Authorised(request)) return ScriptedResponse::Status(401, R"({"errorCode":"unauthorized"})");
    const auto query = QueryOf(request.target);
    if (FieldValue(query, "type") != "json") return ScriptedResponse::Status(400, R"({"errorCode":"bad_type"})");
    Json file = Json::object();
    std::lock_guard lock(_mutex);
    std::string codes = FieldValue(query, "lang_codes");
    // Takes one code per round: "en,es" gives "en" and leaves "es", then gives "es" and leaves
    // nothing. An empty list answers {}.
    while (!codes.empty()) {
        const std::size_t comma = codes.find(',');
        const std::string code = codes.substr(0, comma);
        // Set before the lookup, so a language without texts still appears, as an empty object.
        file[code] = Json::object();
        if (auto it = _texts.find(code); it != _texts.end())
            for (const auto& [name, text] : it->second) file[code][name] = text;
        codes = comma == std::string::npos ? std::string{} : codes.substr(comma + 1);
    }
    return ScriptedResponse::Ok(file.dump());
}

ScriptedResponse FakeTranslationService::Upload(const RecordedRequest& request) {
    if (!Authorised(request)) return ScriptedResponse::Status(401, R"({"errorCode":"unauthorized"})");
    const auto query = QueryOf(request.target);
    const std::string language = FieldValue(query, "lang_code");
    const std::string overwrite = FieldValue(query, "overwrite");
    const RecordedFormPart* part = nullptr;
    // When several parts are named "file", the last one counts.
    for (const RecordedFormPart& p : request.formParts)
        if (p.name == "file") part = &p;
    if (language.empty() || !part || part->contentType != "application/json")
        return ScriptedResponse::Status(400, R"({"errorCode":"bad_request"})");
    const Json file = Json::parse(part->content, nullptr, false);
    // The file must hold an object under the same language as lang_code; other languages in it are
    // ignored.
    if (file.is_discarded() || !file.contains(language) || !file[language].is_object())
        return ScriptedResponse::Status(400, R"({"errorCode":"invalid_file"})");
    std::lock_guard lock(_mutex);
    auto& texts = _texts[language];
    for (const auto& [name, text] : file[language].items()) {
        // Only the exact spelling "True" overwrites. Otherwise, with a = "x" stored, uploading a =
        // "y" and b = "z" keeps "x" and adds b.
        if (overwrite == "True" || !texts.count(name)) texts[name] = text.get<std::string>();
    }
    return ScriptedResponse::Ok(R"({"message":"uploaded"})");
}

}  // namespace TestSupport
