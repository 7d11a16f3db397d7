#pragma once
// A transport that carries the signed-in user's bearer token. Being signed
// in is nothing but the presence of the "Authorization" header.
#include <optional>
#include <string>

#include "data/backend/api/transport/ITARNWebTransport.h"

namespace TARN::API::Transport {

class ITARNWebTransportAuth : public virtual ITARNWebTransport {
public:
    // Sets "Authorization" to "Bearer " + token, replacing an earlier value.
    // An empty token throws std::invalid_argument and changes nothing.
    virtual void SetAuthToken(const std::string& jwtToken) = 0;
    virtual bool IsLoggedIn() const = 0;
    // Removes the token; nothing happens when signed out.
    virtual void SignOut() = 0;
    // The stored header value ("Bearer " + token); none when signed out.
    virtual std::optional<std::string> GetAuthToken() const = 0;
};

}  // namespace TARN::API::Transport
