#include "localization/TARNLocalizationUtility.h"

#include "localization/TARNStyles.h"

namespace TARN::Localization {

std::vector<std::string> TARNLocalizationUtility::GetAllLocaleDisplayNames() {
    std::vector<std::string> names;
    if (const Settings::TARNStyles* styles = Settings::TARNStyles::Instance())
        for (const Engine::Ref<Locale>& locale : styles->Locales())
            if (locale) names.push_back(locale->displayName);
    return names;
}

Locale* TARNLocalizationUtility::GetLocaleFromDisplayName(const std::string& displayName) {
    if (const Settings::TARNStyles* styles = Settings::TARNStyles::Instance())
        for (const Engine::Ref<Locale>& locale : styles->Locales())
            if (locale && locale->displayName == displayName) return locale.Get();
    return nullptr;
}

}  // namespace TARN::Localization
