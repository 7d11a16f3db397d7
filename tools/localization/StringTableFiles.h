#pragma once
// The game's localisation files as the tools see them: the styles asset
// (content/Localization/TARNStyles.json) names the locales configuration,
// the default locale and the three string tables; each of those is a JSON
// asset under the content folder, addressed by its resource name without
// ".json". The tools read and write these files directly so they need none
// of the game's run-time objects.
//
// A string table keeps its entries in designer order, each with its
// translations as parallel "_keys" / "_values" lists. Reading follows the
// game's rules (unmatched trailing values are ignored, a code stored twice
// keeps its first text); writing keeps the one-entry-per-line layout the
// designers edit by hand.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TARN::Localization {

struct StringTableEntry {
    std::string key;                                                // "Season/Reward"
    std::vector<std::pair<std::string, std::string>> translations;  // code → text, stored order

    // Codes compared exactly, as the game does; null when the entry has none.
    const std::string* Find(const std::string& languageCode) const;
    void Set(const std::string& languageCode, std::string text);
};

struct StringTable {
    std::string resource;          // "Localization/UILabels"
    std::filesystem::path file;    // where it was read from and is written to
    std::string type = "LocaleStringTable";
    std::vector<StringTableEntry> entries;
};

class TARNStylesFiles {
public:
    // Reads the styles asset, its locales and its three tables from the
    // content folder; none with `error` filled when any of them is missing
    // or malformed.
    static std::optional<TARNStylesFiles> Load(const std::filesystem::path& contentDir, std::string& error);

    // Writes the three tables back, each through a temporary file.
    bool Save(std::string& error) const;

    std::vector<std::string> localeCodes;  // LocalesConfig order
    std::string defaultLocaleCode;
    StringTable headings;
    StringTable uiLabels;
    StringTable contents;
};

// One table's file text, as written by Save.
std::string FormatStringTable(const StringTable& table);

}  // namespace TARN::Localization
