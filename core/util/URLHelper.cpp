/*
 * Builds query text: pairs are escaped one by one and joined, so a "&" or "=" inside a value
 * cannot be taken for a separator.
 */
#include "core/util/URLHelper.h"

std::string URLHelper::Escape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned so that c >> 4 stays within 0 to 15 for non-ASCII text: the UTF-8
    // bytes C3 A9 become "%C3%A9", a space "%20".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string URLHelper::BuildURLParameters(const std::string& url, const Parameters& parameters) {
    // The url itself is not escaped, and the "?" is added even when there are no parameters.
    std::string out = url + "?";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out += '&';
        out += Escape(parameters[i].first) + "=" + Escape(parameters[i].second);
    }
    return out;
}

std::string URLHelper::BuildParameterArray(const std::vector<std::string>& items) {
    std::string out;
    // Items are joined with "," unescaped: {"a", "b"} gives "a,b", an empty list "".
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}
