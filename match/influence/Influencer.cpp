/*
 * Lets an influencer settle its own fields before the map lists it.
 */
#include "match/influence/Influencer.h"

#include "match/influence/InfluenceMap.h"

namespace TARN::CommonAI {

void Influencer::Register(InfluenceMap& map) {
    BeforeRegister(map);
    map.AddInfluencer(this);
}

}  // namespace TARN::CommonAI
