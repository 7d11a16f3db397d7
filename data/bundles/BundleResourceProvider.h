#pragma once
// Serves the JSON assets of asset bundles to Resources, so a template in a
// bundle loads like a packaged one:
//   Resources::LoadTemplate("Bundles/tarn_rig_prefab/rig")
// The first path part names the bundle (opened through BundlesManager when
// it is not open yet), the rest the asset. Registered by
// BundlesManager::RegisterResourceProvider.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Resources.h"

namespace TARN::Bundles {

class BundleResourceProvider final : public Engine::IResourceProvider {
public:
    // The asset's text; none for a path outside "Bundles/", an unknown
    // asset, or a bundle that cannot be opened (logged as a warning).
    std::optional<std::string> ReadText(std::string_view path) override;
    // The JSON assets of the bundles open now.
    std::vector<std::string> ListPaths() override;
};

}  // namespace TARN::Bundles
