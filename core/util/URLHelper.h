#pragma once
// Query strings for GET requests.
#include <string>
#include <utility>
#include <vector>

class URLHelper {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // url + "?" + key=value pairs joined by "&", each key and value
    // percent-encoded (RFC 3986 unreserved characters stay).
    static std::string BuildURLParameters(const std::string& url, const Parameters& parameters);
    static std::string BuildParameterArray(const std::vector<std::string>& items);
    static std::string Escape(const std::string& text);
};
