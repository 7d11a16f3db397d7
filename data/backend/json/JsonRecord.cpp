#include "data/backend/json/JsonRecord.h"

namespace TARN::Json::detail {

bool ParseText(std::string_view text, std::string_view typeName, Value& out, std::string& error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        out = nullptr;
        return true;
    }
    // The JSON library reports syntax errors only by exception; it stops here.
    try {
        out = Value::parse(text);
    } catch (const Value::parse_error& e) {
        error = "Cannot read " + std::string(typeName) + ": the text is not JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

}  // namespace TARN::Json::detail
