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

    static void DescribeFields(auto& t) {
        t.Field("internalName", &ArenaItem::internalName)
            .Field("uniqueId", &ArenaItem::uniqueId)
            .Field("skinId", &ArenaItem::skinId);
    }
};

class ArenaData : public Engine::DataAsset {
public:
    std::vector<ArenaItem> arenas;  // catalogue order

    static void DescribeFields(auto& t) { t.Field("arenas", &ArenaData::arenas); }
};

}  // namespace TARN
