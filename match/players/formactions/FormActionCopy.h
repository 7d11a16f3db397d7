#pragma once
// Copies an archetype's designer-set fields onto a fresh copy of the same
// kind for a run, with exactly the result of writing the archetype through
// its field table and reading that back: values of the plain kinds (numbers,
// flags, enums, text, colours), which come back from their JSON form
// unchanged, are assigned; every other field (conditions, references, lists
// of records) still goes through its JSON form, as the table sends it.
//
// Each kind registers its copy once (RegisterFormActionTypes); a kind
// without one is copied through its field table.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Player::Actions {

class FormAction;

// Reads the same field list as the kind's field table (T::DescribeFields).
template <typename T>
class DesignerFieldCopier {
public:
    DesignerFieldCopier(const T& from, T& to) : _from(from), _to(to) {}

    template <typename C, typename V>
    requires std::is_base_of_v<C, T> DesignerFieldCopier& Field(std::string_view name, V C::*member) {
        const V& source = _from.*member;
        V& target = _to.*member;
        if constexpr (kPlain<V>) {
            target = source;
        } else {
            _read.PushPath(std::string(name));
            Engine::FieldCodec<V>::Read(Engine::FieldCodec<V>::Write(source, _write), target, _read);
            _read.PopPath();
        }
        return *this;
    }

private:
    template <typename V>
    static constexpr bool kPlain = std::is_arithmetic_v<V> || std::is_enum_v<V> ||
                                   std::is_same_v<V, std::string> || std::is_same_v<V, Engine::Color>;

    const T& _from;
    T& _to;
    Engine::WriteContext _write;
    Engine::ReadContext _read;
};

using DesignerCopy = void (*)(const FormAction& from, FormAction& to);

template <typename T>
void CopyDesignerFields(const FormAction& from, FormAction& to) {
    DesignerFieldCopier<T> copier(static_cast<const T&>(from), static_cast<T&>(to));
    T::DescribeFields(copier);
}

void RegisterDesignerCopy(std::type_index kind, DesignerCopy copy);
template <typename T>
void RegisterDesignerCopy() {
    RegisterDesignerCopy(std::type_index(typeid(T)), &CopyDesignerFields<T>);
}
// The kind's copy; null when it registered none.
DesignerCopy FindDesignerCopy(std::type_index kind);

}  // namespace TARN::Player::Actions
