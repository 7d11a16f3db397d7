/*
 * Looks sprites up by id, folding letter case in the map's own ordering so callers pass ids as
 * they come.
 */
#include "ui/data/SpriteMap.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace TARN::UI {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

std::shared_ptr<Engine::UI::Sprite> SpriteMap::Find(const std::string& id) const {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<Engine::UI::Sprite> SpriteMap::GetSprite(const std::string& id) const {
    auto sprite = Find(id);
    // An id stored with a null sprite still counts as an entry, so only a missing id is logged.
    if (!sprite && !map.contains(id))
        Engine::Log::Error("Could not find sprite for id '" + id + "' in spritemap '" + Name() + "'");
    return sprite;
}

}  // namespace TARN::UI
