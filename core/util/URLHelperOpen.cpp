// Opening web pages in the system browser.
#include <cctype>

#include "core/util/URLHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool URLHelper::IsWebAddress(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest) return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool URLHelper::OpenURL(const std::string& url) {
    // The check comes before the process start, so a refused address never reaches the opener.
    if (!IsWebAddress(url)) {
        Engine::Log::Error("OpenURL: refused \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // The result converts to false when the opener could not be started, and then carries the
    // reason in error.
    Engine::ProcessStartResult started = Engine::Process::OpenWithDefaultProgram(url);
    if (!started) {
        Engine::Log::Error("OpenURL: " + started.error);
        return false;
    }
    return true;
}
