#include "data/seasons/SeasonSkinConfig.h"

#include "engine/kernel/TypeRegistry.h"

namespace TARN {

void SeasonSkinConfig::RegisterType() {
    if (!Engine::TypeRegistry::Of<SeasonSkinConfig>())
        Engine::TypeRegistry::Register<SeasonSkinConfig>("SeasonSkinConfig");
}

}  // namespace TARN
