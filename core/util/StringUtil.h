#pragma once
// Text helpers for logs and identifiers.
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace QEL::Core::Util {

class StringUtil {
public:
    // The texts joined by ", "; a separator follows only a non-empty text.
    static std::string ToString(const std::vector<std::string>& items);

    // "[Dictionary] - [ k: v ], [ k2: v2 ]" in the map's order.
    template <typename Map>
    static std::string DictionaryToString(const Map& dictionary) {
        std::ostringstream out;
        out << "[Dictionary] - ";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) out << ", ";
            first = false;
            out << "[ " << key << ": " << value << " ]";
        }
        return out.str();
    }

    // ASCII letters, digits and the space only.
    static bool IsAlphaNumericWithSpaces(char32_t c);

    // length characters from "A-Z0-9", drawn from a private generator that
    // the shared source's reseed does not touch.
    static std::string RandomString(int length);

    // The part of value after the first prefix and before the last suffix
    // (ordinal); an empty or absent prefix/suffix cuts nothing on its side.
    // ("Assets/Models/a.onnx", "Assets/", ".onnx") -> "Models/a".
    static std::string TrimString(std::string_view value, std::string_view prefix, std::string_view suffix);

    // Puts the text on the system clipboard through SDL (which needs the
    // window's video part); false, with a logged warning, when it cannot.
    static bool CopyStringToClipboard(const std::string& text);
};

}  // namespace QEL::Core::Util
