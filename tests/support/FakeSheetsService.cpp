/*
 * Plays both sides of a service-account login: Token checks a signed assertion and issues a token,
 * and Values hands out the spreadsheet to requests that carry one. The token list links the two,
 * so a client must call the token endpoint first. Tokens, spreadsheet and last error share a
 * mutex; the expected account, scope and API key are set once by the constructor.
 */
#include "tests/support/FakeSheetsService.h"

#include <chrono>
#include <cstdlib>

#include "engine/crypto/Base64.h"
#include "tests/support/FormEncoding.h"

namespace TestSupport {

using Json = nlohmann::json;

namespace {

// Base64url without padding back to bytes; none when it is not that.
std::optional<std::string> Base64UrlDecode(std::string text) {
    // Maps the two URL-safe characters back, then pads to a multiple of four: six characters get
    // "==".
    for (char& c : text) {
        if (c == '+' || c == '/' || c == '=') return std::nullopt;  // standard Base64 is a fault here
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (text.size() % 4) text += '=';
    return Engine::Crypto::Base64DecodeToString(text);
}

}  // namespace

// Only a reference to the key is kept, so it must outlive this object.
FakeSheetsService::FakeSheetsService(const ServiceAccountKey& accountKey, std::string account, std::string scope,
                                     std::string apiKey)
    : _accountKey(accountKey), _account(std::move(account)), _scope(std::move(scope)), _apiKey(std::move(apiKey)) {
    _server.On("POST", "/token", [this](const RecordedRequest& r) { return Token(r); });
    _server.SetFallback([this](const RecordedRequest& r) { return Values(r); });
}

void FakeSheetsService::SetSpreadsheet(const std::string& spreadsheetId, Json spreadsheet) {
    std::lock_guard lock(_mutex);
    _spreadsheetId = spreadsheetId;
    _spreadsheet = std::move(spreadsheet);
}

std::vector<std::string> FakeSheetsService::IssuedTokens() const {
    std::lock_guard lock(_mutex);
    return _tokens;
}

std::string FakeSheetsService::LastGrantError() const {
    std::lock_guard lock(_mutex);
    return _lastGrantError;
}

// Returns the first reason for refusal, or "" when the assertion is good. It reads only members
// fixed at construction, so it needs no lock.
std::string FakeSheetsService::CheckAssertion(const std::string& assertion) const {
    const std::size_t dot1 = assertion.find('.');
    // For "a.b.c" the dots are at 1 and 3, which gives the parts "a", "b" and "c". A missing first
    // dot is passed on, because npos + 1 would wrap to 0.
    const std::size_t dot2 = dot1 == std::string::npos ? dot1 : assertion.find('.', dot1 + 1);
    if (dot2 == std::string::npos) return "not a signed JWT";
    const auto header = Base64UrlDecode(assertion.substr(0, dot1));
    const auto claims = Base64UrlDecode(assertion.substr(dot1 + 1, dot2 - dot1 - 1));
    const auto signature = Base64UrlDecode(assertion.substr(dot2 + 1));
    if (!header || !claims || !signature) return "a part is not base64url";
    // Compared as text, so key order and spacing count too.
    if (*header != R"({"alg":"RS256","typ":"JWT"})") return "unexpected header " + *header;
    // The signature covers the encoded text before the second dot, not the decoded parts.
    if (!_accountKey.VerifyRs256(assertion.substr(0, dot2), *signature)) return "bad signature";
    const Json c = Json::parse(*claims, nullptr, false);
    if (!c.is_object()) return "claims are not JSON";
    if (c.value("iss", "") != _account) return "wrong iss";
    if (c.value("scope", "") != _scope) return "wrong scope";
    if (c.value("aud", "") != TokenUrl()) return "wrong aud";
    if (!c.contains("iat") || !c.contains("exp") || !c["iat"].is_number_integer() || !c["exp"].is_number_integer())
        return "iat/exp missing";
    const long long iat = c["iat"], exp = c["exp"];
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The lifetime must be exactly 3600 seconds, while iat may be up to 300 seconds off either
    // way: now - 300 passes, now - 301 does not.
    if (exp - iat != 3600 || std::llabs(now - iat) > 300) return "iat/exp out of range";
    return {};
}

ScriptedResponse FakeSheetsService::Token(const RecordedRequest& request) {
    const auto form = ParseFormFields(request.body);
    std::string error;
    // An exact match: a content type with a charset added is refused.
    if (request.Header("Content-Type") != "application/x-www-form-urlencoded")
        error = "not a form";
    else if (FieldValue(form, "grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer")
        error = "wrong grant type";
    else
        error = CheckAssertion(FieldValue(form, "assertion"));
    std::lock_guard lock(_mutex);
    // Stored on success too, so a good grant clears the earlier error.
    _lastGrantError = error;
    if (!error.empty())
        return ScriptedResponse::Status(400, Json{{"error", "invalid_grant"}, {"error_description", error}}.dump());
    // Numbered from the list size, so the first token ends in 1 and the second in 2. Tokens stay
    // in the list, so older ones keep working; expires_in is only reported.
    _tokens.push_back("ya29.test-token-" + std::to_string(_tokens.size() + 1));
    return ScriptedResponse::Ok(
        Json{{"access_token", _tokens.back()}, {"expires_in", 3600}, {"token_type", "Bearer"}}.dump());
}

ScriptedResponse FakeSheetsService::Values(const RecordedRequest& request) {
    std::lock_guard lock(_mutex);
    // The order of the checks decides the status: a request lacking both key and token gets 403,
    // not 401.
    if (request.method != "GET" || request.path != "/v4/spreadsheets/" + _spreadsheetId)
        return ScriptedResponse::Status(404, R"({"error":{"code":404}})");
    if (request.Header("X-Goog-Api-Key") != _apiKey) return ScriptedResponse::Status(403, R"({"error":{"code":403}})");
    const std::string authorization = request.Header("Authorization");
    bool known = false;
    for (const std::string& token : _tokens) known = known || authorization == "Bearer " + token;
    if (!known) return ScriptedResponse::Status(401, R"({"error":{"code":401}})");
    // The query is taken from target; path was compared above without it.
    if (FieldValue(QueryOf(request.target), "includeGridData") != "true")
        return ScriptedResponse::Status(400, R"({"error":{"code":400}})");
    return ScriptedResponse::Ok(_spreadsheet.dump());
}

// Turns the row [["k", null]] into one rowData entry whose values are {"formattedValue": "k"} and
// {}. Sheet ids count from 0 in the order given.
Json FakeSheetsService::Spreadsheet(const std::string& spreadsheetId,
                                    const std::vector<std::pair<std::string, Json>>& sheets) {
    Json result = {{"spreadsheetId", spreadsheetId},
                   {"properties", {{"title", "Localisation"}}},
                   {"spreadsheetUrl", "https://example.invalid/" + spreadsheetId},
                   {"sheets", Json::array()}};
    int sheetId = 0;
    for (const auto& [title, rows] : sheets) {
        Json rowData = Json::array();
        for (const Json& row : rows) {
            Json values = Json::array();
            // A null cell becomes an empty object rather than being skipped, so later cells keep
            // their column.
            for (const Json& cell : row)
                values.push_back(cell.is_null() ? Json::object() : Json{{"formattedValue", cell}});
            rowData.push_back({{"values", values}});
        }
        result["sheets"].push_back({{"properties", {{"title", title}, {"sheetId", sheetId++}}},
                                    {"data", Json::array({{{"rowData", rowData}}})}});
    }
    return result;
}

}  // namespace TestSupport
