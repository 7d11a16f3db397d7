#include "ui/common/NumberText.h"

#include "core/util/Culture.h"

namespace TARN::UI {

using QEL::Core::Util::Culture;

std::string ShortenNumber(int value) {
    // Divided in single precision, as the counts were shown before, so
    // 999,999 reads 1000k rather than 999.99k.
    if (value >= 1'000'000) return Culture::FormatDecimal(static_cast<float>(value) / 1'000'000.0f, 2) + "m";
    if (value >= 1'000) return Culture::FormatDecimal(static_cast<float>(value) / 1'000.0f, 2) + "k";
    return std::to_string(value);
}

std::string ToPositionString(int position) {
    const std::string text = Culture::FormatWhole(position);
    auto endsWith = [&](const char* tail) { return text.ends_with(tail); };
    if (endsWith("11") || endsWith("12") || endsWith("13")) return text + "th";
    if (endsWith("1")) return text + "st";
    if (endsWith("2")) return text + "nd";
    if (endsWith("3")) return text + "rd";
    return text + "th";
}

}  // namespace TARN::UI
