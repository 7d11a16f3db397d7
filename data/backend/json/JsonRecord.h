#pragma once
// Reading a backend answer into a record and writing a record as a request
// body: the entry points over the field tables of JsonFields.h.
//
//     auto result = Json::FromJson<UserProfileResult>(responseText);
//     if (!result.error.empty()) { ... a data-processing error ... }
//     else if (result.data) { ... the record ... }   // null: the body was empty
//
//     std::string body = Json::ToJson(blend);        // compact, members in order
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "data/backend/json/JsonFields.h"

namespace TARN::Json {

// The outcome of reading one JSON text.
template <typename T>
struct ReadResult {
    std::shared_ptr<T> data;  // null when the text held no record (empty body, "null") or on error
    std::string error;        // empty on success; names the record and member that failed

    bool Ok() const { return error.empty(); }
};

namespace detail {
// Parses the text; false with `error` set when it is not JSON. An empty or
// blank text gives null.
bool ParseText(std::string_view text, std::string_view typeName, Value& out, std::string& error);
}  // namespace detail

// Reads `text` as a T: a record, or a list of records (std::vector<std::shared_ptr<R>>), or any
// other member type.
template <typename T>
ReadResult<T> FromJson(std::string_view text) {
    ReadResult<T> result;
    const std::string typeName = TypeName<T>();
    Value root;
    if (!detail::ParseText(text, typeName, root, result.error)) return result;
    if (root.is_null()) return result;
    auto data = std::make_shared<T>();
    ReadContext ctx(typeName);
    // Callers rely on getting a result either way, so nothing a record's
    // reader throws may escape.
    try {
        if (!ReadValue(root, *data, ctx)) {
            result.error = ctx.Error();
            return result;
        }
    } catch (const std::exception& e) {
        result.error = "Cannot read " + typeName + ": " + e.what();
        return result;
    }
    result.data = std::move(data);
    return result;
}

// Reads an already parsed value into `object` (members it lacks keep their
// values). Returns the error text, empty on success.
template <typename T>
std::string ReadInto(const Value& value, T& object) {
    ReadContext ctx(TypeName<T>());
    ReadValue(value, object, ctx);
    return ctx.Error();
}

// The record as a JSON value, for bodies that wrap records in ad-hoc objects.
template <typename T>
OrderedValue ToJsonValue(const T& object) {
    return WriteValue(object);
}

// The record as JSON text: compact by default, indented by `indent` spaces
// for log lines.
template <typename T>
std::string ToJson(const T& object, int indent = -1) {
    // Text that is not UTF-8 (a name typed on some keyboard) is replaced, never a reason to fail.
    return WriteValue(object).dump(indent, ' ', false, OrderedValue::error_handler_t::replace);
}

}  // namespace TARN::Json
