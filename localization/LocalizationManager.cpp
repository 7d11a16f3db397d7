#include "localization/LocalizationManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "localization/TARNStyles.h"

namespace TARN::Localization {

namespace {

std::vector<LocaleChangedCallback>& Callbacks() {
    static std::vector<LocaleChangedCallback> callbacks;
    return callbacks;
}

std::string TableDescription(const LocaleStringTable& table) {
    return table.GetName() + " (" + LocaleStringTable::FULL_TYPE_NAME + ")";
}

Settings::TARNStyles& Styles() {
    Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    if (!styles) throw std::runtime_error("No TARNStyles asset is loaded");
    return *styles;
}

}  // namespace

bool LocalizationManager::KeyExists(const LocaleStringTable* table, const std::string& key) {
    if (!table) {
        Engine::Log::Error("Requested table for key " + key + " was null");
        return false;
    }
    return table->FindEntry(key) != nullptr;
}

std::string LocalizationManager::GetLocaleString(const Locale* locale, const LocaleStringTable* table,
                                                 const std::string& key) {
    if (!table)
        throw std::invalid_argument(std::string("unable to get Local String from a null ") +
                                    LocaleStringTable::FULL_TYPE_NAME);
    const LocaleStringItem* entry = table->FindEntry(key);
    if (!entry) {
        Engine::Log::Warning("Localization key '" + key + "' not found in table " + TableDescription(*table));
        return "";
    }
    return GetLocaleEntry(entry, locale);
}

std::string LocalizationManager::GetLocaleEntry(const LocaleStringItem* item, const Locale* locale) {
    if (!item) {
        Engine::Log::Error("unable to get Local Entry from a null TARN.Localization.LocaleStringItem");
        return "";
    }
    const std::string* text = locale ? item->Find(locale->languageCode) : nullptr;
    if (!text || text->empty()) {
        Engine::Log::Warning("'" + item->key + "' is missing translation for locale '" +
                             (locale ? locale->GetName() : std::string("null")) + "'");
        return "";
    }
    return *text;
}

std::string LocalizationManager::GetCurrentLocaleString(const LocaleStringTable* table,
                                                        const std::string& key) {
    Settings::TARNStyles& styles = Styles();
    std::string text = GetLocaleString(styles.CurrentLocale(), table, key);
    if (text.empty()) text = GetLocaleString(styles.DefaultLocale(), table, key);
    return text;
}

const std::string& LocalizationManager::GetCurrentLocaleFont(UI::Styles::FontVariation variation) {
    return GetLocaleFont(Styles().CurrentLocale(), variation);
}

const std::string& LocalizationManager::GetLocaleFont(const Locale* locale,
                                                      UI::Styles::FontVariation variation) {
    return Styles().GetFontForLocale(locale, variation);
}

void LocalizationManager::AddLocaleChangedCallback(const LocaleChangedCallback& callback) {
    if (callback.Empty() || HasLocaleChangedCallback(callback)) return;
    Callbacks().push_back(callback);
}

void LocalizationManager::RemoveLocaleChangedCallback(const LocaleChangedCallback& callback) {
    auto& list = Callbacks();
    if (auto it = std::find(list.begin(), list.end(), callback); it != list.end()) list.erase(it);
}

void LocalizationManager::InvokeLocaleChangedCallbacks() {
    const std::vector<LocaleChangedCallback> snapshot = Callbacks();
    for (const LocaleChangedCallback& callback : snapshot) {
        // Removed by an earlier callback (its owner may be gone): skipped.
        if (!HasLocaleChangedCallback(callback)) continue;
        callback();
    }
}

std::size_t LocalizationManager::LocaleChangedCallbackCount() {
    return Callbacks().size();
}

bool LocalizationManager::HasLocaleChangedCallback(const LocaleChangedCallback& callback) {
    const auto& list = Callbacks();
    return std::find(list.begin(), list.end(), callback) != list.end();
}

}  // namespace TARN::Localization
