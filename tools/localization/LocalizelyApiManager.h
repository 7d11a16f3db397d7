#pragma once
// Client of the translation service's REST interface: downloads the
// project's translation files and uploads one. Every request carries the
// project's API token in the "X-Api-Token" header; the token is given at
// run time and kept only in memory, never in a URL, a file or a log.
//
// Requests go out on the engine's HTTP client and answer through it: the
// caller drives the client (a command-line tool polls it until nothing is
// running). Each running request keeps its two callbacks until its answer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace TARN::Localization::Localizely {

class LocalizelyApiManager {
public:
    using CompleteCallback = std::function<void(const std::string& body)>;
    using ErrorCallback = std::function<void(std::int64_t statusCode, const std::string& error)>;

    // One request: where it goes and what it adds to the URL and headers.
    class AbstractRequestData {
    public:
        AbstractRequestData(std::string baseUrl, Engine::Net::HttpMethod method, std::string endpoint)
            : _baseUrl(std::move(baseUrl)), _method(method), _endpoint(std::move(endpoint)) {}
        virtual ~AbstractRequestData() = default;

        // Name → value in insertion order; a name added twice keeps its first value.
        void AddQueryParameter(std::string name, std::string value);
        void AddHeaderParameter(std::string name, std::string value);

        // The request with the token header and every header parameter.
        Engine::Net::HttpRequest CreateWebRequest(const std::string& projectId, const std::string& apiKey) const;
        // Base address + "/v1/projects/" + project + "/" + endpoint + query.
        std::string Url(const std::string& projectId) const;

    protected:
        virtual Engine::Net::HttpRequest CreateWebRequestInternal(const std::string& projectId,
                                                                  const std::string& apiKey) const;
        // Fills the request's body; false when there is nothing to send.
        virtual bool CreateUploadHandler(Engine::Net::HttpRequest& request) const { return false; }
        // Where the answer goes; empty keeps it in memory.
        virtual std::filesystem::path CreateDownloadHandler() const { return {}; }

    private:
        std::string _baseUrl;
        Engine::Net::HttpMethod _method;
        std::string _endpoint;
        std::vector<std::pair<std::string, std::string>> _queryParameters;
        std::vector<std::pair<std::string, std::string>> _headerParameters;
    };

    // GET "files/download": the answer is written to the file only once it
    // has fully arrived, so a failed download leaves the old file whole.
    class DownloadFilesAPIRequest final : public AbstractRequestData {
    public:
        DownloadFilesAPIRequest(std::string baseUrl, std::filesystem::path filePath)
            : AbstractRequestData(std::move(baseUrl), Engine::Net::HttpMethod::Get, "files/download"),
              _filePath(std::move(filePath)) {}

    protected:
        std::filesystem::path CreateDownloadHandler() const override { return _filePath; }

    private:
        std::filesystem::path _filePath;
    };

    // POST "files/upload": a multipart form with one part "file".
    class UploadFileAPIRequest final : public AbstractRequestData {
    public:
        UploadFileAPIRequest(std::string baseUrl, std::filesystem::path filePath)
            : AbstractRequestData(std::move(baseUrl), Engine::Net::HttpMethod::Post, "files/upload"),
              _filePath(std::move(filePath)) {}

    protected:
        bool CreateUploadHandler(Engine::Net::HttpRequest& request) const override;

    private:
        std::filesystem::path _filePath;
    };

    // `baseUrl`: the service's API address, a setting of the tool.
    LocalizelyApiManager(Engine::Net::HttpClient& client, std::string baseUrl)
        : _client(client), _baseUrl(std::move(baseUrl)) {}

    void SetAPIKey(std::string apiKey) { _apiKey = std::move(apiKey); }

    // Languages joined by ","; the file at `path` is replaced on success.
    void Download(const std::string& projectId, const std::string& languageCodes, const std::filesystem::path& path,
                  CompleteCallback completeCallback, ErrorCallback errorCallback);
    void Upload(const std::string& projectId, const std::string& languageCode, const std::filesystem::path& path,
                bool overwrite, CompleteCallback completeCallback, ErrorCallback errorCallback);

    // Requests sent and not yet answered.
    std::size_t RunningCount() const { return _completeCallbackMap.size(); }

private:
    void Send(const AbstractRequestData& data, const std::string& projectId, CompleteCallback completeCallback,
              ErrorCallback errorCallback);
    void OnReponseReceived(Engine::Net::HttpTransfer& operation);

    Engine::Net::HttpClient& _client;
    std::string _baseUrl;
    std::string _apiKey;
    std::map<const Engine::Net::HttpTransfer*, CompleteCallback> _completeCallbackMap;
    std::map<const Engine::Net::HttpTransfer*, ErrorCallback> _errorCallbackMap;
};

// Percent-encodes everything but letters, digits, "-._~" and `keep`.
std::string EscapeUrlComponent(const std::string& text, const std::string& keep = {});

}  // namespace TARN::Localization::Localizely
