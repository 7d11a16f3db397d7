#pragma once
// Readable type names for messages and debug listings. C++ has no reflection,
// so the names come from the compiler's mangled names, demangled once.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace QEL::Core::Util {

// "QEL::AI::Training::Config::ConfigApp" for that class.
std::string QualifiedTypeName(const std::type_info& type);
// The name without namespaces or enclosing classes ("ConfigApp"); template
// arguments are kept.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace QEL::Core::Util
