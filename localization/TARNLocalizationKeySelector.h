#pragma once
// A designer-set reference to one key of one string table, kept by screens
// and popups ("connectionErrorKey", "validatingFilesKey").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"
#include "localization/LocaleStringTable.h"

namespace TARN::Localization {

class TARNLocalizationKeySelector {
public:
    enum class KeyType { HEADING = 0, LABEL = 1, TEXT = 2 };

    // Without a type the designer may pick the table (headings to begin with).
    TARNLocalizationKeySelector() = default;
    // A selector fixed to one table, without a key.
    TARNLocalizationKeySelector(KeyType fixedType) : isKeyTypeSelectable(false), type(fixedType) {}

    bool isKeyTypeSelectable = true;
    KeyType type = KeyType::HEADING;
    std::string LocaleItemKey;

    const std::string& Key() const { return LocaleItemKey; }
    operator const std::string&() const { return LocaleItemKey; }

    // The table of `type` on TARNStyles: headings, UI labels, or content texts
    // for any other value. Null without a TARNStyles asset.
    LocaleStringTable* GetLocaleStringTable() const;
    // The keys of that table in table order.
    std::vector<std::string> AvailableKeys() const;
    // The key's text in the current locale, else the default one; "" when neither has it.
    std::string GetLocalizedText() const;

    static void DescribeFields(auto& t) {
        t.Field("isKeyTypeSelectable", &TARNLocalizationKeySelector::isKeyTypeSelectable)
            .Field("type", &TARNLocalizationKeySelector::type)
            .Field("LocaleItemKey", &TARNLocalizationKeySelector::LocaleItemKey);
    }
};

}  // namespace TARN::Localization

template <>
struct Engine::EnumNames<TARN::Localization::TARNLocalizationKeySelector::KeyType> {
    using K = TARN::Localization::TARNLocalizationKeySelector::KeyType;
    static const std::vector<std::pair<K, std::string_view>>& Get() {
        static const std::vector<std::pair<K, std::string_view>> names = {
            {K::HEADING, "HEADING"}, {K::LABEL, "LABEL"}, {K::TEXT, "TEXT"}};
        return names;
    }
};
