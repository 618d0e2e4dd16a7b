/*
 * Keeps the registered components as non-owning pointers in one shared list, which the typed
 * lookup scans from the front.
 */
#include "framework/core/Components.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log/Log.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/core/TypeName.h"

namespace Framework {

// A function-local static is built on the first call, so the list exists however early a component
// registers.
std::vector<FrameworkComponent*>& Components::Entries() {
    static std::vector<FrameworkComponent*> entries;
    return entries;
}

bool Components::Register(FrameworkComponent* component) {
    if (!component) return false;
    auto& list = Entries();
    for (FrameworkComponent* c : list) {
        if (c == component) return true;
        // Exact dynamic types are compared, so a class and one derived from it can both register;
        // a lookup by the base type returns whichever registered first.
        if (typeid(*c) == typeid(*component)) {
            Engine::Log::Error(Engine::Str("framework component ", ShortTypeName(typeid(*component)),
                                           " exists already; the second one on ", component->name(),
                                           " is ignored"));
            return false;
        }
    }
    list.push_back(component);
    return true;
}

void Components::Unregister(FrameworkComponent* component) {
    auto& list = Entries();
    // A refused duplicate was not added, so its removal leaves the registered one in place.
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace Framework
