#include "localization/LocalizationTypes.h"

#include "data/seasons/SeasonUtil.h"
#include "engine/kernel/TypeRegistry.h"
#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"

namespace TARN::Localization {

void RegisterLocalizationTypes() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<Locale>("Locale");
        Engine::TypeRegistry::Register<LocalesConfig>("LocalesConfig");
        Engine::TypeRegistry::Register<LocaleStringTable>("LocaleStringTable");
        Engine::TypeRegistry::Register<Settings::TARNStyles>("TARNStyles");
        Engine::TypeRegistry::Register<UI::Components::TARNText>("TARNText");
        Engine::TypeRegistry::Register<UI::Components::TARNHeadingText>("TARNHeadingText");
        Engine::TypeRegistry::Register<UI::Components::TARNUIText>("TARNUIText");
        Engine::TypeRegistry::Register<UI::Components::TARNDynamicText>("TARNDynamicText");
        return true;
    }();
    (void)registered;
}

void InstallLocalizationLookups() {
    RegisterLocalizationTypes();
    Seasons::SetLabelLookup([](const std::string& key) -> std::optional<std::string> {
        const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
        if (!styles || !LocalizationManager::KeyExists(styles->UILabels(), key)) return std::nullopt;
        std::string text = LocalizationManager::GetCurrentLocaleString(styles->UILabels(), key);
        if (text.empty()) return std::nullopt;
        return text;
    });
}

}  // namespace TARN::Localization
