#pragma once
// One key of a string table with its translations by language code (codes
// compared exactly, case matters).
//
// Stored form: two parallel lists, "_keys" (codes) and "_values" (the
// translation at the same index), rebuilt into the map when the item is read
// and refilled from it when it is written. A code stored twice keeps its
// first translation and logs a warning: losing the whole item (and with it
// every text of the table) over one duplicated row would be worse.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Localization {

template <typename T>
class LocaleItem {
public:
    std::string key;  // the item's key in its table ("Season/Reward")

    // The translation for `languageCode`, none when the item has no entry for it.
    const T* Find(const std::string& languageCode) const {
        for (const auto& [code, value] : _localeMap)
            if (code == languageCode) return &value;
        return nullptr;
    }
    // Adds or replaces one translation.
    void Set(const std::string& languageCode, T value) {
        for (auto& [code, existing] : _localeMap) {
            if (code == languageCode) {
                existing = std::move(value);
                return;
            }
        }
        _localeMap.emplace_back(languageCode, std::move(value));
    }
    const std::vector<std::pair<std::string, T>>& Translations() const { return _localeMap; }

    static void DescribeFields(auto& t) {
        t.Field("key", &LocaleItem::key)
            .Custom(
                "_keys",
                [](LocaleItem& item, const Engine::Json& j, Engine::ReadContext& ctx) {
                    Engine::FieldCodec<std::vector<std::string>>::Read(j, item._keys, ctx);
                },
                [](const LocaleItem& item, Engine::WriteContext& ctx) {
                    std::vector<std::string> codes;
                    for (const auto& [code, value] : item._localeMap) codes.push_back(code);
                    return Engine::FieldCodec<std::vector<std::string>>::Write(codes, ctx);
                })
            .Custom(
                "_values",
                [](LocaleItem& item, const Engine::Json& j, Engine::ReadContext& ctx) {
                    Engine::FieldCodec<std::vector<T>>::Read(j, item._values, ctx);
                    item.Rebuild();
                },
                [](const LocaleItem& item, Engine::WriteContext& ctx) {
                    std::vector<T> values;
                    for (const auto& [code, value] : item._localeMap) values.push_back(value);
                    return Engine::FieldCodec<std::vector<T>>::Write(values, ctx);
                });
    }

private:
    // The map from the stored lists, pair by pair.
    void Rebuild() {
        _localeMap.clear();
        if (_keys.size() != _values.size())
            Engine::Log::Warning("Localisation item '" + key + "' has " + std::to_string(_keys.size()) +
                                 " language codes but " + std::to_string(_values.size()) +
                                 " translations; the unmatched ones are ignored");
        const std::size_t n = std::min(_keys.size(), _values.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (Find(_keys[i])) {
                Engine::Log::Warning("Language code '" + _keys[i] +
                                     "' is stored twice in localisation item '" + key +
                                     "'; the first translation is kept");
                continue;
            }
            _localeMap.emplace_back(_keys[i], _values[i]);
        }
        _keys.clear();
        _values.clear();
    }

    std::vector<std::pair<std::string, T>> _localeMap;  // in stored order
    std::vector<std::string> _keys;                     // stored form, empty once rebuilt
    std::vector<T> _values;
};

using LocaleStringItem = LocaleItem<std::string>;

}  // namespace TARN::Localization
