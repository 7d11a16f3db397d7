#pragma once
// Fetches a whole spreadsheet with its cell values from the spreadsheet
// service. The API key and the access token travel in the request's
// headers ("X-Goog-Api-Key", "Authorization: Bearer"), never in its URL,
// where proxies and server logs would keep them.
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"
#include "tools/localization/GoogleSpreadsheet.h"

namespace TARN::GoogleSpreadsheetImporter::Editor {

class GoogleSpreadsheetDownloader {
public:
    using OnSpreadsheetImportComplete = std::function<void(const Runtime::GoogleSpreadsheet& spreadsheet)>;
    using OnError = std::function<void(const std::string& error)>;

    // `sheetsApiUrl`: the service's address, a setting of the tool.
    GoogleSpreadsheetDownloader(Engine::Net::HttpClient& client, std::string sheetsApiUrl)
        : _client(client), _sheetsApiUrl(std::move(sheetsApiUrl)) {}

    // Sends the request and returns; the answer comes through the client.
    void ImportSpreadsheetData(const std::string& spreadsheetId, const std::string& apiKey,
                               const std::string& accessToken, OnSpreadsheetImportComplete onCompleteCallback,
                               OnError onErrorCallback);

private:
    Engine::Net::HttpClient& _client;
    std::string _sheetsApiUrl;
};

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
