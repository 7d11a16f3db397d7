/*
 * Converts spreadsheet JSON into plain structs, walking from sheets through data blocks and rows
 * to cells. The helpers look members up by name and answer a missing one with a default. A list
 * field of another kind clears a shared flag; the walk goes on, and the whole result is rejected
 * at the end.
 */
#include "tools/localization/GoogleSpreadsheet.h"

#include <nlohmann/json.hpp>

namespace TARN::GoogleSpreadsheetImporter::Runtime {

using Json = nlohmann::json;

// A cell without text still takes its place: a, an empty cell and c give "a,,c". Commas inside a
// cell are not quoted.
std::string GoogleSheet::GoogleSheetData::RowData::ToString() const {
    std::string out;
    if (!values) return out;
    for (std::size_t i = 0; i < values->size(); ++i) {
        if (i) out += ",";
        out += (*values)[i].formattedValue.value_or("");
    }
    return out;
}

namespace {

std::string Text(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// The reference points into `object` or at a static null, so a found member is valid only while
// the parsed document lives.
const Json& Member(const Json& object, const char* name) {
    static const Json none;
    const auto it = object.find(name);
    return it != object.end() ? *it : none;
}

// An array member, or an empty one when absent; `ok` drops to false when
// the member is something else.
const Json& Array(const Json& object, const char* name, bool& ok) {
    static const Json empty = Json::array();
    const Json& member = Member(object, name);
    // An explicit null counts as absent and does not clear `ok`.
    if (member.is_null()) return empty;
    if (!member.is_array()) {
        ok = false;
        return empty;
    }
    return member;
}

}  // namespace

std::optional<GoogleSpreadsheet> GoogleSpreadsheet::Parse(const std::string& json, std::string& error) {
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "The spreadsheet answer is not a JSON object";
        return std::nullopt;
    }
    bool ok = true;
    GoogleSpreadsheet spreadsheet;
    if (const Json& p = Member(root, "properties"); p.is_object()) spreadsheet.properties.title = Text(p, "title");
    spreadsheet.spreadsheetId = Text(root, "spreadsheetId");
    spreadsheet.spreadsheetUrl = Text(root, "spreadsheetUrl");
    for (const Json& s : Array(root, "sheets", ok)) {
        if (!s.is_object()) continue;
        GoogleSheet sheet;
        if (const Json& p = Member(s, "properties"); p.is_object()) {
            sheet.properties.title = Text(p, "title");
            if (const Json& id = Member(p, "sheetId"); id.is_number_integer()) sheet.properties.sheetId = id.get<long long>();
        }
        for (const Json& d : Array(s, "data", ok)) {
            if (!d.is_object()) continue;
            GoogleSheet::GoogleSheetData block;
            for (const Json& r : Array(d, "rowData", ok)) {
                GoogleSheet::GoogleSheetData::RowData row;
                // A values member, even a null one, engages the optional, so an empty list stays
                // distinct from a row without one.
                if (r.is_object() && r.contains("values")) {
                    row.values.emplace();
                    for (const Json& v : Array(r, "values", ok)) {
                        GoogleSheet::GoogleSheetData::RowData::RowValue value;
                        if (v.is_object() && v.contains("formattedValue") && v["formattedValue"].is_string())
                            value.formattedValue = v["formattedValue"].get<std::string>();
                        // A cell of any shape gets an entry, because columns are addressed by
                        // index; skipping one would shift the rest to the left. Rows that are not
                        // objects are likewise kept as empty rows.
                        row.values->push_back(std::move(value));
                    }
                }
                block.rowData.push_back(std::move(row));
            }
            sheet.data.push_back(std::move(block));
        }
        spreadsheet.sheets.push_back(std::move(sheet));
    }
    if (!ok) {
        error = "The spreadsheet answer has a list field of the wrong kind";
        return std::nullopt;
    }
    return spreadsheet;
}

}  // namespace TARN::GoogleSpreadsheetImporter::Runtime
