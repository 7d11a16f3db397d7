#include "app/auth/SignInBrowser.h"

#include <cctype>
#include <memory>
#include <vector>

#include "app/DeepLinkManager.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

namespace TARN::Auth {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The openers started so far, kept until they have ended so none is left
// behind as a zombie.
std::vector<std::unique_ptr<Engine::Process>>& Openers() {
    static std::vector<std::unique_ptr<Engine::Process>> openers;
    std::erase_if(openers, [](const auto& opener) { return opener->HasExited(); });
    return openers;
}

}  // namespace

std::string SignInBrowser::PageUrl(const std::string& loginUrl, const std::string& urlParameters,
                                   const std::string& state, std::string& error) {
    const std::string url = loginUrl + urlParameters;
    // The address comes from the environment list: a server's answer. Only
    // web addresses go to the opener, never a file, a scheme of another
    // program or something it would read as an option.
    if (!StartsWithNoCase(url, "https://") && !StartsWithNoCase(url, "http://")) {
        error = "the sign-in page is not a web address";
        return {};
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            error = "the sign-in page address holds blanks or control characters";
            return {};
        }
    }
    const auto fragment = url.find('#');
    std::string page = url.substr(0, fragment);
    page += page.find('?') == std::string::npos ? '?' : '&';
    page += std::string(App::DeepLinkManager::STATE_NAME) + "=" + state;
    if (fragment != std::string::npos) page += url.substr(fragment);
    return page;
}

bool SignInBrowser::Open(const std::string& loginUrl, const std::string& urlParameters, std::string& error) {
    const std::string state = App::DeepLinkManager::BeginSignIn();
    const std::string page = PageUrl(loginUrl, urlParameters, state, error);
    if (page.empty()) {
        App::DeepLinkManager::EndSignIn();
        return false;
    }
    Engine::ProcessStartResult opened = Engine::Process::OpenWithDefaultProgram(page);
    if (!opened) {
        error = "cannot open the browser: " + opened.error;
        App::DeepLinkManager::EndSignIn();
        return false;
    }
    Openers().push_back(std::move(opened.process));
    Engine::Log::Info("Opened the sign-in page in the browser");
    return true;
}

}  // namespace TARN::Auth
