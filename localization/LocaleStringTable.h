#pragma once
// A string table: the items of one kind of text (UI labels, headings,
// content texts) in designer order. Three of them hang off TARNStyles.
#include <string>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "localization/LocaleItem.h"

namespace TARN::Localization {

template <typename Item, typename Value>
class LocaleTableBase : public Engine::DataAsset {
public:
    std::vector<Item> Entries;

    // The first entry whose key equals `key` ignoring letter case; null when none.
    const Item* FindEntry(const std::string& key) const {
        for (const Item& item : Entries)
            if (Engine::detail::EqualsIgnoreCase(item.key, key)) return &item;
        return nullptr;
    }

    static void DescribeFields(auto& t) { t.Field("Entries", &LocaleTableBase::Entries); }
};

class LocaleStringTable final : public LocaleTableBase<LocaleStringItem, std::string> {
public:
    static constexpr const char* FULL_TYPE_NAME = "TARN.Localization.LocaleStringTable";
};

}  // namespace TARN::Localization
