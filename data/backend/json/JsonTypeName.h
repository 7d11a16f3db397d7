#pragma once
// Short type names for log lines about records: "CharacterData" for a
// record, "SkillResult[]" for a list of them (pointers and lists are looked
// through), "PlayerEntry" for a record nested in another.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace TARN::Json {

namespace detail {
// The demangled name without namespaces or enclosing classes.
std::string SimpleName(const std::type_info& type);

template <typename T>
struct TypeNameOf {
    static std::string Get() { return SimpleName(typeid(T)); }
};
template <typename T>
struct TypeNameOf<std::shared_ptr<T>> : TypeNameOf<T> {};
template <typename T>
struct TypeNameOf<std::optional<T>> : TypeNameOf<T> {};
template <typename T>
struct TypeNameOf<std::vector<T>> {
    static std::string Get() { return TypeNameOf<T>::Get() + "[]"; }
};
}  // namespace detail

template <typename T>
std::string TypeName() {
    return detail::TypeNameOf<T>::Get();
}

}  // namespace TARN::Json
