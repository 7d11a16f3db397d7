#include "localization/LocalizationHelper.h"

#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"

namespace TARN::Util {

std::string LocalizationHelper::GetLocalizedMessage(const std::string& key,
                                                    const std::string& defaultMessage) {
    using Localization::LocalizationManager;
    const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    const Localization::LocaleStringTable* table = styles ? styles->Contents() : nullptr;
    if (!table || !LocalizationManager::KeyExists(table, key)) return defaultMessage;
    std::string text = LocalizationManager::GetCurrentLocaleString(table, key);
    return text.empty() ? defaultMessage : text;
}

}  // namespace TARN::Util
