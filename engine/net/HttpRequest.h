#pragma once
// What one HTTP transfer sends: a plain record filled by the caller and
// handed to HttpClient::Send. Nothing here touches the network.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

class HttpTransfer;

enum class HttpMethod { Get = 0, Post = 1, Put = 2 };

// "GET", "POST" or "PUT".
const char* HttpMethodName(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https://; other schemes are refused
    // Sent in this order after the client's own Host and Accept lines. Use
    // SetHeader so a name appears once.
    std::vector<std::pair<std::string, std::string>> headers;
    // Raw bytes sent unchanged. None (or a GET) sends no body; a POST or
    // PUT without body sends "Content-Length: 0" and nothing else.
    std::optional<std::string> body;
    // Sent as "Content-Type" unless `headers` already carry one; empty sends
    // no content type at all (the client adds no form-encoding default).
    std::string contentType;
    int timeoutSeconds = 0;  // whole transfer, connect included; 0 = no limit
    // Empty keeps the answer in memory. Otherwise the body is streamed to
    // "<path>.part" and renamed onto `downloadPath` only when the transfer
    // succeeds, so a failed download never replaces or truncates a good file.
    // Parent folders are created. Error answers (status >= 400) are kept in
    // memory instead, where the caller can read what the server said.
    std::filesystem::path downloadPath;
    std::int64_t maxBytes = 0;  // body size cap; larger answers are aborted; 0 = no cap

    // Called once inside HttpClient::Poll when the transfer has ended in any
    // way (also after Abort), never when the client is destroyed first.
    std::function<void(HttpTransfer&)> onComplete;
    // Called inside HttpClient::Poll whenever more of the body has arrived.
    std::function<void(const HttpTransfer&)> onProgress;

    // Replaces the value of a header of the same name (in any letter case)
    // in its place, else appends it.
    HttpRequest& SetHeader(std::string name, std::string value);

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::optional<std::string> body = std::nullopt);
    static HttpRequest Put(std::string url, std::string body);
};

}  // namespace Engine::Net
