/*
 * Keeps a term's texts in a list searched from the front: adding matches the code exactly, while
 * lookup ignores letter case. "en" and "EN" can thus both be stored, and looking up either finds
 * the one added first.
 */
#include "tools/localization/LocalizedTerm.h"

#include <cctype>

namespace TARN::Localization::Runtime {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values other than EOF, which
    // bytes above 127 can be as plain char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void LocalizedTerm::AddLocalizedString(const std::string& language, std::string localizedString) {
    for (auto& [code, text] : _languageMap) {
        if (code == language) {
            text = std::move(localizedString);
            return;
        }
    }
    _languageMap.emplace_back(language, std::move(localizedString));
}

const std::string* LocalizedTerm::GetLocalizedString(const std::string& language) const {
    for (const auto& [code, text] : _languageMap)
        if (EqualsIgnoreCase(code, language)) return &text;
    return nullptr;
}

}  // namespace TARN::Localization::Runtime
