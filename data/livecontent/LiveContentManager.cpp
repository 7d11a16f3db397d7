#include "data/livecontent/LiveContentManager.h"

#include <filesystem>

#include "core/util/FileUtil.h"
#include "data/backend/api/transport/HttpClientSystem.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/net/HttpClient.h"

namespace TARN::BundledAssets {
namespace fs = std::filesystem;

LiveContentManager::~LiveContentManager() = default;

void LiveContentManager::Initialize() {
    StartCoroutine(LoadBundle("popups"));
    StartCoroutine(LoadBundle("uiscreens"));
}

Engine::Routine LiveContentManager::LoadBundle(std::string name) {
    if (!loadBundles) {
        Engine::Log::Warning("Loading bundles is disabled.");
        co_return;
    }
    const auto target = LiveContent::IsSafeContentId(name)
                            ? QEL::Core::Util::FileUtil::SafeJoin(Engine::FileSystem::DataDir() / "LiveBundles",
                                                                  name + ".assetBundle")
                            : std::nullopt;
    Engine::Net::HttpClient* client = API::Transport::HttpClientSystem::Client();
    std::shared_ptr<Engine::Net::HttpTransfer> transfer;
    if (target && client) {
        Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(bundleURL + name);
        request.downloadPath = *target;
        transfer = client->Send(std::move(request));
        co_await transfer;
    }
    if (!transfer || transfer->Result() != Engine::Net::TransferResult::Success) {
        Engine::Log::Error("[LiveContentManager] Couldn't download bundle: " + name);
        co_return;
    }
    auto load = Engine::Bundles::AssetBundle::LoadFromFile(*target);
    if (!load) {
        Engine::Log::Error("[LiveContentManager] Couldn't download bundle: " + name + " (" + load.error + ")");
        co_return;
    }
    std::shared_ptr<Engine::Bundles::AssetBundle> bundle(std::move(load.bundle));
    bundlesByID[name] = bundle;
    // Listed as errors so they stand out in the development console.
    for (const auto& asset : bundle->AssetNames()) Engine::Log::Error(asset);
}

Engine::Object* LiveContentManager::GetAsset(const CachedBundledAsset& asset) {
    const std::string& bundleName = asset.bundleName;
    const std::string& assetName = asset.assetName;
    std::shared_ptr<Engine::Bundles::AssetBundle> bundle;
    if (auto it = bundlesByID.find(bundleName); it != bundlesByID.end() && it->second->IsLoaded()) {
        bundle = it->second;
    } else if (LiveContent::IsSafeContentId(bundleName)) {
        auto load = Engine::Bundles::AssetBundle::LoadFromFile(Engine::FileSystem::ContentDir() / bundleName);
        if (!load) {
            Engine::Log::Error(load.error);
            return nullptr;
        }
        bundle = std::shared_ptr<Engine::Bundles::AssetBundle>(std::move(load.bundle));
        bundlesByID[bundleName] = bundle;
    }
    lastLoadedAsset = nullptr;
    const auto text = bundle ? bundle->LoadAssetText(assetName) : std::nullopt;
    if (!text) return nullptr;
    try {
        Engine::Object* object = Engine::Resources::FromJson(Engine::Json::parse(*text), bundleName + "/" + assetName);
        if (dynamic_cast<Engine::GameObject*>(object)) lastLoadedAsset = object;
        return lastLoadedAsset.Get();
    } catch (const std::exception& e) {
        Engine::Log::Error("[LiveContentManager] " + bundleName + "/" + assetName + ": " + e.what());
        return nullptr;
    }
}

}  // namespace TARN::BundledAssets

TARN_REGISTER_TYPE(TARN::BundledAssets::LiveContentManager, "LiveContentManager")
