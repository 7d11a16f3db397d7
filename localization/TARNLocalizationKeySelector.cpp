#include "localization/TARNLocalizationKeySelector.h"

#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"

namespace TARN::Localization {

LocaleStringTable* TARNLocalizationKeySelector::GetLocaleStringTable() const {
    const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    if (!styles) return nullptr;
    switch (type) {
        case KeyType::HEADING:
            return styles->Headings();
        case KeyType::LABEL:
            return styles->UILabels();
        default:
            return styles->Contents();
    }
}

std::vector<std::string> TARNLocalizationKeySelector::AvailableKeys() const {
    std::vector<std::string> keys;
    if (const LocaleStringTable* table = GetLocaleStringTable())
        for (const LocaleStringItem& item : table->Entries) keys.push_back(item.key);
    return keys;
}

std::string TARNLocalizationKeySelector::GetLocalizedText() const {
    return LocalizationManager::GetCurrentLocaleString(GetLocaleStringTable(), LocaleItemKey);
}

}  // namespace TARN::Localization
