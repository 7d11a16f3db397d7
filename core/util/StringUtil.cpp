#include "core/util/StringUtil.h"

#include <mutex>
#include <random>

namespace QEL::Core::Util {

std::string StringUtil::ToString(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += items[i];
        if (!items[i].empty() && i + 1 < items.size()) out += ", ";
    }
    return out;
}

bool StringUtil::IsAlphaNumericWithSpaces(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ';
}

std::string StringUtil::RandomString(int length) {
    static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    std::string out;
    for (int i = 0; i < length; ++i) {
        std::uint64_t draw;
        // Rejection keeps the 36 characters equally likely.
        do draw = generator();
        while (draw >= UINT64_MAX - (UINT64_MAX % kChars.size()));
        out += kChars[draw % kChars.size()];
    }
    return out;
}

std::string StringUtil::TrimString(std::string_view value, std::string_view prefix, std::string_view suffix) {
    std::size_t start = 0;
    if (!prefix.empty()) {
        if (std::size_t at = value.find(prefix); at != std::string_view::npos) start = at + prefix.size();
    }
    std::size_t end = value.size();
    if (!suffix.empty()) {
        if (std::size_t at = value.rfind(suffix); at != std::string_view::npos) end = at;
    }
    // A suffix before the prefix's end would cut a negative length: keep nothing.
    if (end < start) return {};
    return std::string(value.substr(start, end - start));
}

}  // namespace QEL::Core::Util
