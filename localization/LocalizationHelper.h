#pragma once
// The one-call lookup for messages that code composes: the content table's
// text of a key in the current locale, else the caller's (English) default,
// which carries the same placeholders.
#include <string>

namespace TARN::Util {

class LocalizationHelper {
public:
    // `defaultMessage` when the key is not in the content table (no lookup
    // warning then) or has no text in the current or the default locale.
    static std::string GetLocalizedMessage(const std::string& key, const std::string& defaultMessage);
};

}  // namespace TARN::Util
