#include "data/backend/json/JsonRecord.h"

namespace TARN::Json::detail {

bool ParseText(std::string_view text, std::string_view typeName, Value& out, std::string& error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        out = nullptr;
        return true;
    }
    // The JSON library reports syntax errors, and numbers it cannot hold
    // (1e500), only by exception; they stop here.
    try {
        out = Value::parse(text);
    } catch (const Value::exception& e) {
        error = "Cannot read " + std::string(typeName) + ": the text is not JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

}  // namespace TARN::Json::detail
