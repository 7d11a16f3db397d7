#pragma once
// Turns the three string tables into the translation service's terms and
// back. A term's name carries its table as a prefix ("Headings/",
// "Labels/", "Texts/") so one service project holds all three tables.
#include <string>
#include <vector>

#include "tools/localization/LocalizedTerm.h"
#include "tools/localization/StringTableFiles.h"

namespace TARN::Localization {

class ILocalizelyImporterExporter {
public:
    virtual ~ILocalizelyImporterExporter() = default;
    virtual void Import(const std::vector<Runtime::LocalizedTerm>& terms) = 0;
    virtual std::vector<Runtime::LocalizedTerm> Export() = 0;
    virtual std::vector<std::string> GetImportLanguageCodes() = 0;
    virtual std::string GetExportSourceLanguageCode() = 0;
};

class TARNLocalizelyImporterExporter final : public ILocalizelyImporterExporter {
public:
    static constexpr const char* kHeadingsPrefix = "Headings/";
    static constexpr const char* kLabelsPrefix = "Labels/";
    static constexpr const char* kTextsPrefix = "Texts/";

    explicit TARNLocalizelyImporterExporter(TARNStylesFiles& tarnStyles) : _tarnStyles(tarnStyles) {}

    // Files each term into the table its prefix names, adding entries the
    // table lacks. Only the languages the term carries are written: a
    // language it has no text for keeps the entry's current text, so a
    // partial download never wipes finished translations.
    void Import(const std::vector<Runtime::LocalizedTerm>& terms) override;
    // Headings, then content texts, then UI labels, each in entry order,
    // with the default locale's text (empty when the entry has none).
    std::vector<Runtime::LocalizedTerm> Export() override;
    std::vector<std::string> GetImportLanguageCodes() override { return _tarnStyles.localeCodes; }
    std::string GetExportSourceLanguageCode() override { return _tarnStyles.defaultLocaleCode; }

private:
    TARNStylesFiles& _tarnStyles;
};

}  // namespace TARN::Localization
