#pragma once
// The transport of the signed-in user: a WebRequestTransport whose header map
// also carries the bearer token once one is set. Requests made without a
// token go out without "Authorization".
#include <memory>
#include <optional>
#include <string>

#include "data/backend/api/transport/ITARNWebTransportAuth.h"
#include "data/backend/api/transport/WebRequestTransport.h"

namespace TARN::API::Transport {

class WebRequestTransportAuth : public WebRequestTransport, public ITARNWebTransportAuth {
public:
    static constexpr const char* JWT_HEADER_FIELD_NAME = "Authorization";
    static constexpr const char* VERSION_HEADER_FIELD_NAME = "User-Agent";

    using WebRequestTransport::WebRequestTransport;

    void SetAuthToken(const std::string& jwtToken) override;
    bool IsLoggedIn() const override;
    void SignOut() override;
    std::optional<std::string> GetAuthToken() const override;

    // Adds a header; a name already present keeps its old value and logs
    // the warning "<name> Header already set".
    void SetHeader(const std::string& type, const std::string& value);
    // Adds "User-Agent: QEL-TARN/<version> (<buildNumber>)"; when present,
    // logs "Version Header already set" and keeps the old one.
    void SetHeaderVersion(const std::string& version, const std::string& buildNumber);
};

}  // namespace TARN::API::Transport
