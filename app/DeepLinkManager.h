#pragma once
// Deep links into the game ("qel-tarn://...?token=...&state=..."): the
// sign-in page in the browser returns the user's token this way. A link is
// outside input: any program or web page can open one, so a token is taken
// only when it answers a sign-in this process started (RFC 8252's "state").
//
// The event is defined in this header on purpose: lower layers (the backend
// client) subscribe to it without linking the app layer.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace TARN::App {

// A handler of the token event: the sender (always null) and the token.
using TokenHandler = std::function<void(const void* sender, const std::string& token)>;

// The event behind DeepLinkManager::onUserTokenReceived. Adding and
// removing handlers is safe from any thread; handlers run on
// the thread that raises the event. A handler that throws is logged and
// the others still run.
class DeepLinkTokenEvent {
public:
    using HandlerId = std::uint64_t;

    HandlerId Add(TokenHandler handler) {
        std::lock_guard lock(_mutex);
        const HandlerId id = _nextId++;
        _handlers.emplace(id, std::move(handler));
        return id;
    }
    void Remove(HandlerId id) {
        std::lock_guard lock(_mutex);
        _handlers.erase(id);
    }
    bool HasHandlers() const {
        std::lock_guard lock(_mutex);
        return !_handlers.empty();
    }
    void Raise(const std::string& token) const {
        std::map<HandlerId, TokenHandler> handlers;
        {
            std::lock_guard lock(_mutex);
            handlers = _handlers;  // a handler may add or remove others
        }
        for (const auto& [id, handler] : handlers) {
            try {
                handler(nullptr, token);
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
            }
        }
    }

private:
    mutable std::mutex _mutex;
    std::map<HandlerId, TokenHandler> _handlers;  // in subscription order
    HandlerId _nextId = 1;
};

class DeepLinkManager {
public:
    static constexpr const char* USER_TOKEN_NAME = "token";  // the query key of a sign-in token
    static constexpr const char* STATE_NAME = "state";       // the query key of the sign-in's own value
    static constexpr const char* SCHEME = "qel-tarn://";

    // Handlers receive a sender (always null) and the token, decoded. Only
    // the token of a sign-in this process started is raised (see BeginSignIn).
    static inline DeepLinkTokenEvent onUserTokenReceived;

    // Start-up: listens for links handed over by a second process (the
    // desktop starts "tarn <link>" for the scheme) and handles the launch link,
    // if any, at once. Without a runtime folder or with another instance
    // listening it logs why and handles only the launch link. Main thread.
    static void Initialize(const std::string& launchUrl = "");
    // Stops listening (shutdown, tests).
    static void Shutdown();
    static bool Listening();

    // A sign-in through the browser begins: returns a new unguessable value
    // that the sign-in page must send back as "state" with the token. Only
    // the latest sign-in waits; an earlier value stops counting.
    static std::string BeginSignIn();
    // No sign-in waits any more (it finished, or the screen left).
    static void EndSignIn();
    static bool SignInPending();

    // An activated link. Logged with the token's value left out. A link of
    // our scheme that carries "token" raises onUserTokenReceived once, when
    // a sign-in waits and its "state" is that sign-in's value; the sign-in
    // then waits no more. Every other link is logged and ignored.
    static void OnDeepLinkActivated(const std::string& url);

    // The query of a URL (after its first "?", up to a "#") as key to value:
    // pairs split at "&", the key before the first "=", the value all the
    // rest, both percent-decoded. The first occurrence of a key wins; a piece
    // without "=" is skipped. Empty without "?".
    static std::map<std::string, std::string> ExtractUrlData(const std::string& url);

    // The URL with the value of every "token" pair replaced by "<hidden>".
    static std::string WithoutToken(const std::string& url);
};

}  // namespace TARN::App
