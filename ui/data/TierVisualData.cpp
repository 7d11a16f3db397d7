/*
 * Finds the look of a rarity and logs the ones the asset has no entry for.
 */
#include "ui/data/TierVisualData.h"

#include <string>

#include "engine/base/Log.h"

namespace TARN::UI {

const TierData* TierVisualData::GetData(RarityEnum tier) const {
    const auto it = data.find(tier);
    // Points into the map, so it must not outlive the entry or this asset.
    if (it != data.end()) return &it->second;
    const std::string_view name = RarityName(tier);
    Engine::Log::Error("Could not find tier '" +
                       (name.empty() ? std::to_string(static_cast<int>(tier)) : std::string(name)) +
                       "' in data '" + GetResourcePath() + "'");
    return nullptr;
}

}  // namespace TARN::UI
