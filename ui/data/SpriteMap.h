#pragma once
// An id-to-sprite map authored as designer data (skill icons, badges, fill
// colours). Ids match in any letter case.
#include <map>
#include <memory>
#include <string>

#include "engine/kernel/DataAsset.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class SpriteMap : public Engine::DataAsset {
public:
    std::map<std::string, std::shared_ptr<Engine::UI::Sprite>, CaseInsensitiveLess> map;

    // The sprite under `id` in any case; null with a logged error otherwise.
    std::shared_ptr<Engine::UI::Sprite> GetSprite(const std::string& id) const;
    // The same without the error (season maps ask silently).
    std::shared_ptr<Engine::UI::Sprite> Find(const std::string& id) const;
    // The name the errors use: the resource path, or "" for one made in code.
    std::string Name() const { return GetResourcePath(); }

    static void DescribeFields(auto& t) { t.Field("map", &SpriteMap::map); }
};

}  // namespace TARN::UI
