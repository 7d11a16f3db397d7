/*
 * Builds the service's requests, sends them and hands each answer to the callbacks of its caller.
 * Download and Upload describe a request as a data object, which Send turns into an HTTP request
 * with address, token and body or target file. Send files the two callbacks under the address of
 * the running transfer, and OnReponseReceived finds them there when the transfer ends. The manager
 * must outlive its running requests, since their completion handler points back to it.
 */
#include "tools/localization/LocalizelyApiManager.h"

#include <cctype>
#include <random>

#include "engine/base/Log.h"
#include "tools/localization/AtomicFile.h"

namespace TARN::Localization::Localizely {

using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpTransfer;
using Engine::Net::TransferResult;

// Works byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". For "/" (2F) the high half picks
// "2" and the low half "F".
std::string EscapeUrlComponent(const std::string& text, const std::string& keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Without the unsigned type a byte above 127 could be negative, which would break both
        // isalnum and the index into `hex`.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string::npos) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

namespace {

// A linear search keeps insertion order, which is also the order of the parameters in the URL.
void AddOnce(std::vector<std::pair<std::string, std::string>>& list, std::string name, std::string value) {
    for (const auto& [existing, ignored] : list)
        if (existing == name) return;
    list.emplace_back(std::move(name), std::move(value));
}

}  // namespace

void LocalizelyApiManager::AbstractRequestData::AddQueryParameter(std::string name, std::string value) {
    AddOnce(_queryParameters, std::move(name), std::move(value));
}

void LocalizelyApiManager::AbstractRequestData::AddHeaderParameter(std::string name, std::string value) {
    AddOnce(_headerParameters, std::move(name), std::move(value));
}

// A download of German and French ends in "files/download?type=json&lang_codes=de,fr".
std::string LocalizelyApiManager::AbstractRequestData::Url(const std::string& projectId) const {
    // Names and values are escaped so a project id or code cannot change the
    // path or add parameters; "," stays, it joins language codes.
    std::string url = _baseUrl + "/v1/projects/" + EscapeUrlComponent(projectId) + "/" + _endpoint;
    for (std::size_t i = 0; i < _queryParameters.size(); ++i) {
        url += i == 0 ? "?" : "&";
        url += EscapeUrlComponent(_queryParameters[i].first) + "=" + EscapeUrlComponent(_queryParameters[i].second, ",");
    }
    return url;
}

// The two handlers are the points where request kinds differ: a download sets only the target
// path, an upload only the body and its content type.
HttpRequest LocalizelyApiManager::AbstractRequestData::CreateWebRequestInternal(const std::string& projectId,
                                                                                const std::string& apiKey) const {
    HttpRequest request;
    request.method = _method;
    request.url = Url(projectId);
    request.downloadPath = CreateDownloadHandler();
    CreateUploadHandler(request);
    return request;
}

HttpRequest LocalizelyApiManager::AbstractRequestData::CreateWebRequest(const std::string& projectId,
                                                                        const std::string& apiKey) const {
    HttpRequest request = CreateWebRequestInternal(projectId, apiKey);
    request.SetHeader("X-Api-Token", apiKey);
    for (const auto& [name, value] : _headerParameters) request.SetHeader(name, value);
    return request;
}

// Reads the file anew and builds the whole form in memory, so the file is no longer needed once
// the request exists.
bool LocalizelyApiManager::UploadFileAPIRequest::CreateUploadHandler(HttpRequest& request) const {
    std::string bytes, error;
    if (!ReadWholeFile(_filePath, bytes, error)) return false;
    // A boundary that cannot occur in the file's bytes.
    std::mt19937_64 random{std::random_device{}()};
    std::string boundary;
    // Draws again until the file does not contain the boundary; a match inside the data could end
    // the part early.
    do {
        boundary = "tarn-" + std::to_string(random()) + std::to_string(random());
    } while (bytes.find(boundary) != std::string::npos);
    std::string name = _filePath.filename().string();
    // A quote or line break would end the quoted file name or the header line, so each is
    // replaced.
    for (char& c : name)
        if (c == '"' || c == '\r' || c == '\n') c = '_';
    std::string body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + name + "\"\r\n";
    body += "Content-Type: application/json\r\n\r\n";
    body += bytes;
    // The line break before the boundary belongs to the delimiter, not to the file, and the
    // closing "--" marks the end of the form.
    body += "\r\n--" + boundary + "--\r\n";
    request.body = std::move(body);
    request.contentType = "multipart/form-data; boundary=" + boundary;
    return true;
}

void LocalizelyApiManager::Download(const std::string& projectId, const std::string& languageCodes,
                                    const std::filesystem::path& path, CompleteCallback completeCallback,
                                    ErrorCallback errorCallback) {
    DownloadFilesAPIRequest data(_baseUrl, path);
    data.AddQueryParameter("type", "json");
    data.AddQueryParameter("lang_codes", languageCodes);
    Send(data, projectId, std::move(completeCallback), std::move(errorCallback));
}

void LocalizelyApiManager::Upload(const std::string& projectId, const std::string& languageCode,
                                  const std::filesystem::path& path, bool overwrite,
                                  CompleteCallback completeCallback, ErrorCallback errorCallback) {
    // An unreadable file fails here, before a request without a body goes out.
    std::string ignored, readError;
    if (!ReadWholeFile(path, ignored, readError)) {
        if (errorCallback) errorCallback(0, readError);
        return;
    }
    UploadFileAPIRequest data(_baseUrl, path);
    data.AddQueryParameter("lang_code", languageCode);
    data.AddQueryParameter("overwrite", overwrite ? "True" : "False");
    Send(data, projectId, std::move(completeCallback), std::move(errorCallback));
}

// `data` is needed only during this call, so callers can pass a local object.
void LocalizelyApiManager::Send(const AbstractRequestData& data, const std::string& projectId,
                                CompleteCallback completeCallback, ErrorCallback errorCallback) {
    HttpRequest request = data.CreateWebRequest(projectId, _apiKey);
    request.onComplete = [this](HttpTransfer& transfer) { OnReponseReceived(transfer); };
    const std::shared_ptr<HttpTransfer> transfer = _client.Send(std::move(request));
    // Stored even when the callback is empty, so RunningCount still counts the request.
    _completeCallbackMap[transfer.get()] = std::move(completeCallback);
    _errorCallbackMap[transfer.get()] = std::move(errorCallback);
}

// Both callbacks are moved out and their entries erased before either is called. A callback can
// therefore start a new request, and RunningCount no longer includes this one.
void LocalizelyApiManager::OnReponseReceived(HttpTransfer& operation) {
    CompleteCallback complete;
    ErrorCallback error;
    if (auto it = _completeCallbackMap.find(&operation); it != _completeCallbackMap.end()) {
        complete = std::move(it->second);
        _completeCallbackMap.erase(it);
    }
    if (auto it = _errorCallbackMap.find(&operation); it != _errorCallbackMap.end()) {
        error = std::move(it->second);
        _errorCallbackMap.erase(it);
    }
    if (operation.Result() == TransferResult::Success) {
        if (complete) complete(operation.Text());
    } else if (error) {
        // The transfer's own error text comes first; if there is none, the caller gets the body of
        // the answer, where a service can explain its refusal.
        error(operation.StatusCode(), operation.Error().empty() ? operation.Text() : operation.Error());
    }
}

}  // namespace TARN::Localization::Localizely
