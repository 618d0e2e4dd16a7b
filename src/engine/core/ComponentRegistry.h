#pragma once
// Component types by name, so templates can name the components they carry. Registration is an
// explicit call at start-up (RegisterEngineComponents, then the game's own list): static libraries
// drop objects nothing references, so self-registering statics would silently go missing.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registering a taken name for another type replaces it with a warning; the same name for the
    // same type again is a quiet no-op, so start-up lists can run more than once.
    template <class T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        RegisterFactory(typeName, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    static void RegisterFactory(const std::string& typeName, std::type_index type, Factory factory);
    static void Unregister(const std::string& typeName);

    // A new, unattached component, or nullptr for a name nobody registered.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // The registered name of the component's dynamic type, empty when unregistered.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();
};

// Registers the engine's own component types. Transform and RectTransform are listed so their
// objects report a type name, but templates treat them as the object's transform kind.
void RegisterEngineComponents();

}  // namespace Engine
