#pragma once
// Opens a web address in the user's browser through the desktop's opener
// ("xdg-open", started as a program of its own, never through a shell).
// Only http and https addresses are opened: anything else (a file, another
// scheme, text with spaces or control characters) is refused, so a setting
// or a server answer can never make the opener run or show something local.
#include <string>

namespace TARN::Platform {

class ExternalBrowser {
public:
    // Empty when the opener was started; otherwise why nothing was opened.
    static std::string OpenURL(const std::string& url);
    // Why the address may not be opened; empty when it may.
    static std::string CheckURL(const std::string& url);
};

}  // namespace TARN::Platform
