#pragma once
// The sign-in web page on a desktop: opened in the user's own browser
// (RFC 8252, "OAuth 2.0 for Native Apps") instead of a web view inside the
// game. The page returns to the game through a "qel-tarn://" link carrying
// the token and the "state" value this sign-in made, which DeepLinkManager
// checks before anything takes the token.
#include <string>

namespace TARN::Auth {

class SignInBrowser {
public:
    // Opens loginUrl + urlParameters with "state=<new value>" added to its
    // query, through the desktop's opener (xdg-open, started without a
    // shell). Only http and https addresses are opened; anything else, or an
    // opener that cannot be started, is an error and no sign-in waits.
    static bool Open(const std::string& loginUrl, const std::string& urlParameters, std::string& error);

    // The address Open would open for this state; empty when it is refused.
    static std::string PageUrl(const std::string& loginUrl, const std::string& urlParameters,
                               const std::string& state, std::string& error);
};

}  // namespace TARN::Auth
