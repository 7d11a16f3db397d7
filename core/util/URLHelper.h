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

    // Opens a web page in the desktop's browser: xdg-open started directly
    // (never through a shell) with the address as its one argument. Only
    // http and https addresses are opened; anything else (file:, custom
    // schemes, blanks or control characters) is refused with a logged error.
    // True when the opener was started.
    static bool OpenURL(const std::string& url);
    // Whether OpenURL would open it.
    static bool IsWebAddress(const std::string& url);
};
