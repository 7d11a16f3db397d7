/*
 * Decodes form bodies and URL queries, which share one format, into name and value pairs in their
 * original order. QueryOf cuts the query off a request target, ParseFormFields splits and decodes
 * it, and FieldValue looks a name up.
 */
#include "tests/support/FormEncoding.h"

#include <cstdlib>

namespace TestSupport {

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after "%", so a cut-off "%4" at the end is copied as it is. "a%20b"
        // gives "a b".
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex(text.substr(i + 1, 2));
            out += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
            i += 2;
        } else if (text[i] == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ParseFormFields(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        // Split before decoding, so an encoded "&" or "=" stays part of its value. "a=1&b" gives a
        // = "1" and b = "".
        const std::string_view field = text.substr(0, amp);
        const std::size_t eq = field.find('=');
        fields.emplace_back(PercentDecode(field.substr(0, eq), true),
                            eq == std::string_view::npos ? std::string{} : PercentDecode(field.substr(eq + 1), true));
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return fields;
}

std::vector<std::pair<std::string, std::string>> QueryOf(std::string_view target) {
    const std::size_t q = target.find('?');
    return q == std::string_view::npos ? std::vector<std::pair<std::string, std::string>>{}
                                       : ParseFormFields(target.substr(q + 1));
}

// The first of several equal names wins. A missing field and an empty one both give "".
std::string FieldValue(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return {};
}

}  // namespace TestSupport
