#pragma once
// Field tables of the backend's wire records.
//
// A record lists its members once, in wire order, in a static function that
// takes the table by `auto&`; the same list drives reading and writing:
//
//     struct DudAzezIkill {
//         std::int32_t levelVersion = 0;
//         std::string id;
//         std::int32_t level = 0;
//         static void DescribeJson(auto& t) {
//             t.Field("levelVersion", &DudAzezIkill::levelVersion)
//                 .Field("id", &DudAzezIkill::id)
//                 .Field("level", &DudAzezIkill::level);
//         }
//     };
//
// A derived record calls its base's DescribeJson first, so the base's members
// come first on the wire.
//
// Value kinds: bool, int32/int64, float/double, std::string, DateTime (ISO
// 8601 text), enumerations with DescribeEnum (JsonEnum.h), std::optional<V>
// (null = empty), std::shared_ptr<R> to a record (null = absent),
// std::vector<V>, std::map / std::unordered_map keyed by string, and records
// held by value.
//
// Reading is lenient, as the backend expects of its clients:
// - members the record does not list are ignored; listed members the JSON
//   lacks keep the value the record's constructor gave them;
// - null clears a string, an optional, a pointer, a list or a map and keeps
//   the value of a number, a boolean or an enumeration;
// - a string member accepts a number (its text); a number member accepts a
//   numeric string and reads "" like null; a boolean accepts "true"/"false"
//   in any case and integers; an enumeration accepts its member name in any
//   case, its number, or its number as text;
// - anything else (an object where a number belongs, an unknown enumeration
//   name, 2.5 for an integer, a number out of range) fails the whole read
//   with a message naming the record and member.
//
// Writing gives members in table order, enumerations as numbers, absent
// pointers and optionals as null. Floats are written by their shortest
// decimal form (0.1f as 0.1, not 0.10000000149011612); a non-finite number
// is written as null, since JSON has no NaN.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/backend/json/JsonDateTime.h"
#include "data/backend/json/JsonEnum.h"
#include "data/backend/json/JsonTypeName.h"

namespace TARN::Json {

using Value = nlohmann::json;                 // parsed input; members are looked up by name
using OrderedValue = nlohmann::ordered_json;  // written output; keeps member order

// Where a read is and what went wrong first. Once failed, a read stops.
class ReadContext {
public:
    explicit ReadContext(std::string rootName);

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    void EnterRecord(std::string_view recordName) { _frames.push_back({Frame::Record, recordName, 0}); }
    void EnterMember(std::string_view member) { _frames.push_back({Frame::Member, member, 0}); }
    void EnterIndex(std::size_t index) { _frames.push_back({Frame::Index, {}, index}); }
    void EnterKey(std::string_view key) { _frames.push_back({Frame::Key, key, 0}); }
    void Leave() { _frames.pop_back(); }

    // Records the failure at the current place; always returns false.
    bool Fail(std::string_view expected, const Value& found);

private:
    struct Frame {
        enum Kind { Record, Member, Index, Key } kind;
        std::string_view text;  // record or member name, map key
        std::size_t index;      // list position
    };
    std::string Place() const;  // "GenomeAttributes.accuracy"
    std::string Path() const;   // "UserProfileResult.characters[1].genome.accuracy"

    std::string _rootName;
    std::vector<Frame> _frames;
    std::string _error;
};

namespace detail {

// Stands in for a table when asking whether a type has one.
struct FieldProbe {
    template <typename C, typename V>
    FieldProbe& Field(std::string_view, V C::*) {
        return *this;
    }
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsStringMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <typename V, typename H, typename E, typename A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <typename>
inline constexpr bool kUnsupported = false;

// Scalar readers. `has` is false when the JSON gives no value (null, or ""
// for a number), which leaves the member as it was.
bool ReadInteger(const Value& j, std::int64_t min, std::int64_t max, std::int64_t& out, bool& has,
                 ReadContext& ctx);
bool ReadNumber(const Value& j, double& out, bool& has, ReadContext& ctx);
bool ReadBoolean(const Value& j, bool& out, bool& has, ReadContext& ctx);
bool ReadText(const Value& j, std::string& out, ReadContext& ctx);
bool ReadDateTime(const Value& j, DateTime& out, bool& has, ReadContext& ctx);
// An enumeration's number, from a number or from text ("2"); nothing otherwise.
std::optional<std::int64_t> EnumNumber(const Value& j);

// The float as the double with the same shortest decimal text.
OrderedValue FloatValue(float value);
OrderedValue DoubleValue(double value);

}  // namespace detail

// A type with a field table.
template <typename T>
concept Record = std::is_class_v<T> && requires(detail::FieldProbe& probe) {
    T::DescribeJson(probe);
};

template <typename V>
bool ReadValue(const Value& j, V& v, ReadContext& ctx);
template <typename V>
OrderedValue WriteValue(const V& v);

// The table pass that reads one record's members.
template <typename T>
class FieldReader {
public:
    FieldReader(T& object, const Value& members, ReadContext& ctx)
        : _object(object), _members(members), _ctx(ctx) {}

    template <typename C, typename V>
    requires std::is_base_of_v<C, T> FieldReader& Field(std::string_view name, V C::*member) {
        if (_ctx.Failed()) return *this;
        const auto it = _members.find(name);
        if (it == _members.end()) return *this;
        _ctx.EnterMember(name);
        ReadValue(*it, _object.*member, _ctx);
        _ctx.Leave();
        return *this;
    }

private:
    T& _object;
    const Value& _members;
    ReadContext& _ctx;
};

// The table pass that writes one record's members, in table order.
template <typename T>
class FieldWriter {
public:
    FieldWriter(const T& object, OrderedValue& out) : _object(object), _out(out) {}

    template <typename C, typename V>
    requires std::is_base_of_v<C, T> FieldWriter& Field(std::string_view name, V C::*member) {
        _out[std::string(name)] = WriteValue(_object.*member);
        return *this;
    }

private:
    const T& _object;
    OrderedValue& _out;
};

template <typename V>
bool ReadValue(const Value& j, V& v, ReadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        bool value = false, has = false;
        if (!detail::ReadBoolean(j, value, has, ctx)) return false;
        if (has) v = value;
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        std::int64_t value = 0;
        bool has = false;
        if (!detail::ReadInteger(j, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), value, has,
                                 ctx))
            return false;
        if (has) v = static_cast<V>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        double value = 0.0;
        bool has = false;
        if (!detail::ReadNumber(j, value, has, ctx)) return false;
        if (has && std::abs(value) > static_cast<double>(std::numeric_limits<V>::max()))
            return ctx.Fail("a number in range", j);
        if (has) v = static_cast<V>(value);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return detail::ReadText(j, v, ctx);
    } else if constexpr (std::is_same_v<V, DateTime>) {
        DateTime value{};
        bool has = false;
        if (!detail::ReadDateTime(j, value, has, ctx)) return false;
        if (has) v = value;
        return true;
    } else if constexpr (DescribedEnum<V>) {
        if (j.is_null()) return true;
        if (j.is_string()) {
            if (auto named = EnumFromName<V>(j.get_ref<const std::string&>())) {
                v = *named;
                return true;
            }
        }
        using U = std::underlying_type_t<V>;
        const auto number = detail::EnumNumber(j);
        if (number && *number >= std::numeric_limits<U>::min() && *number <= std::numeric_limits<U>::max()) {
            const auto candidate = static_cast<V>(*number);
            if (IsEnumMember(candidate)) {
                v = candidate;
                return true;
            }
        }
        return ctx.Fail("a member of " + TypeName<V>() + " (its name or number)", j);
    } else if constexpr (detail::IsOptional<V>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        typename V::value_type value{};
        if (!ReadValue(j, value, ctx)) return false;
        v = std::move(value);
        return true;
    } else if constexpr (detail::IsSharedPtr<V>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        auto value = std::make_shared<typename V::element_type>();
        if (!ReadValue(j, *value, ctx)) return false;
        v = std::move(value);
        return true;
    } else if constexpr (detail::IsVector<V>::value) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return ctx.Fail("an array", j);
        V items;  // a list is replaced, never merged into
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.EnterIndex(i);
            typename V::value_type item{};
            const bool ok = ReadValue(j[i], item, ctx);
            ctx.Leave();
            if (!ok) return false;
            items.push_back(std::move(item));
        }
        v = std::move(items);
        return true;
    } else if constexpr (detail::IsStringMap<V>::value) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_object()) return ctx.Fail("an object", j);
        V entries;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.EnterKey(it.key());
            typename V::mapped_type item{};
            const bool ok = ReadValue(it.value(), item, ctx);
            ctx.Leave();
            if (!ok) return false;
            entries.emplace(it.key(), std::move(item));
        }
        v = std::move(entries);
        return true;
    } else if constexpr (Record<V>) {
        if (j.is_null()) {
            v = V{};
            return true;
        }
        if (!j.is_object()) return ctx.Fail("an object", j);
        static const std::string recordName = TypeName<V>();
        ctx.EnterRecord(recordName);
        FieldReader<V> reader(v, j, ctx);
        V::DescribeJson(reader);
        ctx.Leave();
        return !ctx.Failed();
    } else {
        static_assert(detail::kUnsupported<V>, "this member type has no JSON form");
        return false;
    }
}

template <typename V>
OrderedValue WriteValue(const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
        return v;
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_same_v<V, float>) {
        return detail::FloatValue(v);
    } else if constexpr (std::is_floating_point_v<V>) {
        return detail::DoubleValue(static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<V, DateTime>) {
        return FormatIsoDateTime(v);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (detail::IsOptional<V>::value || detail::IsSharedPtr<V>::value) {
        if (!v) return nullptr;
        return WriteValue(*v);
    } else if constexpr (detail::IsVector<V>::value) {
        OrderedValue items = OrderedValue::array();
        for (const auto& item : v) items.push_back(WriteValue(item));
        return items;
    } else if constexpr (detail::IsStringMap<V>::value) {
        OrderedValue entries = OrderedValue::object();
        for (const auto& [key, item] : v) entries[key] = WriteValue(item);
        return entries;
    } else if constexpr (Record<V>) {
        OrderedValue members = OrderedValue::object();
        FieldWriter<V> writer(v, members);
        V::DescribeJson(writer);
        return members;
    } else {
        static_assert(detail::kUnsupported<V>, "this member type has no JSON form");
        return nullptr;
    }
}

}  // namespace TARN::Json
