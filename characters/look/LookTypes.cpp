/*
 * Fills the engine's type registry with the look and reveal types, each under a fixed string.
 */
#include "characters/look/LookTypes.h"

#include "characters/look/RigMeshBinder.h"
#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurConfigurator.h"
#include "characters/reveal/RevealBall.h"
#include "characters/reveal/RevealManager.h"
#include "characters/reveal/RevealTierVisualData.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::DudAzezi {
namespace {
// T has to be spelled out at the call, since it cannot be deduced from the name.
template <typename T>
void Once(const char* name) {
    Engine::TypeRegistry::RegisterUnlessNamed<T>(name);
}
}  // namespace

void RegisterLookTypes() {
    // The same short name exists in two namespaces, so both strings carry the namespace to keep
    // the registrations apart.
    Once<VidAdurAvatar>("TARN.DudAzezi.VidAdurAvatar");
    Once<Corvane::DudAzezi::VidAdurAvatar>("Corvane.DudAzezi.VidAdurAvatar");
    Once<RigMeshBinder>("TARN.DudAzezi.RigMeshBinder");
    Once<VidAdurConfigurator>("VidAdurConfigurator");
    Once<RevealManager>("RevealManager");
    Once<RevealBall>("RevealBall");
    Once<BallKickTarget>("BallKickTarget");
    Once<UI::RevealTierVisualData>("RevealTierVisualData");
}

}  // namespace TARN::DudAzezi
