#pragma once
// Every lookup of a localised text, and the list of callbacks that run when
// the locale changes.
//
// Resolution: the caller names a table and a key. Keys match ignoring letter
// case (the first matching entry in table order wins); translations are found
// by the locale's language code exactly. An empty text counts as missing.
// GetCurrentLocaleString tries the current locale, then the default one.
// Missing keys and translations log a warning and give "" (never throw); a
// missing table is a set-up error and throws, except in KeyExists, which
// logs and answers false.
//
// Main thread only.
#include <string>
#include <vector>

#include "localization/Locale.h"
#include "localization/LocaleChangedCallback.h"
#include "localization/LocaleStringTable.h"
#include "localization/styles/TextStyle.h"

namespace TARN::Localization {

class LocalizationManager {
public:
    static bool KeyExists(const LocaleStringTable* table, const std::string& key);
    static std::string GetLocaleString(const Locale* locale, const LocaleStringTable* table,
                                       const std::string& key);
    static std::string GetLocaleEntry(const LocaleStringItem* item, const Locale* locale);
    // The lookup every text uses: current locale, else the default one.
    static std::string GetCurrentLocaleString(const LocaleStringTable* table, const std::string& key);

    static const std::string& GetCurrentLocaleFont(UI::Styles::FontVariation variation);
    static const std::string& GetLocaleFont(const Locale* locale, UI::Styles::FontVariation variation);

    // Appends unless empty or already listed.
    static void AddLocaleChangedCallback(const LocaleChangedCallback& callback);
    static void RemoveLocaleChangedCallback(const LocaleChangedCallback& callback);
    // Calls the listed callbacks in order. The walk goes over a copy, so a
    // callback may add or remove callbacks: one removed before its turn is
    // skipped, one added runs from the next change on.
    static void InvokeLocaleChangedCallbacks();
    static std::size_t LocaleChangedCallbackCount();
    static bool HasLocaleChangedCallback(const LocaleChangedCallback& callback);
};

}  // namespace TARN::Localization
