#pragma once
// The arena catalogue, a designer data asset set on the game-state service's
// template. The match uses the first entry as its default arena.
#include <string>
#include <vector>

#include "engine/kernel/DataAsset.h"

namespace TARN {

// One arena of the catalogue.
struct ArenaItem {
    std::string internalName;  // shown in the default-arena warning
    std::string uniqueId;      // the arena id the music and the unlocks use
    std::string skinId;        // asset-bundle skin id ("arenaskin_" + skinId)
    std::string LocaleItemKey;        // the arena's name (labels table)
    std::string sprite;               // the arena's picture, a sprite reference the UI loads
    int unlockPrice = 1800;           // coins
    std::string descriptionKey;       // texts table
    std::string ExtraDescriptionKey;  // texts table; empty hides the extra line

    static void DescribeFields(auto& t) {
        t.Field("internalName", &ArenaItem::internalName)
            .Field("uniqueId", &ArenaItem::uniqueId)
            .Field("skinId", &ArenaItem::skinId)
            .Field("LocaleItemKey", &ArenaItem::LocaleItemKey)
            .Field("sprite", &ArenaItem::sprite)
            .Field("unlockPrice", &ArenaItem::unlockPrice)
            .Field("descriptionKey", &ArenaItem::descriptionKey)
            .Field("ExtraDescriptionKey", &ArenaItem::ExtraDescriptionKey);
    }
};

class ArenaData : public Engine::DataAsset {
public:
    std::vector<ArenaItem> arenas;  // catalogue order

    static void DescribeFields(auto& t) { t.Field("arenas", &ArenaData::arenas); }
};

}  // namespace TARN
