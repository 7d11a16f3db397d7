#pragma once
// One interface language (a designer data asset, "Localization/Locales/<name>").
// Its asset name, not its display name, is what log messages print.
#include <string>

#include "engine/kernel/DataAsset.h"

namespace TARN::Localization {

class Locale final : public Engine::DataAsset {
public:
    std::string displayName;   // what the language choice shows; matched exactly
    std::string languageCode;  // the key of this language's translations in every string item

    static void DescribeFields(auto& t) {
        t.Field("displayName", &Locale::displayName).Field("languageCode", &Locale::languageCode);
    }
};

}  // namespace TARN::Localization
