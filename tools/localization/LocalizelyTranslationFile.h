#pragma once
// The translation files the tools exchange with the service: one JSON
// object per file whose members are language codes, each an object from
// term name to text:
//   {"en": {"Labels/Common/OK": "OK", ...}, "es": {...}}
// An upload carries one language, a download the languages asked for.
#include <string>
#include <vector>

#include "tools/localization/LocalizedTerm.h"

namespace TARN::Localization::Localizely {

// The file's text for the terms' texts in `languages` (terms without a text
// for a language leave it out of that language's object).
std::string WriteTranslationFile(const std::vector<Runtime::LocalizedTerm>& terms,
                                 const std::vector<std::string>& languages);

// The terms in first-seen order, each with the texts the file holds for it;
// false with `error` filled when the text is not such a file. Members that
// are not texts are skipped with a warning.
bool ReadTranslationFile(const std::string& text, std::vector<Runtime::LocalizedTerm>& terms, std::string& error);

}  // namespace TARN::Localization::Localizely
