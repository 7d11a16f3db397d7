/*
 * Converts between terms, each holding one name with its texts in several languages, and JSON
 * grouped by language first. Writing loops over languages and then terms; reading turns that
 * around and gathers a name's texts from the language objects into one term. The ordered JSON type
 * keeps members in insertion order, which fixes both the file's layout and the order of the terms
 * read.
 */
#include "tools/localization/LocalizelyTranslationFile.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace TARN::Localization::Localizely {

using Json = nlohmann::ordered_json;
using Runtime::LocalizedTerm;

std::string WriteTranslationFile(const std::vector<LocalizedTerm>& terms, const std::vector<std::string>& languages) {
    Json file = Json::object();
    for (const std::string& language : languages) {
        Json texts = Json::object();
        // A language for which no term has a text still gets its member, as an empty object.
        for (const LocalizedTerm& term : terms)
            if (const std::string* text = term.GetLocalizedString(language)) texts[term.Key()] = *text;
        file[language] = std::move(texts);
    }
    return file.dump(2) + "\n";
}

bool ReadTranslationFile(const std::string& text, std::vector<LocalizedTerm>& terms, std::string& error) {
    // With exceptions switched off, bad syntax yields a discarded value, which the next check
    // turns into an error.
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "The translation file is not a JSON object";
        return false;
    }
    std::unordered_map<std::string, std::size_t> index;
    for (const auto& [language, texts] : file.items()) {
        // Languages before the bad one have already been added to terms by now, so a caller must
        // not use terms after false.
        if (!texts.is_object()) {
            error = "The translation file's member '" + language + "' is not an object of texts";
            return false;
        }
        for (const auto& [name, value] : texts.items()) {
            if (!value.is_string()) {
                Engine::Log::Warning("Translation of '" + name + "' in '" + language + "' is not a text; skipped");
                continue;
            }
            // The index maps a name to its position in terms. Starting from an empty list, {"en":
            // {"A": "x"}, "es": {"B": "y", "A": "z"}} puts A at 0 and B at 1, and the Spanish A
            // finds position 0 again instead of adding a second term.
            auto [it, added] = index.emplace(name, terms.size());
            if (added) terms.emplace_back(name);
            terms[it->second].AddLocalizedString(language, value.get<std::string>());
        }
    }
    return true;
}

}  // namespace TARN::Localization::Localizely
