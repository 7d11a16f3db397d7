/*
 * Turns single JSON values into C++ values, accepting some looser spellings such as quoted
 * numbers, and words the error when a value does not fit. The readers with a has flag share a
 * convention: true with has set means a value was stored, true without it means there was none,
 * and false means that ReadContext::Fail was called. ReadContext holds a stack of frames from
 * which Place and Path tell where the reading stood. FloatValue and DoubleValue serve the opposite
 * direction, from C++ to JSON.
 */
#include "data/backend/json/JsonFields.h"

#include <cstdlib>

namespace TARN::Json {
namespace {

// Names the found value for an error message; strings come quoted and escaped, as dump() writes
// them.
std::string Describe(const Value& found) {
    switch (found.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return found.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            return "the number " + found.dump();
        case Value::value_t::string: {
            std::string text = found.dump();
            // Cut to 40 characters, dots included, so that a long value does not swamp the
            // message.
            if (text.size() > 40) text = text.substr(0, 37) + "...";
            return "the string " + text;
        }
        case Value::value_t::object:
            return "an object";
        case Value::value_t::array:
            return "an array";
        default:
            return "an unreadable value";
    }
}

// Integer text, as the backend sometimes quotes numbers ("2").
std::optional<std::int64_t> ParseIntegerText(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "2" and "-2" pass, while "2x", "2.0", "+2" and " 2" do
    // not, nor does a number too big for 64 bits.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ParseNumberText(const std::string& text) {
    // For empty text strtod gives 0 and leaves end at the start, which the test below would take
    // for a valid number.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // isfinite turns away "inf" and "nan", which strtod accepts, and overflow such as "1e999".
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

ReadContext::ReadContext(std::string rootName) : _rootName(std::move(rootName)) {}

// Keeps the first error, so a later call cannot overwrite it. The result is false throughout,
// which lets a reader report and give up in one return statement.
bool ReadContext::Fail(std::string_view expected, const Value& found) {
    if (!Failed()) {
        _error = "Cannot read " + Place() + ": expected " + std::string(expected) + ", found " +
                 Describe(found) + " (at " + Path() + ")";
    }
    return false;
}

std::string ReadContext::Place() const {
    // The innermost record and the member of it being read.
    for (std::size_t i = _frames.size(); i-- > 0;) {
        // Searching from the inside out finds the record nearest the failure: with the frames
        // Record Order, Member lines, Index 2, Record Line, Member price, the place is
        // "Line.price".
        if (_frames[i].kind != Frame::Record) continue;
        std::string place(_frames[i].text);
        if (i + 1 < _frames.size() && _frames[i + 1].kind == Frame::Member) {
            place += ".";
            place += _frames[i + 1].text;
        }
        return place;
    }
    // No record frame is on the stack, so the root's name is the best place to give.
    return _rootName;
}

// Record frames add nothing, since the path follows the data and not the type names: the frames
// Record Order, Member lines, Index 2, Record Line, Member price under a root named Order give
// "Order.lines[2].price".
std::string ReadContext::Path() const {
    std::string path = _rootName;
    for (const auto& frame : _frames) {
        switch (frame.kind) {
            case Frame::Record:
                break;
            case Frame::Member:
                path += ".";
                path += frame.text;
                break;
            case Frame::Index:
                path += "[" + std::to_string(frame.index) + "]";
                break;
            case Frame::Key:
                path += "[\"";
                path += frame.text;
                path += "\"]";
                break;
        }
    }
    return path;
}

namespace detail {

// Takes integers, floats without a fraction and integer text; min and max are inclusive. For null
// and empty text it succeeds with has false and leaves out untouched, so a default already in out
// survives.
bool ReadInteger(const Value& j, std::int64_t min, std::int64_t max, std::int64_t& out, bool& has,
                 ReadContext& ctx) {
    has = false;
    if (j.is_null()) return true;
    std::optional<std::int64_t> value;
    if (j.is_number_integer()) {
        // Tested before the conversion, because an unsigned number beyond the int64 range would
        // wrap: 18446744073709551615 would turn into -1 and could then pass the range test below.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            return ctx.Fail("an integer in range", j);
        value = j.get<std::int64_t>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // 2.0 is taken as 2, while 2.5 fails rather than losing its fraction.
        if (std::trunc(d) != d) return ctx.Fail("a whole number", j);
        if (d < static_cast<double>(min) || d > static_cast<double>(max))
            return ctx.Fail("an integer in range", j);
        value = static_cast<std::int64_t>(d);
    } else if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text.empty()) return true;
        value = ParseIntegerText(text);
        if (!value) return ctx.Fail("an integer", j);
    } else {
        return ctx.Fail("an integer", j);
    }
    if (*value < min || *value > max) return ctx.Fail("an integer in range", j);
    out = *value;
    has = true;
    return true;
}

bool ReadNumber(const Value& j, double& out, bool& has, ReadContext& ctx) {
    has = false;
    if (j.is_null()) return true;
    if (j.is_number()) {
        out = j.get<double>();
        has = true;
        return true;
    }
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text.empty()) return true;
        const auto value = ParseNumberText(text);
        if (!value) return ctx.Fail("a number", j);
        out = *value;
        has = true;
        return true;
    }
    return ctx.Fail("a number", j);
}

// Unlike the other readers with a has flag, this one treats an empty string as an error and not as
// a missing value. An integer other than 0 counts as true; a float such as 1.0 is refused.
bool ReadBoolean(const Value& j, bool& out, bool& has, ReadContext& ctx) {
    has = false;
    if (j.is_null()) return true;
    if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        out = j.get<std::int64_t>() != 0;
    } else if (j.is_string() && EqualsIgnoreCase(j.get_ref<const std::string&>(), "true")) {
        out = true;
    } else if (j.is_string() && EqualsIgnoreCase(j.get_ref<const std::string&>(), "false")) {
        out = false;
    } else {
        return ctx.Fail("true or false", j);
    }
    has = true;
    return true;
}

// Has no has flag: null becomes "", so a caller cannot tell the two apart afterwards.
bool ReadText(const Value& j, std::string& out, ReadContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number()) {
        out = j.dump();  // the number's own text: 2 gives "2"
        return true;
    }
    return ctx.Fail("a string", j);
}

bool ReadDateTime(const Value& j, DateTime& out, bool& has, ReadContext& ctx) {
    has = false;
    if (j.is_null()) return true;
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text.empty()) return true;
        if (const auto time = ParseIsoDateTime(text)) {
            out = *time;
            has = true;
            return true;
        }
    }
    // Reached by text that ParseIsoDateTime refused as well as by values that are not text.
    return ctx.Fail("an ISO 8601 date-time", j);
}

// Gives nothing instead of recording an error, as it has no ReadContext; what a missing number
// means is up to the caller.
std::optional<std::int64_t> EnumNumber(const Value& j) {
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow.
        if (std::trunc(d) == d && std::abs(d) < 1e15) return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    if (j.is_string()) return ParseIntegerText(j.get_ref<const std::string&>());
    return std::nullopt;
}

OrderedValue FloatValue(float value) {
    // JSON has no NaN or infinity, so they become null.
    if (!std::isfinite(value)) return nullptr;
    // Goes through the shortest text that reads back as the same float. Widened directly, 0.1f
    // would be written as 0.10000000149011612; to_chars gives "0.1", which is then read as the
    // double 0.1.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return static_cast<double>(value);
    double shortest = 0.0;
    std::from_chars(buffer, end, shortest);
    return shortest;
}

// Needs no detour through text as FloatValue does, because the value is not widened.
OrderedValue DoubleValue(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

}  // namespace detail
}  // namespace TARN::Json
