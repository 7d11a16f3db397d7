#pragma once
// Obtains an access token for a service account through the OAuth 2.0
// JWT-bearer grant: a token signed with the account's key is posted as a
// form to the token endpoint, whose answer carries the access token.
// Account, key file and password are parameters of each call; the token is
// kept only in memory.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

namespace TARN::GoogleSpreadsheetImporter::Editor {

class GoogleOAuthTokenRequester {
public:
    using OnTokenReceived = std::function<void(const std::string& token, std::chrono::system_clock::time_point expiry)>;
    using OnTokenError = std::function<void(const std::string& error)>;

    // `tokenEndpoint`: the token endpoint's address, also the JWT's audience.
    GoogleOAuthTokenRequester(Engine::Net::HttpClient& client, std::string tokenEndpoint)
        : _client(client), _tokenEndpoint(std::move(tokenEndpoint)) {}

    // Sends the grant and returns; the answer comes through the client. A
    // key file that cannot be read or a wrong password fails here, before
    // anything is sent (onErrorCallback runs at once).
    void RequestToken(const std::filesystem::path& p12KeyFilePath, const std::string& keyFilePassword,
                      const std::string& accountEmailAddress, const std::string& scope,
                      OnTokenReceived onCompleteCallback, OnTokenError onErrorCallback);

    const std::string& AccessToken() const { return _accessToken; }

private:
    Engine::Net::HttpClient& _client;
    std::string _tokenEndpoint;
    std::string _accessToken;
};

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
