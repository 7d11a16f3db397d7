#pragma once
// A fake of the online translation service's REST interface on a
// LoopbackServer: one project whose texts are kept per language and term
// name. Requests must carry the project's token in "X-Api-Token"
// (else 401) and address "/v1/projects/<project>/...".
//
//   GET  files/download?type=json&lang_codes=en,es  → {"en": {name: text}, "es": {...}}
//   POST files/upload?lang_code=en&overwrite=True   multipart part "file" with
//        {"en": {name: text}}; without overwrite, texts the project already
//        has for that language stay.
#include <map>
#include <mutex>
#include <string>

#include "tests/support/LoopbackServer.h"

namespace TestSupport {

class FakeTranslationService {
public:
    FakeTranslationService(std::string projectId, std::string apiToken);

    LoopbackServer& Server() { return _server; }
    std::string BaseUrl() const { return _server.BaseUrl(); }
    std::string ProjectPath(const std::string& endpoint) const;  // "/v1/projects/<id>/" + endpoint

    // What a translator typed into the service.
    void SetText(const std::string& language, const std::string& name, const std::string& text);
    std::map<std::string, std::string> Texts(const std::string& language) const;

private:
    ScriptedResponse Download(const RecordedRequest& request);
    ScriptedResponse Upload(const RecordedRequest& request);
    bool Authorised(const RecordedRequest& request) const;

    std::string _projectId;
    std::string _apiToken;
    mutable std::mutex _mutex;
    std::map<std::string, std::map<std::string, std::string>> _texts;  // language → name → text
    LoopbackServer _server;
};

}  // namespace TestSupport
