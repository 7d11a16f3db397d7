/*
 * Turns a PKCS#12 key into a signed claim set, posts it as a form and passes the token in the
 * answer to the caller. Failures before sending call the error callback inside RequestToken; later
 * ones call it from the request's completion handler. After a failure _accessToken keeps the value
 * of the last success.
 */
#include "tools/localization/GoogleOAuthTokenRequester.h"

#include <nlohmann/json.hpp>

#include "tools/localization/JsonWebToken.h"
#include "tools/localization/LocalizelyApiManager.h"

namespace TARN::GoogleSpreadsheetImporter::Editor {

using Engine::Net::HttpRequest;
using Engine::Net::HttpTransfer;
using Engine::Net::TransferResult;
using TARN::Localization::Localizely::EscapeUrlComponent;

namespace {

// What a failed transfer says: the transport's error, else the status and
// the server's own words.
std::string TransferError(const HttpTransfer& transfer) {
    if (!transfer.Error().empty()) return transfer.Error();
    return "HTTP " + std::to_string(transfer.StatusCode()) + ": " + transfer.Text();
}

}  // namespace

void GoogleOAuthTokenRequester::RequestToken(const std::filesystem::path& p12KeyFilePath,
                                             const std::string& keyFilePassword,
                                             const std::string& accountEmailAddress, const std::string& scope,
                                             OnTokenReceived onCompleteCallback, OnTokenError onErrorCallback) {
    const auto requestTime = std::chrono::system_clock::now();
    // One clock reading feeds both claims and the callback's expiry, so exp is iat plus 3600
    // seconds. The expiry is computed here, not read from the answer.
    const auto expiry = requestTime + std::chrono::hours(1);

    std::string error;
    const PrivateKey key = ReadPkcs12PrivateKey(p12KeyFilePath, keyFilePassword, error);
    std::string assertion;
    if (key) {
        JWTClaimSet claims;
        claims.iss = accountEmailAddress;
        claims.scope = scope;
        claims.aud = _tokenEndpoint;
        claims.iat = static_cast<std::int32_t>(std::chrono::system_clock::to_time_t(requestTime));
        claims.exp = static_cast<std::int32_t>(std::chrono::system_clock::to_time_t(expiry));
        assertion = SignJwt(JWTHeader{}, claims, key.get(), error);
    }
    // A key that did not load leaves the assertion empty, so this one test covers both the key and
    // the signing step.
    if (assertion.empty()) {
        if (onErrorCallback) onErrorCallback(error);
        return;
    }

    HttpRequest request = HttpRequest::Post(
        _tokenEndpoint, "grant_type=" + EscapeUrlComponent("urn:ietf:params:oauth:grant-type:jwt-bearer") +
                            "&assertion=" + EscapeUrlComponent(assertion));
    request.contentType = "application/x-www-form-urlencoded";
    // The handler captures `this` and writes _accessToken, so the requester must outlive the
    // transfer.
    request.onComplete = [this, expiry, onCompleteCallback, onErrorCallback](HttpTransfer& transfer) {
        if (transfer.Result() != TransferResult::Success) {
            if (onErrorCallback) onErrorCallback(TransferError(transfer));
            return;
        }
        // With exceptions off, malformed text gives a discarded value, which is not an object, so
        // text() returns an empty string and the no-token branch reports it.
        const nlohmann::json answer = nlohmann::json::parse(transfer.Text(), nullptr, false);
        auto text = [&](const char* name) {
            const bool has = answer.is_object() && answer.contains(name) && answer[name].is_string();
            return has ? answer[name].get<std::string>() : std::string{};
        };
        std::string token = text("access_token");
        if (token.empty()) token = text("id_token");
        if (token.empty()) {
            if (onErrorCallback) onErrorCallback("The token endpoint's answer holds no token");
            return;
        }
        _accessToken = token;
        if (onCompleteCallback) onCompleteCallback(_accessToken, expiry);
    };
    _client.Send(std::move(request));
}

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
