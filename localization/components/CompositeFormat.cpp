#include "localization/components/CompositeFormat.h"

#include <cctype>
#include <charconv>

namespace TARN::Localization {

namespace {

// Characters of UTF-8 text (continuation bytes not counted), for alignment.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("a closing brace without its opening one");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) throw FormatError("an opening brace without its closing one");
        std::string_view item = format.substr(i + 1, close - i - 1);
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos)
            item = item.substr(0, colon);
        std::string_view indexText = item;
        int alignment = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            indexText = item.substr(0, comma);
            std::string_view alignText = item.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
            const auto [end, ec] =
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            if (ec != std::errc() || end != alignText.data() + alignText.size())
                throw FormatError("a malformed alignment in {" + std::string(item) + "}");
        }
        while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size())
            throw FormatError("a malformed placeholder {" + std::string(item) + "}");
        if (index >= arguments.size())
            throw FormatError("placeholder {" + std::to_string(index) + "} has no argument");
        const std::string& value = arguments[index];
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CodePoints(value);
        const std::string padding = width > length ? std::string(width - length, ' ') : std::string();
        out += alignment > 0 ? padding + value : value + padding;
        i = close;
    }
    return out;
}

}  // namespace TARN::Localization
