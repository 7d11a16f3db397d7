#pragma once
// A fake of the spreadsheet service and its OAuth token endpoint on one
// LoopbackServer.
//
//   POST /token: a form with grant_type = the JWT-bearer grant and an
//   assertion. The assertion must be an RS256 JWT whose signature the
//   account's public key verifies, with header {"alg":"RS256","typ":"JWT"},
//   iss = the account, scope = the expected scope, aud = this endpoint's
//   URL and exp = iat + 3600 near now; anything else answers 400
//   "invalid_grant". A good grant answers a fresh access token.
//   GET /v4/spreadsheets/<id>?includeGridData=true: needs "X-Goog-Api-Key"
//   and "Authorization: Bearer <a token this fake issued>" (else 401/403)
//   and answers the spreadsheet resource set by the test.
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackServer.h"
#include "tests/support/ServiceAccountKey.h"

namespace TestSupport {

class FakeSheetsService {
public:
    FakeSheetsService(const ServiceAccountKey& accountKey, std::string account, std::string scope,
                      std::string apiKey);

    LoopbackServer& Server() { return _server; }
    std::string TokenUrl() const { return _server.Url("/token"); }
    std::string SheetsUrl() const { return _server.BaseUrl(); }

    void SetSpreadsheet(const std::string& spreadsheetId, nlohmann::json spreadsheet);
    // Access tokens handed out so far, in order.
    std::vector<std::string> IssuedTokens() const;
    // Why the last grant was refused ("" when none was).
    std::string LastGrantError() const;

    // A spreadsheet resource with grid data: sheets of rows of cells, each
    // cell a text or null (a cell without a formatted value).
    static nlohmann::json Spreadsheet(const std::string& spreadsheetId,
                                      const std::vector<std::pair<std::string, nlohmann::json>>& sheets);

private:
    ScriptedResponse Token(const RecordedRequest& request);
    ScriptedResponse Values(const RecordedRequest& request);
    std::string CheckAssertion(const std::string& assertion) const;

    const ServiceAccountKey& _accountKey;
    std::string _account;
    std::string _scope;
    std::string _apiKey;
    mutable std::mutex _mutex;
    std::string _spreadsheetId;
    nlohmann::json _spreadsheet;
    std::vector<std::string> _tokens;
    std::string _lastGrantError;
    LoopbackServer _server;
};

}  // namespace TestSupport
