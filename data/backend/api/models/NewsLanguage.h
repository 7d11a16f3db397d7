#pragma once
// Language of the news request. The backend serves English only, so every
// language asks for "en".
#include <array>
#include <cstdint>
#include <string>

#include "data/backend/json/JsonEnum.h"

namespace TARN {

enum class NewsLanguage : std::int32_t { English = 0 };

constexpr auto DescribeEnum(NewsLanguage) {
    return std::array{Json::EnumMember<NewsLanguage>{NewsLanguage::English, "English"}};
}

struct NewsHelper {
    static std::string GetLanguageCode(NewsLanguage language) { return "en"; }
};

}  // namespace TARN
