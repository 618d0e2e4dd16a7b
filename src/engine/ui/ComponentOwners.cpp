/*
 * Lists the registered components and derives from them, on demand, the set of objects that carry
 * them; Add and Remove only mark that set stale.
 */
#include "engine/ui/ComponentOwners.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace Engine {

void ComponentOwners::Add(const Component* c) {
    m_All.push_back(c);
    m_Stale = true;
}

void ComponentOwners::Remove(const Component* c) {
    if (auto it = std::find(m_All.begin(), m_All.end(), c); it != m_All.end()) {
        *it = m_All.back();
        m_All.pop_back();
    }
    m_Stale = true;
}

const std::unordered_set<const GameObject*>& ComponentOwners::Owners() {
    if (m_Stale) {
        m_Stale = false;
        m_Owners.clear();
        // A component without an object sets the flag again, so each query rebuilds the set until
        // every component has one.
        for (const Component* c : m_All)
            if (const GameObject* o = c->gameObject())
                m_Owners.insert(o);
            else
                m_Stale = true;
    }
    return m_Owners;
}

bool ComponentOwners::MayCarry(const GameObject* go) {
    return Owners().count(go) > 0;
}

}  // namespace Engine
