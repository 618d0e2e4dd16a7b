/*
 * Demangles a type's name through the C++ ABI library and trims its scope, falling back to the raw
 * name when demangling fails.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Framework {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc; freeing null is harmless.
    std::free(demangled);
    // Cut at the last "::" outside template brackets.
    int depth = 0;
    // For "A::Box<B::C>" the cut is 3, giving "Box<B::C>".
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char ch = full[i];
        if (ch == '<')
            ++depth;
        else if (ch == '>')
            --depth;
        else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace Framework
