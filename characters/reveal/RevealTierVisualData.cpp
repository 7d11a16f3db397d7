/*
 * Looks up the visuals of a rarity and loads its sticker images through a cache shared by the
 * whole program.
 */
#include "characters/reveal/RevealTierVisualData.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/kernel/ContentRoot.h"
#include "engine/render/Texture2D.h"

namespace TARN::UI {

const RevealTierVisualData::Entry* RevealTierVisualData::GetData(RarityEnum tier) const {
    // The first match wins when a tier is listed twice. The returned pointer refers into tiers, so
    // changing that vector can invalidate it.
    for (const Entry& e : tiers)
        if (e.tier == tier) return &e;
    Engine::Log::Error("No tier visual data for " + std::to_string(static_cast<int>(tier)));
    return nullptr;
}

std::shared_ptr<Engine::Texture2D> RevealTierVisualData::LoadImage(const std::string& path) {
    if (path.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<Engine::Texture2D>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto texture = Engine::Texture2D::FromFile((Engine::PackagedContentRoot() / path).string());
    // A null result is stored as well, so a failed load is not tried again.
    cache[path] = texture;
    return texture;
}

}  // namespace TARN::UI
