/*
 * Turns a runtime type into its readable name and strips namespaces and enclosing classes from it,
 * falling back to the raw type name when demangling fails.
 */
#include "data/backend/json/JsonTypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace TARN::Json::detail {

std::string SimpleName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);

    // Cut at the last "::" that is not inside template arguments.
    int depth = 0;
    // For A::B<C::D> only the first "::" counts, which gives B<C::D>.
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace TARN::Json::detail
