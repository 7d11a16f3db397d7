/*
 * Turns an asset reference into a live object under this loader's transform. The reference gives a
 * bundle and an asset name; the bundle is opened from the content folder and kept for later loads,
 * and the asset's JSON is built into a temporary tree that is cloned. Failures return null, and a
 * missing asset text or a root that is not a GameObject does so without a log entry here.
 */
#include "data/livecontent/BundledAssetLoader.h"

#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace TARN::BundledAssets {

Engine::GameObject* BundledAssetLoader::Load() {
    reference.Validate();
    // parentBundle becomes part of a file path below, so its form is checked before the path is
    // built.
    if (!reference.isValid || !LiveContent::IsSafeContentId(reference.parentBundle)) {
        Engine::Log::Error("BundledAssetLoader: unknown asset " + reference.guid);
        return nullptr;
    }
    // Repeated loads reuse the open bundle; a changed parentBundle or an unloaded bundle opens the
    // file again.
    if (!_bundle || !_bundle->IsLoaded() || _bundle->Name() != reference.parentBundle) {
        auto load = Engine::Bundles::AssetBundle::LoadFromFile(Engine::FileSystem::ContentDir() / reference.parentBundle);
        if (!load) {
            Engine::Log::Error("BundledAssetLoader: " + load.error);
            return nullptr;
        }
        _bundle = std::shared_ptr<Engine::Bundles::AssetBundle>(std::move(load.bundle));
    }
    const std::string name = reference.name();
    const auto text = _bundle->LoadAssetText(name);
    if (!text) return nullptr;
    try {
        auto* stored = dynamic_cast<Engine::GameObject*>(
            Engine::Resources::FromJson(Engine::Json::parse(*text), reference.parentBundle + "/" + name));
        if (!stored) return nullptr;
        Engine::GameObject* copy = Engine::Instantiate(stored, GetTransform());
        Engine::DestroyImmediate(stored);  // the dormant tree was only read to make the copy
        return copy;
    } catch (const std::exception& e) {
        Engine::Log::Error("BundledAssetLoader: " + name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace TARN::BundledAssets

TARN_REGISTER_TYPE(TARN::BundledAssets::BundledAssetLoader, "BundledAssetLoader")
