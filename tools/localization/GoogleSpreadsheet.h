#pragma once
// The part of the spreadsheet service's spreadsheet resource (with grid
// data) that the localisation import reads. Fields read by name; absent
// ones stay empty.
#include <optional>
#include <string>
#include <vector>

namespace TARN::GoogleSpreadsheetImporter::Runtime {

struct GoogleSheet {
    struct GoogleSheetProperties {
        std::string title;
        long long sheetId = 0;
    };
    struct GoogleSheetData {
        struct RowData {
            struct RowValue {
                std::optional<std::string> formattedValue;  // none: the cell shows nothing
            };
            std::optional<std::vector<RowValue>> values;  // none: the row has no value array

            // The values joined by ",".
            std::string ToString() const;
        };
        std::vector<RowData> rowData;
    };

    GoogleSheetProperties properties;
    std::vector<GoogleSheetData> data;
};

struct GoogleSpreadsheet {
    struct GoogleSpreadsheetProperties {
        std::string title;
    };

    GoogleSpreadsheetProperties properties;
    std::string spreadsheetId;
    std::string spreadsheetUrl;
    std::vector<GoogleSheet> sheets;

    // None with `error` filled when the text is not a spreadsheet resource.
    static std::optional<GoogleSpreadsheet> Parse(const std::string& json, std::string& error);
};

}  // namespace TARN::GoogleSpreadsheetImporter::Runtime
