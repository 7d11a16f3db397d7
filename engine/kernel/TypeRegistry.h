#pragma once
// Registered type names: templates and data assets name their component,
// asset and record types, and the registry makes them and finds their field
// tables. Register each type at start-up (or with TARN_REGISTER_TYPE in its
// .cpp, which runs when that file is linked in; a type that only JSON names
// must be registered explicitly, since the linker drops unreferenced files
// of a static library). One type may be registered under several names
// (a short and a namespace-qualified one); the first is its own name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace Engine {

class Component;
class DataAsset;
class GameObject;

struct TypeInfo {
    std::string name;  // the first registered name
    std::type_index type = typeid(void);
    const FieldTableBase* fields = nullptr;  // never null once registered
    // Set for the kind the type is (exactly one of them).
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::unique_ptr<DataAsset>()> makeAsset;
    std::function<std::shared_ptr<Record>()> makeRecord;
    // Casts an object of this type (given as its Object / Record base) to the
    // exact type's address, for the field table.
    std::function<void*(Object*)> fromObject;
    std::function<void*(Record*)> fromRecord;
};

// A registered name that does not exist was asked for.
class UnknownTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TypeRegistry {
public:
    template <typename T>
    static void Register(std::string name);
    // Register, unless some type already holds the name: the folders'
    // registration functions may run more than once, and a name that is
    // taken keeps its type.
    template <typename T>
    static void RegisterUnlessNamed(std::string name) {
        if (!Find(name)) Register<T>(std::move(name));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <typename T>
    static const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    // The registered name of an object's dynamic type ("" when unregistered).
    static std::string NameOf(const Object& object);
    static std::vector<std::string> Names();

private:
    static void Add(std::string name, TypeInfo info);
};

}  // namespace Engine

#include "engine/kernel/Component.h"
#include "engine/kernel/DataAsset.h"

namespace Engine {

template <typename T>
void TypeRegistry::Register(std::string name) {
    TypeInfo info;
    info.name = name;
    info.type = std::type_index(typeid(T));
    info.fields = &FieldTableOf<T>();
    if constexpr (std::is_base_of_v<Component, T>) {
        info.addComponent = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info.makeAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
        info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    } else if constexpr (std::is_base_of_v<Record, T>) {
        if constexpr (!std::is_abstract_v<T>)
            info.makeRecord = [] { return std::shared_ptr<Record>(new T()); };
        info.fromRecord = [](Record* r) -> void* { return dynamic_cast<T*>(r); };
    } else {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<DataAsset, T> ||
                          std::is_base_of_v<Record, T>,
                      "register components, data assets or Record types");
    }
    Add(std::move(name), std::move(info));
}

}  // namespace Engine

#define TARN_REGISTER_TYPE_CAT2(a, b) a##b
#define TARN_REGISTER_TYPE_CAT(a, b) TARN_REGISTER_TYPE_CAT2(a, b)
// Registers `Type` under `name` when this file is linked in.
#define TARN_REGISTER_TYPE(Type, name)                                  \
    namespace {                                                         \
    const bool TARN_REGISTER_TYPE_CAT(tarnRegistered_, __LINE__) = [] { \
        ::Engine::TypeRegistry::Register<Type>(name);                   \
        return true;                                                    \
    }();                                                                \
    }
