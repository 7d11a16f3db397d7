/*
 * Holds the process's single APIManager and chooses the client it carries. instance() returns the
 * held object or runs Create(), which goes by the settings to the registered offline factory or to
 * MakeLive. Both routes end in Install, where the object is constructed and stored. A manager with
 * a live client also listens for deep-link tokens until it is destroyed.
 */
#include "data/backend/api/APIManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/DeepLinkManager.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/TARNGameAPI.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/backend/api/transport/WebRequestTransport.h"
#include "data/backend/api/transport/WebRequestTransportAuth.h"
#include "engine/base/Log.h"

namespace TARN::API {
namespace {

// Owns the instance. The raw pointers handed out elsewhere do not, and dangle after Install or
// DestroyInstance.
std::unique_ptr<APIManager>& Instance() {
    static std::unique_ptr<APIManager> instance;
    return instance;
}

// Kept apart from the instance, so a registered factory survives DestroyInstance.
APIManager::OfflineClientFactory& OfflineFactory() {
    static APIManager::OfflineClientFactory factory;
    return factory;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Logs on a hit, which is why instance() tests Instance() itself: ordinary reads stay out of the
// log.
APIManager* Existing() {
    if (!Instance()) return nullptr;
    Engine::Log::Info("Instance is already created");
    return Instance().get();
}

}  // namespace

APIManager::APIManager(std::shared_ptr<ITARNGameAPI> client) : gameAPI(std::move(client)) {
    // The cast yields null for any client other than TARNGameAPI, and the subscription id then
    // stays 0.
    if (auto live = std::dynamic_pointer_cast<TARNGameAPI>(gameAPI)) {
        // The handler holds the client weakly, so the event does not keep it alive; a token
        // arriving after the client is gone is dropped.
        std::weak_ptr<TARNGameAPI> weak = live;
        _tokenSubscription = App::DeepLinkManager::onUserTokenReceived.Add(
            [weak](const void*, const std::string& token) {
                if (auto api = weak.lock()) api->SetAuthToken(token);
            });
    }
}

APIManager::~APIManager() {
    if (_tokenSubscription) App::DeepLinkManager::onUserTokenReceived.Remove(_tokenSubscription);
}

APIManager* APIManager::instance() {
    if (Instance()) return Instance().get();
    if (APIManager* made = Create()) return made;
    Engine::Log::Warning("Failed to create APIManager Instance");
    return nullptr;
}

APIManager* APIManager::Create() { return Create(*BackendSettings::Current()); }

APIManager* APIManager::Create(const BackendSettings& settings) {
    if (APIManager* existing = Existing()) return existing;
    // Anything but "online" in any letter case counts as offline: "Online" is live, "onlin" is
    // not.
    if (!EqualsIgnoreCase(settings.backend, BackendSettings::ONLINE)) {
        if (HasOfflineClient()) return CreateDummy();
        Engine::Log::Warning("The offline backend is not available; using the online backend");
    }
    // The settings are copied, so the client does not depend on how long the caller's object
    // lives.
    return MakeLive("", true, std::make_shared<const BackendSettings>(settings));
}

// Does not look for an existing instance; its callers do that first. The JSON header goes on the
// authenticated transport only.
APIManager* APIManager::MakeLive(const std::string& path, bool jsonContentType,
                                 std::shared_ptr<const BackendSettings> settings) {
    auto auth = std::make_shared<Transport::WebRequestTransportAuth>();
    if (jsonContentType) auth->SetHeader("Content-Type", "application/json");
    auto noAuth = std::make_shared<Transport::WebRequestTransport>();
    auto paths = std::make_shared<TARNGameAPIPaths>(path, std::move(settings));
    return Install(std::make_shared<TARNGameAPI>(std::move(paths), std::move(auth), std::move(noAuth)));
}

APIManager* APIManager::CreateOnline(const std::string& path) {
    if (APIManager* existing = Existing()) return existing;
    return MakeLive(path, true, BackendSettings::Current());
}

APIManager* APIManager::CreateLocal() {
    if (APIManager* existing = Existing()) return existing;
    return MakeLive("", false, BackendSettings::Current());
}

APIManager* APIManager::CreateDummy() {
    if (APIManager* existing = Existing()) return existing;
    // A registered factory may itself return null. That ends in the same error, and Create() then
    // returns null without trying the live client.
    std::shared_ptr<ITARNGameAPI> client = OfflineFactory() ? OfflineFactory()() : nullptr;
    if (!client) {
        Engine::Log::Error("No offline backend client is registered");
        return nullptr;
    }
    return Install(std::move(client));
}

APIManager* APIManager::Install(std::shared_ptr<ITARNGameAPI> client) {
    // The earlier instance goes first, so its deep-link subscription is gone
    // before the new one subscribes.
    Instance().reset();
    // The constructor is private, which rules out std::make_unique here.
    Instance().reset(new APIManager(std::move(client)));
    return Instance().get();
}

// Registering an empty function clears the factory, and HasOfflineClient() turns false. A client
// already installed is unaffected.
void APIManager::RegisterOfflineClient(OfflineClientFactory factory) { OfflineFactory() = std::move(factory); }

bool APIManager::HasOfflineClient() { return static_cast<bool>(OfflineFactory()); }

void APIManager::DestroyInstance() { Instance().reset(); }

}  // namespace TARN::API
