#pragma once
// What the settings registry knows of one settings class: the name files use
// for it, its parent (for the subclass rule of Configs::Get), how to make one
// and how to read and write its fields. C++ has no reflection, so each class
// is described once from its own declarations (see ConfigBase.h).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/config/ConfigBase.h"
#include "core/util/TypeName.h"
#include "engine/kernel/FieldTable.h"

namespace QEL::AI::Training::Config {

struct ConfigClass {
    std::string fullName;                 // "QEL.AI.Training.Config.ConfigApp"
    std::string simpleName;               // "ConfigApp"
    std::type_index type;
    const ConfigClass* parent = nullptr;  // null for direct children of ConfigBase
    std::function<std::shared_ptr<ConfigBase>()> make;  // empty for abstract classes
    std::function<void(ConfigBase&, const Engine::Json&)> read;
    std::function<Engine::Json(const ConfigBase&)> write;

    // True when this class is `other` or derives from it (ConfigBase counts
    // as every class's ancestor).
    bool IsSubclassOf(const std::type_info& other) const;
};

namespace detail {
// Adds a class to the process-wide table (once; a second call is ignored).
const ConfigClass& AddConfigClass(ConfigClass info);
}  // namespace detail

template <typename T>
concept SettingsClass = std::is_base_of_v<ConfigBase, T> && requires {
    { T::CONFIG_CLASS_NAME } -> std::convertible_to<const char*>;
    typename T::ConfigParent;
};

// Registers T (and its parents first). Safe to call many times.
template <SettingsClass T>
const ConfigClass& RegisterConfigClass() {
    static const ConfigClass& info = [] () -> const ConfigClass& {
        const ConfigClass* parent = nullptr;
        if constexpr (!std::is_same_v<typename T::ConfigParent, ConfigBase>) parent = &RegisterConfigClass<typename T::ConfigParent>();
        ConfigClass c{T::CONFIG_CLASS_NAME, QEL::Core::Util::SimpleTypeName<T>(), std::type_index(typeid(T)), parent,
                      {}, {}, {}};
        if constexpr (!std::is_abstract_v<T>) c.make = [] { return std::make_shared<T>(); };
        c.read = [](ConfigBase& object, const Engine::Json& json) {
            Engine::FieldTableOf<T>().Read(static_cast<T&>(object), json);
        };
        c.write = [](const ConfigBase& object) { return Engine::FieldTableOf<T>().Write(static_cast<const T&>(object)); };
        return detail::AddConfigClass(std::move(c));
    }();
    return info;
}

// The registered class of that full name or dynamic type; null when unknown.
const ConfigClass* FindConfigClass(const std::string& fullName);
const ConfigClass* FindConfigClass(const std::type_info& type);

}  // namespace QEL::AI::Training::Config
