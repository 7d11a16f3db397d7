/*
 * Builds the request records that the client sends and keeps their header names unique regardless
 * of letter case. The factories set only method, URL and body, leaving the other fields at their
 * defaults.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine::Net {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    // The size check comes first because std::equal reads as many characters from `b` as `a` has.
    // The casts matter since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
    }
    return "GET";
}

// A replaced header keeps its position and its first spelling: setting "accept" after "Accept"
// changes only the value. Returns the request so calls can be chained.
HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& [existing, existingValue] : headers) {
        if (SameName(existing, name)) {
            existingValue = std::move(value);
            return *this;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::optional<std::string> body) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

HttpRequest HttpRequest::Put(std::string url, std::string body) {
    HttpRequest request;
    request.method = HttpMethod::Put;
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

}  // namespace Engine::Net
