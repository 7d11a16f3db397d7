#include "match/influence/InfluenceTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/Influencer.h"
#include "match/influence/Influencer_Ball.h"
#include "match/influence/Influencer_Player.h"

namespace TARN::CommonAI {

void RegisterInfluenceTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<InfluenceMap>("InfluenceMap");
    TypeRegistry::Register<Influencer>("Influencer");
    TypeRegistry::Register<Influencer_Ball>("Influencer_Ball");
    TypeRegistry::Register<Influencer_Player>("Influencer_Player");
}

namespace {
// In one place with the call, so that linking the seams (which every
// binary that plays a match does) also registers the types.
const bool registered = [] {
    RegisterInfluenceTypes();
    return true;
}();
}  // namespace

}  // namespace TARN::CommonAI
