#pragma once
// The language choice of the settings and sign-in screens: locales by
// their display names.
#include <string>
#include <vector>

#include "localization/Locale.h"

namespace TARN::Localization {

class TARNLocalizationUtility {
public:
    static std::string GetDisplayName(const Locale* locale) { return locale ? locale->displayName : ""; }
    // In the order of the locales config.
    static std::vector<std::string> GetAllLocaleDisplayNames();
    // Exact match; null when none.
    static Locale* GetLocaleFromDisplayName(const std::string& displayName);
};

}  // namespace TARN::Localization
