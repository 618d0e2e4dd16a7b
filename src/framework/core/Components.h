#pragma once
// The live framework components, in the order they woke. One of each type: a second component of
// a type already present is refused with an error line and stays out of the lookup.
#include <cstddef>
#include <vector>

namespace Framework {

class FrameworkComponent;

class Components {
  public:
    // The component of type T (or derived from it), nullptr when none is alive.
    template <class T>
    static T* Get() {
        for (FrameworkComponent* c : Entries())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    static const std::vector<FrameworkComponent*>& All() { return Entries(); }
    static size_t Count() { return Entries().size(); }

    // Called by FrameworkComponent; false when a component of the same type is registered.
    static bool Register(FrameworkComponent* component);
    static void Unregister(FrameworkComponent* component);

  private:
    static std::vector<FrameworkComponent*>& Entries();
};

}  // namespace Framework
