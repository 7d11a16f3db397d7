/*
 * Builds indented JSON by appending to a string the caller owns, with a stack of open containers
 * in place of a tree. Each value first goes through BeforeValue, which places the comma, line
 * break and indentation; opening a container then pushes a level and Close pops it. Inside an
 * object, Key does that placing itself and sets a flag so that the value stays on its line. Begin
 * and End calls must balance, with a Key before each member's value, since the nesting is not
 * checked here.
 */
#include "match/eventlog/PrettyJsonWriter.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace TARN::Scripts {
namespace {

// Printable ASCII without quote or backslash prints as it is; anything else
// (escapes, UTF-8, invalid bytes and their error) is left to the library.
bool IsPlain(std::string_view text) {
    // A UTF-8 byte above 0x7F fails either way: it is negative where char is signed and above 0x7E
    // where it is not.
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

}  // namespace

PrettyJsonWriter::PrettyJsonWriter(std::string& out, int baseIndent) : _out(out), _baseIndent(baseIndent) {
    _levels.reserve(8);
}

void PrettyJsonWriter::Indent(int depth) {
    _out.append(static_cast<std::size_t>(_baseIndent + 2 * depth), ' ');
}

void PrettyJsonWriter::BeforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_levels.empty()) {
        Indent(0);
        return;
    }
    Level& level = _levels.back();
    _out += level.empty ? "\n" : ",\n";
    level.empty = false;
    Indent(static_cast<int>(_levels.size()));
}

void PrettyJsonWriter::Key(std::string_view key) {
    // Needs an open object, because back() on an empty stack is undefined.
    Level& level = _levels.back();
    _out += level.empty ? "\n" : ",\n";
    level.empty = false;
    Indent(static_cast<int>(_levels.size()));
    _out += '"';
    _out += key;
    _out += "\": ";
    _afterKey = true;
}

void PrettyJsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    _levels.push_back({});
}

void PrettyJsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _levels.push_back({});
}

void PrettyJsonWriter::Close(char bracket) {
    const bool wasEmpty = _levels.back().empty;
    // Popped before indenting, so the bracket lines up with the line that opened it: with a base
    // indent of 4, members of the outermost object sit at 6 blanks and its bracket at 4.
    _levels.pop_back();
    // An empty one closes on its own line: "[]", "{}".
    if (!wasEmpty) {
        _out += '\n';
        Indent(static_cast<int>(_levels.size()));
    }
    _out += bracket;
}

void PrettyJsonWriter::EndObject() {
    Close('}');
}

void PrettyJsonWriter::EndArray() {
    Close(']');
}

void PrettyJsonWriter::String(std::string_view value) {
    BeforeValue();
    WriteString(value);
}

void PrettyJsonWriter::WriteString(std::string_view value) {
    if (IsPlain(value)) {
        _out += '"';
        _out += value;
        _out += '"';
    } else {
        _out += nlohmann::json(std::string(value)).dump();
    }
}

void PrettyJsonWriter::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        _out += "null";
        return;
    }
    // The library's own shortest form, so the text matches its dump.
    char buffer[64];
    // The text is not null-terminated, so its length comes from the returned end.
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    _out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void PrettyJsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 24 digits hold any 64-bit integer
    _out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void PrettyJsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void PrettyJsonWriter::Strings(const std::vector<std::string>& values) {
    BeginArray();
    for (const std::string& value : values) String(value);
    EndArray();
}

}  // namespace TARN::Scripts
