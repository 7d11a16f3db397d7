#pragma once
// A development component that shows one catalogued bundle asset: Load
// opens the reference's bundle from the packaged data folder (once) and
// places a copy of the asset's template under this object. Nothing in the
// game adds it.
#include <memory>

#include "data/livecontent/BundledAssetsCache.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/kernel/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace TARN::BundledAssets {

class BundledAssetLoader final : public Engine::Behaviour {
public:
    BundledAssetReference reference;

    // The new copy, or null (logged) when the reference, bundle or asset is missing.
    Engine::GameObject* Load();

    static void DescribeFields(auto& t) { t.Field("reference", &BundledAssetLoader::reference); }

private:
    std::shared_ptr<Engine::Bundles::AssetBundle> _bundle;  // the open parent bundle
};

}  // namespace TARN::BundledAssets
