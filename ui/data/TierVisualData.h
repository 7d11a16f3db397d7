#pragma once
// The look of each rarity: badge and tag images and a colour, read by the
// store preview, the pack reveal, inventory rows and the avatar view.
#include <map>
#include <memory>

#include "data/backend/api/models/RarityEnum.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/DataAsset.h"
#include "ui/data/DataEnums.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

struct TierData {
    std::shared_ptr<Engine::UI::Sprite> badgeTierImage;
    std::shared_ptr<Engine::UI::Sprite> tagTierImage;
    Engine::Color tierColor = Engine::Color::white();

    static void DescribeFields(auto& t) {
        t.Field("badgeTierImage", &TierData::badgeTierImage)
            .Field("tagTierImage", &TierData::tagTierImage)
            .Field("tierColor", &TierData::tierColor);
    }
};

class TierVisualData : public Engine::DataAsset {
public:
    std::map<RarityEnum, TierData> data;

    // The rarity's entry; null with a logged error when it has none. A
    // rarity value from the backend outside the enumeration finds nothing.
    const TierData* GetData(RarityEnum tier) const;

    static void DescribeFields(auto& t) { t.Field("data", &TierVisualData::data); }
};

}  // namespace TARN::UI
