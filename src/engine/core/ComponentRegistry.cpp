/*
 * Keeps one process-wide table that maps component names to factories and C++ types back to names.
 * Registration writes both maps together under one mutex, and the lookups read them under the same
 * mutex, so a name and its type are seen in step. Create goes from name to object, while NameOf,
 * which Component::TypeName calls, goes from object to name. RegisterEngineComponents must run
 * before the engine's names can be looked up.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ControlComponents.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, Entry> byName;
    std::unordered_map<std::type_index, std::string> byType;
};

// Built on the first call, so registration works whatever order other statics are initialised in.
RegistryState& S() {
    static RegistryState s;
    return s;
}
}  // namespace

void ComponentRegistry::RegisterFactory(const std::string& typeName, std::type_index type, Factory factory) {
    if (typeName.empty() || !factory) {
        Log::Error("a component type needs a name and a factory to be registered");
        return;
    }
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.byName.find(typeName);
    if (it != s.byName.end()) {
        // A repeat for the same type keeps the first factory and drops the one passed in.
        if (it->second.type == type) return;
        Log::Warning(Str("component type name '", typeName,
                         "' registered again for another type; the new one replaces it"));
        // If "x" moves from type A to type B, A must stop reporting "x", because that name now
        // creates a B. The entry stays when A has since been registered under another name.
        auto old = s.byType.find(it->second.type);
        if (old != s.byType.end() && old->second == typeName) s.byType.erase(old);
        s.byName.erase(it);
    }
    s.byName.emplace(typeName, Entry{type, std::move(factory)});
    // A type registered as "x" and then "y" can be created by either name, but NameOf reports "y",
    // the latest.
    s.byType[type] = typeName;
}

void ComponentRegistry::Unregister(const std::string& typeName) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.byName.find(typeName);
    if (it == s.byName.end()) return;
    auto t = s.byType.find(it->second.type);
    if (t != s.byType.end() && t->second == typeName) s.byType.erase(t);
    s.byName.erase(it);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    Factory factory;
    {
        auto& s = S();
        std::lock_guard lock(s.mutex);
        auto it = s.byName.find(typeName);
        if (it == s.byName.end()) return nullptr;
        // Copied, so that the factory survives an Unregister on another thread while it runs.
        factory = it->second.factory;
    }
    // Outside the lock: a constructor may look up the registry itself.
    return factory();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.byName.count(typeName) != 0;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // The match is on the exact dynamic type: a subclass that is not registered itself gets an
    // empty name, not its base's.
    auto it = s.byType.find(std::type_index(typeid(component)));
    return it == s.byType.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    out.reserve(s.byName.size());
    // The map is ordered, so the names come out sorted.
    for (auto& [name, entry] : s.byName) out.push_back(name);
    return out;
}

std::string Component::TypeName() const {
    return ComponentRegistry::NameOf(*this);
}

// The engine's component types, one line each; new engine widgets are added to this list.
void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    RegisterUIComponents();
    RegisterControlComponents();
    RegisterWorldComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
}

}  // namespace Engine
