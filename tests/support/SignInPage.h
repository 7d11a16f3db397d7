#pragma once
// A stand-in for the backend's sign-in web site on a LoopbackServer: the
// page a browser opens ("/login?state=..."), one redirect inside the site,
// and then the hand-back to the game as a "qel-tarn://auth?token=...&state=..."
// redirect, the way the real site ends a sign-in. The token is sent
// percent-encoded, as a site must send one holding "+", "/" or "=".
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace TestSupport {

class SignInPage {
public:
    explicit SignInPage(std::string token);

    // The address to open: BaseUrl() + "/login".
    std::string LoginUrl() const { return _server.Url("/login"); }
    LoopbackServer& Server() { return _server; }

    // Hands back this state instead of the one the page was opened with (a forged link).
    void ReturnState(std::string state);
    // The state values the page was opened with, in order.
    std::vector<std::string> StatesSeen() const;

    // Percent-encodes every byte outside the unreserved set of RFC 3986.
    static std::string Encode(const std::string& text);

private:
    std::string _token;
    mutable std::mutex _mutex;
    std::optional<std::string> _forcedState;
    std::vector<std::string> _states;
    LoopbackServer _server;
};

}  // namespace TestSupport
