/*
 * Loads the styles asset, follows the resource names in it to the locales and string tables, and
 * turns table assets into entries and back into text. Load goes through the locales configuration,
 * each locale, the default locale and then the tables, and gives up at the first failure, so a
 * caller gets a complete set or none. Afterwards the tables are plain public fields that callers
 * edit in place. Each table carries the path it was read from, and Save writes to that same path.
 */
#include "tools/localization/StringTableFiles.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "tools/localization/AtomicFile.h"

namespace TARN::Localization {

using Json = nlohmann::json;

// The pointer leads into translations, so adding a translation to the entry can invalidate it.
const std::string* StringTableEntry::Find(const std::string& languageCode) const {
    for (const auto& [code, text] : translations)
        if (code == languageCode) return &text;
    return nullptr;
}

// Replaces the text in place when the code exists, which keeps its position in the stored order; a
// new code goes to the end.
void StringTableEntry::Set(const std::string& languageCode, std::string text) {
    for (auto& [code, existing] : translations) {
        if (code == languageCode) {
            existing = std::move(text);
            return;
        }
    }
    translations.emplace_back(languageCode, std::move(text));
}

namespace {

// The extension is appended as text, so a dot inside a resource name survives: "UI.Labels" becomes
// "UI.Labels.json".
std::filesystem::path ResourceFile(const std::filesystem::path& contentDir, const std::string& resource) {
    return contentDir / (resource + ".json");
}

// Bad syntax, a root that is not an object and a missing "fields" object all end in the same
// message. After true, callers can index asset["fields"] without checking it again.
bool ReadAsset(const std::filesystem::path& file, Json& asset, std::string& error) {
    std::string text;
    if (!ReadWholeFile(file, text, error)) return false;
    asset = Json::parse(text, nullptr, false);
    if (asset.is_discarded() || !asset.is_object() || !asset.contains("fields") || !asset["fields"].is_object()) {
        error = file.string() + " is not a data asset";
        return false;
    }
    return true;
}

// The resource name a reference field holds ({"resource": "..."}), "" when none.
std::string Reference(const Json& fields, const char* name) {
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_object()) return {};
    const auto resource = it->find("resource");
    return resource != it->end() && resource->is_string() ? resource->get<std::string>() : std::string{};
}

// Fills the table step by step, so a false return can leave it partly filled; Load then drops the
// whole set.
bool LoadTable(const std::filesystem::path& contentDir, const Json& styles, const char* field, StringTable& table,
               std::string& error) {
    table.resource = Reference(styles, field);
    if (table.resource.empty()) {
        error = std::string("The styles asset names no table in '") + field + "'";
        return false;
    }
    table.file = ResourceFile(contentDir, table.resource);
    Json asset;
    if (!ReadAsset(table.file, asset, error)) return false;
    // An asset without a text "type" keeps the default from StringTable and is saved with that
    // type.
    if (asset.contains("type") && asset["type"].is_string()) table.type = asset["type"].get<std::string>();
    // value() returns a copy here, and the const reference keeps that copy alive until the
    // function ends. A missing "Entries" gives an empty table, while one of another type is an
    // error.
    const Json& entries = asset["fields"].value("Entries", Json::array());
    if (!entries.is_array()) {
        error = table.file.string() + ": 'Entries' is not a list";
        return false;
    }
    for (const Json& item : entries) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
            error = table.file.string() + ": an entry without a key";
            return false;
        }
        StringTableEntry entry;
        entry.key = item["key"].get<std::string>();
        const Json keys = item.value("_keys", Json::array());
        const Json values = item.value("_values", Json::array());
        if (!keys.is_array() || !values.is_array()) {
            error = table.file.string() + ": entry '" + entry.key + "' has malformed translations";
            return false;
        }
        // Pairs only up to the shorter list: three keys and two values give two translations, and
        // the third key is dropped.
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i) {
            // Only this pair is skipped; later pairs still match because both lists share the
            // index.
            if (!keys[i].is_string() || !values[i].is_string()) continue;
            const std::string code = keys[i].get<std::string>();
            if (entry.Find(code)) {
                Engine::Log::Warning("Language code '" + code + "' is stored twice in localisation item '" +
                                     entry.key + "'; the first translation is kept");
                continue;
            }
            entry.translations.emplace_back(code, values[i].get<std::string>());
        }
        table.entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::optional<TARNStylesFiles> TARNStylesFiles::Load(const std::filesystem::path& contentDir, std::string& error) {
    Json styles;
    if (!ReadAsset(contentDir / "Localization" / "TARNStyles.json", styles, error)) return std::nullopt;
    const Json& fields = styles["fields"];

    TARNStylesFiles files;
    const std::string configResource = Reference(fields, "localesConfig");
    Json config;
    if (configResource.empty()) {
        error = "The styles asset names no locales configuration";
        return std::nullopt;
    }
    if (!ReadAsset(ResourceFile(contentDir, configResource), config, error)) return std::nullopt;
    // Reads one locale asset and hands back its language code. It serves both the list of locales
    // and the default locale, and reports failures through Load's own error.
    auto languageCode = [&](const std::string& resource, std::string& code) {
        Json locale;
        if (!ReadAsset(ResourceFile(contentDir, resource), locale, error)) return false;
        const Json& f = locale["fields"];
        if (!f.contains("languageCode") || !f["languageCode"].is_string()) {
            error = "Locale " + resource + " has no language code";
            return false;
        }
        code = f["languageCode"].get<std::string>();
        return true;
    };
    const Json locales = config["fields"].value("_locales", Json::array());
    // A "_locales" member that is not a list counts as no locales and does not fail the load.
    for (const Json& ref : locales.is_array() ? locales : Json::array()) {
        const std::string resource = ref.is_object() ? ref.value("resource", std::string{}) : std::string{};
        std::string code;
        if (resource.empty() || !languageCode(resource, code)) {
            // An empty resource never reaches languageCode, so no message has been set for it.
            // When languageCode did fail, its more exact message is kept.
            if (error.empty()) error = "The locales configuration holds an empty locale";
            return std::nullopt;
        }
        files.localeCodes.push_back(code);
    }
    const std::string defaultResource = Reference(fields, "_defaultLocale");
    if (defaultResource.empty()) {
        error = "The styles asset names no default locale";
        return std::nullopt;
    }
    if (!languageCode(defaultResource, files.defaultLocaleCode)) return std::nullopt;

    // The tables load in this order and || stops at the first failure, so error describes that
    // table alone.
    if (!LoadTable(contentDir, fields, "headingsLocalizedValues", files.headings, error) ||
        !LoadTable(contentDir, fields, "uiLabelsLocalizedValues", files.uiLabels, error) ||
        !LoadTable(contentDir, fields, "contentLocalizedValues", files.contents, error))
        return std::nullopt;
    return files;
}

// Builds the layout by hand because a plain JSON dump would not give one line per entry. An entry
// line looks like {"key": "Season/Reward", "_keys": ["en", "es"], "_values": ["Reward",
// "Premio"]}. Only the type and the entries are written, since StringTable holds nothing else of
// the asset.
std::string FormatStringTable(const StringTable& table) {
    // Called twice per entry, for codes and for texts. Both lists come from the same vector, so
    // they have equal length and matching order, as LoadTable's pairing needs.
    auto list = [](const StringTableEntry& entry, bool codes) {
        std::string out = "[";
        for (std::size_t i = 0; i < entry.translations.size(); ++i) {
            if (i) out += ", ";
            // Going through Json adds the quotes and escapes quotes, backslashes and control
            // characters in the text.
            out += Json(codes ? entry.translations[i].first : entry.translations[i].second).dump();
        }
        return out + "]";
    };
    std::string out = "{\n  \"type\": " + Json(table.type).dump() + ",\n  \"fields\": {\n    \"Entries\": [";
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const StringTableEntry& entry = table.entries[i];
        // The comma is written before each entry but the first, so none trails after the last.
        out += i ? ",\n" : "\n";
        out += "      {\"key\": " + Json(entry.key).dump() + ", \"_keys\": " + list(entry, true) +
               ", \"_values\": " + list(entry, false) + "}";
    }
    // With no entries the bracket closes on the same line, giving "Entries": [].
    out += table.entries.empty() ? "]\n  }\n}\n" : "\n    ]\n  }\n}\n";
    return out;
}

// Stops at the first table that can't be written. Tables written before it keep their new content,
// so a failed Save can leave the files partly updated.
bool TARNStylesFiles::Save(std::string& error) const {
    for (const StringTable* table : {&headings, &uiLabels, &contents})
        if (!WriteFileAtomically(table->file, FormatStringTable(*table), error)) return false;
    return true;
}

}  // namespace TARN::Localization
