/*
 * Turns the runtime's mangled name into a readable one through the C++ ABI, then drops the
 * enclosing scopes by a bracket-aware scan.
 */
#include "core/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QEL::Core::Util {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // mangled name is handed back instead of an empty one.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = QualifiedTypeName(type);
    // Cut at the last "::" that is outside template brackets.
    int depth = 0;
    std::size_t start = 0;
    // For "A::B<C::D>" only the first "::" is at depth 0, so start becomes 3 and "B<C::D>"
    // remains. Writing i + 1 < size, not i < size - 1, keeps an empty name from wrapping around.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace QEL::Core::Util
