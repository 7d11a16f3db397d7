/*
 * Turns a downloaded spreadsheet into a list of localized terms, named by sheet title and key. In
 * each sheet the first row of the first data block gives the key column and the languages, and
 * later rows give the texts. A sheet without rows or without exactly one key column is skipped
 * with a warning, while a header cell without text fails the whole import.
 */
#include "tools/localization/GoogleSpreadsheetLocalizationProcessor.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace TARN::GoogleSpreadsheetImporter::Runtime {

using Localization::Runtime::EqualsIgnoreCase;
using Localization::Runtime::LocalizedTerm;
using Row = GoogleSheet::GoogleSheetData::RowData;

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for most negative values, which
    // plain char can give for UTF-8 bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The text of a row's cell; none when the row is too short or the cell shows nothing.
const std::string* Cell(const Row& row, std::size_t column) {
    if (!row.values || column >= row.values->size()) return nullptr;
    const auto& value = (*row.values)[column].formattedValue;
    return value ? &*value : nullptr;
}

}  // namespace

bool GoogleSpreadsheetLocalizationProcessor::Process(const GoogleSpreadsheet& spreadsheet, std::string& error) {
    TermList termList;
    for (const GoogleSheet& sheet : spreadsheet.sheets) {
        const std::string& title = sheet.properties.title;
        if (sheet.data.empty() || sheet.data.front().rowData.empty()) {
            Engine::Log::Warning("Invalid sheet '" + title + "; no rows detected; skipping localization import'");
            continue;
        }
        const std::vector<Row>& rows = sheet.data.front().rowData;
        // Named so that `header` can bind to it without a copy; a first row without values then
        // counts zero key cells and the sheet is skipped.
        const std::vector<Row::RowValue> noCells;
        const std::vector<Row::RowValue>& header = rows.front().values ? *rows.front().values : noCells;
        // Checked over the whole header first, because the loops below dereference formattedValue
        // without testing it.
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (!header[column].formattedValue) {
                error = "Sheet '" + title + "' has a header cell without text in column " + std::to_string(column + 1);
                return false;
            }
        }
        std::size_t keyColumn = 0, keyCells = 0;
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (Lower(*header[column].formattedValue) == "key") {
                keyColumn = column;
                ++keyCells;
            }
        }
        if (keyCells != 1) {
            Engine::Log::Warning("Expecting exactly one row with name 'key' in sheet '" + title +
                                 "'; skipping localization import");
            continue;
        }
        std::vector<std::string> languages;
        for (std::size_t column = 0; column < header.size(); ++column) {
            const std::string& text = *header[column].formattedValue;
            // The header Key, en, ~note, de gives the languages en and de.
            if (column != keyColumn && text.rfind('~', 0) != 0) languages.push_back(text);
        }
        auto languageColumn = [&](const std::string& language) {
            for (std::size_t column = 0; column < header.size(); ++column)
                if (*header[column].formattedValue == language) return column;
            return header.size();
        };

        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (!rows[r].values) continue;
            const std::string* key = Cell(rows[r], keyColumn);
            if (!key || key->empty()) continue;
            const std::string name = title + "/" + *key;
            std::shared_ptr<LocalizedTerm> term;
            // Reuses the term object of an earlier import when the names match regardless of case;
            // only `terms` is searched, not the list being built.
            for (const auto& previous : terms) {
                if (EqualsIgnoreCase(previous->Key(), name)) {
                    term = previous;
                    break;
                }
            }
            if (!term) term = std::make_shared<LocalizedTerm>(name);
            // A key written twice takes the texts of its first row.
            const Row* source = &rows[r];
            // Unlike the search above, keys compare exactly here. If rows 1 and 3 both hold
            // "start", row 3 takes its texts from row 1 but still adds its own entry.
            for (std::size_t s = 1; s < r; ++s) {
                const std::string* other = Cell(rows[s], keyColumn);
                if (other && *other == *key) {
                    source = &rows[s];
                    break;
                }
            }
            for (const std::string& language : languages) {
                const std::string* text = Cell(*source, languageColumn(language));
                // A short row or blank cell passes an empty text for the language rather than
                // skipping it.
                term->AddLocalizedString(language, text ? *text : std::string{});
            }
            termList.push_back(term);
        }
    }
    PostProcessTerms(termList);
    // The move comes last because the search in the row loop needs the previous list for every
    // sheet.
    terms = std::move(termList);
    return true;
}

}  // namespace TARN::GoogleSpreadsheetImporter::Runtime
