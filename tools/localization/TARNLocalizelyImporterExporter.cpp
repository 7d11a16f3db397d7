/*
 * Moves texts between the three string tables and a flat list of terms, using a name prefix to
 * tell the tables apart. Export puts the prefix in front of each entry key, and Import strips it
 * to find the table and entry again. Both work on the caller's TARNStylesFiles by reference, so
 * imported texts change it in memory and reach the disk only when its Save is called.
 */
#include "tools/localization/TARNLocalizelyImporterExporter.h"

#include "engine/base/Log.h"

namespace TARN::Localization {

using Runtime::LocalizedTerm;

namespace {

// A text shorter than the prefix compares unequal, so it needs no length check.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void ExportTable(const StringTable& table, const std::string& prefix, const std::string& language,
                 std::vector<LocalizedTerm>& terms) {
    for (const StringTableEntry& entry : table.entries) {
        LocalizedTerm term(prefix + entry.key);
        const std::string* text = entry.Find(language);
        // An entry without a source text is still exported, with an empty one, so its key is not
        // lost from the list.
        term.AddLocalizedString(language, text ? *text : std::string{});
        terms.push_back(std::move(term));
    }
}

}  // namespace

void TARNLocalizelyImporterExporter::Import(const std::vector<LocalizedTerm>& terms) {
    const std::pair<const char*, StringTable*> categories[] = {
        {kHeadingsPrefix, &_tarnStyles.headings},
        {kLabelsPrefix, &_tarnStyles.uiLabels},
        {kTextsPrefix, &_tarnStyles.contents},
    };
    for (const LocalizedTerm& term : terms) {
        StringTable* table = nullptr;
        std::string itemKey;
        for (const auto& [prefix, candidate] : categories) {
            if (StartsWith(term.Key(), prefix)) {
                // For "Labels/Common/OK" the prefix has 7 characters, which leaves the item key
                // "Common/OK" in the UI labels table.
                table = candidate;
                // Only the leading prefix: an item key may itself contain "Texts/".
                itemKey = term.Key().substr(std::char_traits<char>::length(prefix));
                break;
            }
        }
        if (!table) {
            Engine::Log::Warning(term.Key() + " can not be assigned to any category - check the spelling!");
            continue;
        }
        StringTableEntry* entry = nullptr;
        for (StringTableEntry& candidate : table->entries) {
            // Case is ignored here, so a term that differs only in case updates the existing
            // entry, whose own spelling of the key stays.
            if (Runtime::EqualsIgnoreCase(candidate.key, itemKey)) {
                entry = &candidate;
                break;
            }
        }
        const bool added = !entry;
        if (added) {
            table->entries.push_back(StringTableEntry{itemKey, {}});
            // The pointer is taken after the push, which may have moved the entries. It stays
            // valid below because only this entry's translations change from here on.
            entry = &table->entries.back();
        }
        // Walks the configured locales, so a language the term carries outside that list is not
        // stored. With locales en and es, a new term holding only es gets an empty en text and its
        // es text, in that order.
        for (const std::string& code : _tarnStyles.localeCodes) {
            if (const std::string* text = term.GetLocalizedString(code))
                entry->Set(code, *text);
            else if (added)
                entry->Set(code, {});  // a new entry still lists every locale
        }
    }
}

std::vector<LocalizedTerm> TARNLocalizelyImporterExporter::Export() {
    std::vector<LocalizedTerm> terms;
    const std::string language = GetExportSourceLanguageCode();
    ExportTable(_tarnStyles.headings, kHeadingsPrefix, language, terms);
    ExportTable(_tarnStyles.contents, kTextsPrefix, language, terms);
    ExportTable(_tarnStyles.uiLabels, kLabelsPrefix, language, terms);
    return terms;
}

}  // namespace TARN::Localization
