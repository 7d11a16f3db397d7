#include "app/DeepLinkManager.h"

#include <string_view>

namespace TARN::App {

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    if (!onUserTokenReceived.HasHandlers()) return;
    const auto query = url.find('?');
    if (query == std::string::npos) return;
    std::string_view rest(url);
    rest.remove_prefix(query + 1);
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        const auto equals = pair.find('=');
        if (pair.substr(0, equals) == "token") {
            const std::string token(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
            onUserTokenReceived.Raise(token);
            return;
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace TARN::App
