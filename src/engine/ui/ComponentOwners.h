#pragma once
// The objects that carry components of one kind: walks up the hierarchy (the groups above a
// button, the canvas above a canvas) run every frame, and most ancestors carry none, so they skip
// those without asking each of their components what it is.
#include <unordered_set>
#include <vector>

namespace Engine {

class Component;
class GameObject;

class ComponentOwners {
  public:
    // From the component's constructor and destructor.
    void Add(const Component* c);
    void Remove(const Component* c);
    // False only when no such component is on `go`: the set may hold more than it must.
    bool MayCarry(const GameObject* go);
    bool none() { return Owners().empty(); }

  private:
    const std::unordered_set<const GameObject*>& Owners();
    std::vector<const Component*> m_All;
    std::unordered_set<const GameObject*> m_Owners;
    bool m_Stale = false;  // rebuilt when asked; stays stale while a component is on no object yet
};

}  // namespace Engine
