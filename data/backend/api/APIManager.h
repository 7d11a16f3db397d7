#pragma once
// The one way to the backend: APIManager::instance()->gameAPI.
//
// The first read of instance() makes the client the settings ask for
// (BackendSettings::backend): the live one over HTTP, or the offline one
// that needs no server. The instance then lives for the whole process.
//
// The offline client lives above this layer's transport code and registers
// itself with RegisterOfflineClient at start-up; until one is registered an
// offline request falls back to the live client with a warning.
//
// The live client also takes tokens from deep links: each token that
// arrives on DeepLinkManager::onUserTokenReceived is handed to its
// SetAuthToken as received.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/ITARNGameAPI.h"

namespace TARN::API {

class APIManager {
public:
    using OfflineClientFactory = std::function<std::shared_ptr<ITARNGameAPI>()>;

    // The instance, made by Create() on first read; null (with the warning
    // "Failed to create APIManager Instance") when none could be made.
    static APIManager* instance();

    std::shared_ptr<ITARNGameAPI> gameAPI;

    // The client the settings name (BackendSettings::Current() by default).
    // Returns the existing instance when there is one.
    static APIManager* Create();
    static APIManager* Create(const BackendSettings& settings);
    // Each returns the existing instance when there is one (and logs
    // "Instance is already created"); otherwise makes its client:
    // the live client with `path` as base path and JSON content type,
    static APIManager* CreateOnline(const std::string& path);
    // the live client with an empty base path and no content-type header,
    static APIManager* CreateLocal();
    // the offline client (null with an error when none is registered).
    static APIManager* CreateDummy();
    // Makes `gameAPI` the instance's client, replacing any earlier instance.
    static APIManager* Install(std::shared_ptr<ITARNGameAPI> gameAPI);

    static void RegisterOfflineClient(OfflineClientFactory factory);
    static bool HasOfflineClient();

    // Drops the instance (tests, tools). The next read of instance() makes a new one.
    static void DestroyInstance();

    ~APIManager();
    APIManager(const APIManager&) = delete;
    APIManager& operator=(const APIManager&) = delete;

private:
    explicit APIManager(std::shared_ptr<ITARNGameAPI> gameAPI);
    static APIManager* MakeLive(const std::string& path, bool jsonContentType,
                                std::shared_ptr<const BackendSettings> settings);

    std::uint64_t _tokenSubscription = 0;  // 0 = not subscribed
};

}  // namespace TARN::API
