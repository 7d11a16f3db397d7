/*
 * Keeps the sign-in state in the header map itself: there is no separate flag or token field, and
 * being logged in means that the "Authorization" header is present. Running requests share that
 * map, so signing in or out also affects their later attempts.
 */
#include "data/backend/api/transport/WebRequestTransportAuth.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace TARN::API::Transport {

void WebRequestTransportAuth::SetAuthToken(const std::string& jwtToken) {
    // Checked before the map is touched, so a rejected empty token leaves an earlier sign-in in
    // place.
    if (jwtToken.empty())
        throw std::invalid_argument("Trying to authorize a query with jwt token, but no token provided");
    headerValues().Set(JWT_HEADER_FIELD_NAME, "Bearer " + jwtToken);
}

bool WebRequestTransportAuth::IsLoggedIn() const {
    return headerValues().Contains(JWT_HEADER_FIELD_NAME);
}

void WebRequestTransportAuth::SignOut() {
    headerValues().Remove(JWT_HEADER_FIELD_NAME);
}

// Gives the header's value as SetAuthToken stored it, "Bearer " prefix included.
std::optional<std::string> WebRequestTransportAuth::GetAuthToken() const {
    return headerValues().Get(JWT_HEADER_FIELD_NAME);
}

void WebRequestTransportAuth::SetHeader(const std::string& type, const std::string& value) {
    if (!headerValues().TryAdd(type, value)) Engine::Log::Warning(type + " Header already set");
}

void WebRequestTransportAuth::SetHeaderVersion(const std::string& version, const std::string& buildNumber) {
    if (!headerValues().TryAdd(VERSION_HEADER_FIELD_NAME, "QEL-TARN/" + version + " (" + buildNumber + ")"))
        Engine::Log::Warning("Version Header already set");
}

}  // namespace TARN::API::Transport
