#pragma once
// Turns the sheets of a spreadsheet into localisation terms. Each sheet's
// first row is its header: one cell reads "key", the others name language
// codes (cells starting with "~" are the translators' notes and ignored).
// A sheet titled "Labels" with the key "Season/Reward" yields the term
// "Labels/Season/Reward", which the table import files into the UI labels.
#include <memory>
#include <string>
#include <vector>

#include "tools/localization/GoogleSpreadsheet.h"
#include "tools/localization/LocalizedTerm.h"

namespace TARN::GoogleSpreadsheetImporter::Runtime {

class IGoogleSpreadsheetProcessor {
public:
    virtual ~IGoogleSpreadsheetProcessor() = default;
    // False with `error` filled when the run failed as a whole; the terms of
    // the previous run then stay.
    virtual bool Process(const GoogleSpreadsheet& spreadsheet, std::string& error) = 0;
};

class GoogleSpreadsheetLocalizationProcessor : public IGoogleSpreadsheetProcessor {
public:
    using TermList = std::vector<std::shared_ptr<Localization::Runtime::LocalizedTerm>>;

    // Builds a new list, reusing (and updating) the previous run's term of
    // the same name, ignoring case. Malformed sheets are logged and skipped.
    bool Process(const GoogleSpreadsheet& spreadsheet, std::string& error) override;

    // The last run's terms; one object may appear twice when two rows share a key.
    const TermList& Terms() const { return terms; }

protected:
    virtual void PostProcessTerms(TermList& termList) {}

private:
    TermList terms;
};

}  // namespace TARN::GoogleSpreadsheetImporter::Runtime
