/*
 * Checks a web address and hands it to the desktop's default program. An empty string means
 * success in both methods; a refusal or a failed start is logged and returned as text.
 */
#include "app/review/ExternalBrowser.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Process.h"

namespace TARN::Platform {

std::string ExternalBrowser::CheckURL(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https"))
        return "only http and https addresses are opened";
    // Something must follow the "://": for "https" that is 5 + 3 = 8, so an address of 8
    // characters or fewer is refused.
    if (url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0)
        return "not a web address";
    for (const unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "the address holds a space or a control character";
    return "";
}

std::string ExternalBrowser::OpenURL(const std::string& url) {
    std::string error = CheckURL(url);
    if (error.empty()) {
        Engine::ProcessStartResult started = Engine::Process::OpenWithDefaultProgram(url);
        if (!started) error = started.error;
    }
    if (!error.empty()) Engine::Log::Warning("Could not open " + url + " in the browser: " + error);
    return error;
}

}  // namespace TARN::Platform
