#pragma once
// The simple (namespace-free) name of a type, as host objects and messages show it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace DrelkGame {

inline std::string DemangledName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(info.name());
}

template <class T>
std::string SimpleTypeName() {
    std::string full = DemangledName(typeid(T));
    auto lt = full.find('<');
    auto cut = full.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace DrelkGame
