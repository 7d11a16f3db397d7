/*
 * Builds one GET for a spreadsheet with its grid data and turns the reply into either a parsed
 * spreadsheet or an error text. The outcome decides which of the two callbacks runs, and an empty
 * callback is skipped.
 */
#include "tools/localization/GoogleSpreadsheetDownloader.h"

#include "tools/localization/LocalizelyApiManager.h"

namespace TARN::GoogleSpreadsheetImporter::Editor {

using Engine::Net::HttpRequest;
using Engine::Net::HttpTransfer;
using Engine::Net::TransferResult;

void GoogleSpreadsheetDownloader::ImportSpreadsheetData(const std::string& spreadsheetId, const std::string& apiKey,
                                                        const std::string& accessToken,
                                                        OnSpreadsheetImportComplete onCompleteCallback,
                                                        OnError onErrorCallback) {
    HttpRequest request = HttpRequest::Get(_sheetsApiUrl + "/v4/spreadsheets/" +
                                           Localization::Localizely::EscapeUrlComponent(spreadsheetId) +
                                           "?includeGridData=true");
    if (!apiKey.empty()) request.SetHeader("X-Goog-Api-Key", apiKey);
    if (!accessToken.empty()) request.SetHeader("Authorization", "Bearer " + accessToken);
    // Both callbacks are captured by value and `this` is not, so the handler does not depend on
    // the downloader's lifetime.
    request.onComplete = [onCompleteCallback, onErrorCallback](HttpTransfer& transfer) {
        std::string error;
        if (transfer.Result() != TransferResult::Success) {
            error = !transfer.Error().empty()
                        ? transfer.Error()
                        : "HTTP " + std::to_string(transfer.StatusCode()) + ": " + transfer.Text();
        } else if (auto spreadsheet = Runtime::GoogleSpreadsheet::Parse(transfer.Text(), error)) {
            // The spreadsheet is local to this branch; a callback that needs it later must copy
            // it.
            if (onCompleteCallback) onCompleteCallback(*spreadsheet);
            return;
        }
        // Reached by a failed transfer and by a failed Parse, which has filled `error`.
        if (onErrorCallback) onErrorCallback(error);
    };
    _client.Send(std::move(request));
}

}  // namespace TARN::GoogleSpreadsheetImporter::Editor
