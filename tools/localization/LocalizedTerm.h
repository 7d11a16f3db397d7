#pragma once
// One term of the translators' services: a flat name that carries its string
// table as a prefix ("Labels/" + "Season/Reward") and its texts by language.
#include <string>
#include <utility>
#include <vector>

namespace TARN::Localization::Runtime {

class LocalizedTerm {
public:
    explicit LocalizedTerm(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

    // Adds or replaces the text of exactly this code.
    void AddLocalizedString(const std::string& language, std::string localizedString);
    // The first text whose code equals `language` ignoring letter case; null
    // when the term has none, so "no text" and "an empty text" stay apart.
    const std::string* GetLocalizedString(const std::string& language) const;

    // In the order the texts were added.
    const std::vector<std::pair<std::string, std::string>>& LanguageMap() const { return _languageMap; }

private:
    std::string _key;
    std::vector<std::pair<std::string, std::string>> _languageMap;
};

bool EqualsIgnoreCase(const std::string& a, const std::string& b);

}  // namespace TARN::Localization::Runtime
