#pragma once
// Field tables: each serialisable type lists its designer-set fields once,
// by JSON member name, and the one table reads JSON into an object and writes
// the object back out. Templates, designer data assets and settings records
// are all read and written through it, and Instantiate copies components
// through it (so a field that is not in the table is not copied, as with any
// designer-set data).
//
// A type opts in with a static function taking the table by `auto&`, so a
// derived type that lists nothing inherits its base's fields, and one that
// lists more calls the base first:
//
//     struct Tuning {
//         float speed = 3.0f;
//         std::vector<int> levels;
//         static void DescribeFields(auto& t) {
//             t.Field("speed", &Tuning::speed).Field("levels", &Tuning::levels);
//         }
//     };
//     struct MyComponent : Engine::Behaviour {
//         Tuning tuning;                            // nested record
//         Engine::Ref<Engine::GameObject> target;   // object reference
//         static void DescribeFields(auto& t) {
//             t.Field("tuning", &MyComponent::tuning).Field("target", &MyComponent::target);
//         }
//     };
//
// Value kinds (FieldCodec): bool, integers, float, double, std::string,
// enums (read from a member name in any letter case or from a number; written
// as the number; names come from EnumNames<E>), glm vec2/3/4 ({"x","y",...} or
// an array), glm::quat ({"x","y","z","w"} or [x,y,z,w]), Color, std::vector,
// std::map / std::unordered_map keyed by string (a type name, say), integer
// or enum, std::optional (null = empty), nlohmann::json (kept as it is),
// nested records with their own table, std::shared_ptr<T> to a record
// (T derived from Record: "$type" names the registered subclass), and Ref<T>
// to a GameObject, a component or a data asset.
//
// Reading rules: members the table lacks are ignored; fields the JSON lacks
// keep their current value (the constructor's default); a null member leaves
// a value type unchanged and clears a reference, optional or pointer; a value
// of the wrong JSON kind is an error naming the field (FieldError).
//
// References in JSON: "#id" or {"ref": "id"} names an object or component of
// the same template by its "id"; {"resource": "Path/Name"} names a resource
// (a data asset or template) by path; null is none.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Color.h"

namespace Engine {

using Json = nlohmann::json;

// A value could not be read: the message names the field path and the cause.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of records that are held polymorphically (std::shared_ptr<Base> fields
// whose value may be any registered subclass).
class Record {
public:
    virtual ~Record() = default;
};

// Resolves and records references while a table reads or writes. The plain
// contexts know no objects: references by id read as null (with a warning)
// and resource references are loaded; templates and Instantiate use their
// own contexts (TemplateSerializer.h).
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // The object a reference member names, or null.
    virtual Object* ResolveReference(const Json& reference);
    // Field path for error messages ("tuning.levels[2]").
    std::string Path() const;
    void PushPath(std::string part) { _path.push_back(std::move(part)); }
    void PopPath() { _path.pop_back(); }

private:
    std::vector<std::string> _path;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // The JSON form of a reference to `target` (never null here).
    virtual Json WriteReference(const Object* target);
};

// Names of an enum's members for reading and writing. Specialise with a
// static `const std::vector<std::pair<E, std::string_view>>& Get()`.
template <typename E>
struct EnumNames {
    static const std::vector<std::pair<E, std::string_view>>& Get() {
        static const std::vector<std::pair<E, std::string_view>> none;
        return none;
    }
};

template <typename T>
class FieldTable;

template <typename T>
concept HasFieldTable = requires(FieldTable<T>& table) {
    T::DescribeFields(table);
};

template <typename T>
const FieldTable<T>& FieldTableOf();

template <typename V, typename = void>
struct FieldCodec;  // specialised below: static Read(const Json&, V&, ReadContext&) / Write(const V&,
                    // WriteContext&)

// Type-erased view of a table (what the registry and templates hold).
class FieldTableBase {
public:
    struct FieldEntry {
        std::string name;
        std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
        std::function<Json(const void* object, WriteContext& ctx)> write;
    };

    const std::vector<FieldEntry>& Fields() const { return _fields; }
    bool Empty() const { return _fields.empty(); }
    // Reads the members of `members` (a JSON object) into `object`.
    void ReadInto(void* object, const Json& members, ReadContext& ctx) const;
    // Writes every field of `object` as a JSON object.
    Json WriteFrom(const void* object, WriteContext& ctx) const;

protected:
    std::vector<FieldEntry> _fields;
};

template <typename T>
class FieldTable : public FieldTableBase {
public:
    // A field held in a member (of T or of a base class of T).
    template <typename C, typename V>
    requires std::is_base_of_v<C, T> FieldTable& Field(std::string name, V C::*member) {
        std::string label = name;
        _fields.push_back({std::move(name),
                           [member, label](void* object, const Json& value, ReadContext& ctx) {
                               ctx.PushPath(label);
                               FieldCodec<V>::Read(value, static_cast<T*>(object)->*member, ctx);
                               ctx.PopPath();
                           },
                           [member](const void* object, WriteContext& ctx) {
                               return FieldCodec<V>::Write(static_cast<const T*>(object)->*member, ctx);
                           }});
        return *this;
    }

    // A field with its own read and write (derived or validated values).
    FieldTable& Custom(std::string name, std::function<void(T&, const Json&, ReadContext&)> read,
                       std::function<Json(const T&, WriteContext&)> write) {
        _fields.push_back({std::move(name),
                           [read](void* object, const Json& value, ReadContext& ctx) {
                               read(*static_cast<T*>(object), value, ctx);
                           },
                           [write](const void* object, WriteContext& ctx) {
                               return write(*static_cast<const T*>(object), ctx);
                           }});
        return *this;
    }

    void Read(T& object, const Json& members, ReadContext& ctx) const { ReadInto(&object, members, ctx); }
    void Read(T& object, const Json& members) const {
        ReadContext ctx;
        ReadInto(&object, members, ctx);
    }
    Json Write(const T& object, WriteContext& ctx) const { return WriteFrom(&object, ctx); }
    Json Write(const T& object) const {
        WriteContext ctx;
        return WriteFrom(&object, ctx);
    }
};

// The table of T, built on first use. Types without DescribeFields have an
// empty table.
template <typename T>
const FieldTable<T>& FieldTableOf() {
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        if constexpr (HasFieldTable<T>) T::DescribeFields(t);
        return t;
    }();
    return table;
}

// Reads / writes a whole record through its table.
template <typename T>
void FromJson(const Json& json, T& object) {
    FieldTableOf<T>().Read(object, json);
}
template <typename T>
Json ToJson(const T& object) {
    return FieldTableOf<T>().Write(object);
}

// ----- codecs -----

namespace detail {
[[noreturn]] void ThrowFieldError(ReadContext& ctx, std::string_view expected, const Json& got);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Registry hooks for polymorphic records (TypeRegistry.cpp).
std::shared_ptr<Record> MakeRecord(std::string_view typeName, ReadContext& ctx);
// Reads / writes the fields of the record's registered dynamic type; false /
// nullopt when that type is not registered.
bool ReadRecordFields(Record& record, const Json& members, ReadContext& ctx);
std::optional<Json> WriteRecordFields(const Record& record, WriteContext& ctx, std::string* typeName);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_boolean()) detail::ThrowFieldError(ctx, "a boolean", j);
        v = j.get<bool>();
    }
    static Json Write(bool v, WriteContext&) { return v; }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_number()) detail::ThrowFieldError(ctx, "a number", j);
        if constexpr (std::is_integral_v<V>) {
            // Designer data must not wrap silently: 1.5 or 1e10 in an int is an error.
            if (j.is_number_float()) {
                const double d = j.get<double>();
                if (!(d >= -9.2e18 && d <= 9.2e18) || d != static_cast<double>(static_cast<std::int64_t>(d)))
                    detail::ThrowFieldError(ctx, "a whole number", j);
                const auto n = static_cast<std::int64_t>(d);
                if (!std::in_range<V>(n)) detail::ThrowFieldError(ctx, "a number in range", j);
                v = static_cast<V>(n);
            } else if (j.is_number_unsigned()) {
                const auto n = j.get<std::uint64_t>();
                if (!std::in_range<V>(n)) detail::ThrowFieldError(ctx, "a number in range", j);
                v = static_cast<V>(n);
            } else {
                const auto n = j.get<std::int64_t>();
                if (!std::in_range<V>(n)) detail::ThrowFieldError(ctx, "a number in range", j);
                v = static_cast<V>(n);
            }
        } else {
            v = j.get<V>();
        }
    }
    static Json Write(V v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) detail::ThrowFieldError(ctx, "a string", j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<U>());
            return;
        }
        if (j.is_string()) {
            const std::string text = j.get<std::string>();
            for (const auto& [value, name] : EnumNames<E>::Get()) {
                if (detail::EqualsIgnoreCase(name, text)) {
                    v = value;
                    return;
                }
            }
            // A number written as text ("2") reads as that number.
            U n{};
            try {
                std::size_t used = 0;
                long long parsed = std::stoll(text, &used);
                if (used == text.size()) {
                    n = static_cast<U>(parsed);
                    v = static_cast<E>(n);
                    return;
                }
            } catch (...) {
            }
        }
        detail::ThrowFieldError(ctx, "an enumeration member name or number", j);
    }
    static Json Write(E v, WriteContext&) { return static_cast<U>(v); }
};

template <glm::length_t L, typename F, glm::qualifier Q>
struct FieldCodec<glm::vec<L, F, Q>> {
    using V = glm::vec<L, F, Q>;
    static constexpr const char* kNames[4] = {"x", "y", "z", "w"};
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (j.is_array() && j.size() == static_cast<std::size_t>(L)) {
            for (glm::length_t i = 0; i < L; ++i) {
                if (!j[i].is_number()) detail::ThrowFieldError(ctx, "a vector", j);
                v[i] = j[i].get<F>();
            }
            return;
        }
        if (!j.is_object()) detail::ThrowFieldError(ctx, "a vector", j);
        for (glm::length_t i = 0; i < L; ++i) {
            auto it = j.find(kNames[i]);
            if (it != j.end()) {
                if (!it->is_number()) detail::ThrowFieldError(ctx, "a vector", j);
                v[i] = it->template get<F>();
            }
        }
    }
    static Json Write(const V& v, WriteContext&) {
        Json j = Json::object();
        for (glm::length_t i = 0; i < L; ++i) j[kNames[i]] = v[i];
        return j;
    }
};

template <typename F, glm::qualifier Q>
struct FieldCodec<glm::qua<F, Q>> {
    using V = glm::qua<F, Q>;
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (j.is_array() && j.size() == 4) {
            v = V(j[3].get<F>(), j[0].get<F>(), j[1].get<F>(), j[2].get<F>());
            return;
        }
        if (!j.is_object()) detail::ThrowFieldError(ctx, "a quaternion", j);
        v = V(j.value("w", v.w), j.value("x", v.x), j.value("y", v.y), j.value("z", v.z));
    }
    static Json Write(const V& v, WriteContext&) {
        return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_object()) detail::ThrowFieldError(ctx, "a colour", j);
        Color c;
        c.r = j.value("r", 0.0f);
        c.g = j.value("g", 0.0f);
        c.b = j.value("b", 0.0f);
        c.a = j.value("a", 1.0f);
        v = c;
    }
    static Json Write(const Color& v, WriteContext&) {
        return Json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}};
    }
};

template <>
struct FieldCodec<Json> {
    static void Read(const Json& j, Json& v, ReadContext&) { v = j; }
    static Json Write(const Json& v, WriteContext&) { return v; }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& j, std::vector<V>& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_array()) detail::ThrowFieldError(ctx, "an array", j);
        std::vector<V> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.PushPath("[" + std::to_string(i) + "]");
            V item{};
            FieldCodec<V>::Read(j[i], item, ctx);
            out.push_back(std::move(item));
            ctx.PopPath();
        }
        v = std::move(out);  // lists are replaced, never merged
    }
    static Json Write(const std::vector<V>& v, WriteContext& ctx) {
        Json j = Json::array();
        for (const auto& item : v) j.push_back(FieldCodec<V>::Write(item, ctx));
        return j;
    }
};

namespace detail {
template <typename K>
K KeyFromText(const std::string& text, ReadContext& ctx) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        K k{};
        FieldCodec<K>::Read(Json(text), k, ctx);
        return k;
    } else {
        static_assert(std::is_integral_v<K>, "map keys are strings, integers or enums");
        try {
            std::size_t used = 0;
            long long n = std::stoll(text, &used);
            if (used == text.size()) return static_cast<K>(n);
        } catch (...) {
        }
        ThrowFieldError(ctx, "an integer key", Json(text));
    }
}
template <typename K>
std::string KeyToText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        return k;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(k));
    } else {
        return std::to_string(k);
    }
}
template <typename M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static void Read(const Json& j, M& m, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_object()) ThrowFieldError(ctx, "an object (dictionary)", j);
        M out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.PushPath("[" + it.key() + "]");
            V item{};
            FieldCodec<V>::Read(it.value(), item, ctx);
            out.emplace(KeyFromText<K>(it.key(), ctx), std::move(item));
            ctx.PopPath();
        }
        m = std::move(out);
    }
    static Json Write(const M& m, WriteContext& ctx) {
        Json j = Json::object();
        for (const auto& [k, v] : m) j[KeyToText(k)] = FieldCodec<V>::Write(v, ctx);
        return j;
    }
};
}  // namespace detail

template <typename K, typename V, typename C, typename A>
struct FieldCodec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};
template <typename K, typename V, typename H, typename E, typename A>
struct FieldCodec<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};

template <typename V>
struct FieldCodec<std::optional<V>> {
    static void Read(const Json& j, std::optional<V>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        V item = v.value_or(V{});
        FieldCodec<V>::Read(j, item, ctx);
        v = std::move(item);
    }
    static Json Write(const std::optional<V>& v, WriteContext& ctx) {
        return v ? FieldCodec<V>::Write(*v, ctx) : Json(nullptr);
    }
};

// Nested records: read into the existing value, so fields the JSON lacks keep
// the owner's defaults.
template <typename V>
struct FieldCodec<V, std::enable_if_t<HasFieldTable<V> && !std::is_base_of_v<Object, V>>> {
    static void Read(const Json& j, V& v, ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_object()) detail::ThrowFieldError(ctx, "an object", j);
        FieldTableOf<V>().Read(v, j, ctx);
    }
    static Json Write(const V& v, WriteContext& ctx) { return FieldTableOf<V>().Write(v, ctx); }
};

// Polymorphic records: {"$type": "RegisteredName", ...fields}; without
// "$type" the declared type itself is made.
template <typename V>
struct FieldCodec<std::shared_ptr<V>, std::enable_if_t<std::is_base_of_v<Record, V>>> {
    static void Read(const Json& j, std::shared_ptr<V>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_object()) detail::ThrowFieldError(ctx, "an object", j);
        auto type = j.find("$type");
        if (type != j.end() && type->is_string()) {
            std::shared_ptr<Record> made = detail::MakeRecord(type->get<std::string>(), ctx);
            auto typed = std::dynamic_pointer_cast<V>(made);
            if (!typed) detail::ThrowFieldError(ctx, "a subclass of the field's type", *type);
            detail::ReadRecordFields(*typed, j, ctx);
            v = std::move(typed);
            return;
        }
        if constexpr (std::is_abstract_v<V>) {
            detail::ThrowFieldError(ctx, "an object with \"$type\"", j);
        } else {
            auto made = std::make_shared<V>();
            FieldTableOf<V>().Read(*made, j, ctx);
            v = std::move(made);
        }
    }
    static Json Write(const std::shared_ptr<V>& v, WriteContext& ctx) {
        if (!v) return nullptr;
        std::string name;
        std::optional<Json> j = detail::WriteRecordFields(*v, ctx, &name);
        if (!j) {
            if constexpr (std::is_abstract_v<V>)
                return Json::object();
            else
                return FieldTableOf<V>().Write(*v, ctx);
        }
        (*j)["$type"] = name;
        return *j;
    }
};

class Component;
class GameObject;
namespace detail {
// Object-kind helpers for references (World.cpp), so this header needs no
// object definitions.
Object* GameObjectOf(Object* object);  // the object itself, or a component's object; else null
bool IsGameObject(const Object* object);
std::vector<Object*> ComponentsOf(Object* gameObject);
}  // namespace detail

// References to engine objects (GameObject, components, data assets). A
// component field that names a GameObject takes that object's first
// component of the field's type; a GameObject field that names a component
// takes the component's object.
template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        Object* target = j.is_null() ? nullptr : ctx.ResolveReference(j);
        if (!target) {
            v = nullptr;
            return;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if (detail::IsGameObject(target)) {
                v = nullptr;
                for (Object* c : detail::ComponentsOf(target)) {
                    if (auto* t = dynamic_cast<T*>(c)) {
                        v = t;
                        break;
                    }
                }
                return;
            }
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            v = static_cast<T*>(detail::GameObjectOf(target));
            return;
        }
        v = dynamic_cast<T*>(target);
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) {
        T* target = v.Get();
        if (!target) return nullptr;
        return ctx.WriteReference(static_cast<const Object*>(target));
    }
};

}  // namespace Engine
