#pragma once
// The rarity visuals the reveal reads: per rarity its colour and the two
// sticker images (badge and tag). Designer data; images are packaged PNG
// paths, loaded on first use.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/RarityEnum.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/DataAsset.h"

namespace Engine {
class Texture2D;
}

namespace TARN::UI {

class RevealTierVisualData : public Engine::DataAsset {
public:
    struct Entry {
        RarityEnum tier = RarityEnum::common;
        Engine::Color tierColor = Engine::Color::white();
        std::string badgeTierImage;  // packaged path of the badge image; may be empty
        std::string tagTierImage;    // packaged path of the tag image; may be empty

        static void DescribeFields(auto& t) {
            t.Field("tier", &Entry::tier)
                .Field("tierColor", &Entry::tierColor)
                .Field("badgeTierImage", &Entry::badgeTierImage)
                .Field("tagTierImage", &Entry::tagTierImage);
        }
    };
    std::vector<Entry> tiers;

    // The entry of a rarity; null with the error "No tier visual data for
    // <tier>" when there is none.
    const Entry* GetData(RarityEnum tier) const;
    // A sticker image by packaged path, loaded once; null when empty or missing.
    static std::shared_ptr<Engine::Texture2D> LoadImage(const std::string& path);

    static void DescribeFields(auto& t) { t.Field("tiers", &RevealTierVisualData::tiers); }
};

}  // namespace TARN::UI
