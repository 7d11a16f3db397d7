#include "tests/support/SignInPage.h"

#include <cctype>
#include <utility>

namespace TestSupport {

namespace {

// The value of `key` in the target's query, as sent.
std::string QueryValue(const std::string& target, const std::string& key) {
    const auto query = target.find('?');
    if (query == std::string::npos) return {};
    std::size_t at = query + 1;
    while (at <= target.size()) {
        const auto end = std::min(target.find('&', at), target.size());
        const std::string pair = target.substr(at, end - at);
        if (pair.rfind(key + "=", 0) == 0) return pair.substr(key.size() + 1);
        at = end + 1;
    }
    return {};
}

ScriptedResponse Redirect(std::string location) {
    ScriptedResponse response = ScriptedResponse::Status(302);
    response.headers.emplace_back("Location", std::move(location));
    return response;
}

}  // namespace

SignInPage::SignInPage(std::string token) : _token(std::move(token)) {
    _server.On("GET", "/login", [this](const RecordedRequest& request) {
        const std::string state = QueryValue(request.target, "state");
        {
            std::lock_guard lock(_mutex);
            _states.push_back(state);
        }
        return Redirect(_server.Url("/login/done?state=" + state));
    });
    _server.On("GET", "/login/done", [this](const RecordedRequest& request) {
        std::string state = QueryValue(request.target, "state");
        {
            std::lock_guard lock(_mutex);
            if (_forcedState) state = *_forcedState;
        }
        return Redirect("qel-tarn://auth?token=" + Encode(_token) + "&state=" + state);
    });
}

void SignInPage::ReturnState(std::string state) {
    std::lock_guard lock(_mutex);
    _forcedState = std::move(state);
}

std::vector<std::string> SignInPage::StatesSeen() const {
    std::lock_guard lock(_mutex);
    return _states;
}

std::string SignInPage::Encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace TestSupport
