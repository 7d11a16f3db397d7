/*
 * Decides whether a URL may be fetched by testing its characters, then its scheme, then its host.
 * IsAllowedUrl strips the scheme and hands the rest to HostOf, whose result must be non-empty for
 * https or a loopback name for http.
 */
#include "characters/look/PatternTexturePolicy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace TARN::DudAzezi {
namespace {

// Only text is lower-cased, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

// The host of "scheme://[user@]host[:port]/..." in lower case.
std::string HostOf(std::string_view rest) {
    // The path is cut off first, so an '@' inside it is not taken for the end of a user name.
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string host;
    // An IPv6 literal contains colons itself, so it ends at its bracket and keeps both brackets;
    // otherwise host:8080 is cut to host.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        host =
            std::string(authority.substr(0, close == std::string_view::npos ? authority.size() : close + 1));
    } else {
        host = std::string(authority.substr(0, authority.find(':')));
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

}  // namespace

bool PatternTexturePolicy::IsAllowedUrl(std::string_view url) {
    // The unsigned cast keeps bytes above 127 from comparing as negative and being refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;  // no spaces or control characters
    if (StartsWithNoCase(url, "https://")) return !HostOf(url.substr(8)).empty();
    if (allowLoopbackHttp && StartsWithNoCase(url, "http://")) {
        const std::string host = HostOf(url.substr(7));
        return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    }
    return false;
}

}  // namespace TARN::DudAzezi
