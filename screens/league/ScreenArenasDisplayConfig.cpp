/*
 * Reads the headings table of the shared styles to list its keys and to check one key against
 * them; without styles the list is empty and the check fails.
 */
#include "screens/league/ScreenArenasDisplayConfig.h"

#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"

namespace TARN::Screens {

std::vector<std::string> ScreenArenasDisplayConfig::AvailableKeys() {
    std::vector<std::string> keys;
    const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    if (const auto* table = styles ? styles->Headings() : nullptr)
        for (const auto& entry : table->Entries) keys.push_back(entry.key);
    return keys;
}

bool ScreenArenasDisplayConfig::LocalizationSettingsValid(const std::string& key) {
    const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    const auto* table = styles ? styles->Headings() : nullptr;
    const bool found = table && Localization::LocalizationManager::KeyExists(table, key);
    // Emptied on success, so the message of an earlier failed check does not linger.
    _localeKeyMessage = found ? "" : std::string("No key found on ") + (table ? table->GetName() : "Headings");
    return found;
}

}  // namespace TARN::Screens
