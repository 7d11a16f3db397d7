#pragma once
// Deep links into the game ("qel-tarn://...?token=..."): the sign-in page
// returns the user's token this way. Only the token event lives here so far.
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
    // Handlers receive a sender (always null) and the token text as it stands
    // in the link (not decoded).
    static inline DeepLinkTokenEvent onUserTokenReceived;

    // An activated link: raises onUserTokenReceived once when its query (after
    // the first "?", pairs split at "&" and "=") names "token"; the first
    // "token" wins. Nothing happens without subscribers.
    static void OnDeepLinkActivated(const std::string& url);
};

}  // namespace TARN::App
