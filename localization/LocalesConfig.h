#pragma once
// The locales the player may choose, in the order the language choice lists them.
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "localization/Locale.h"

namespace TARN::Localization {

class LocalesConfig final : public Engine::DataAsset {
public:
    const std::vector<Engine::Ref<Locale>>& Locales() const { return _locales; }

    static void DescribeFields(auto& t) { t.Field("_locales", &LocalesConfig::_locales); }

private:
    std::vector<Engine::Ref<Locale>> _locales;
};

}  // namespace TARN::Localization
