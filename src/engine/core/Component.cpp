/*
 * Answers owner queries with fallbacks for a component without an object, and turns enabled
 * changes into paired OnEnable and OnDisable calls.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

std::string Component::name() const {
    return m_GameObject ? m_GameObject->name() : std::string();
}

const std::string& Component::tag() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string untagged = "Untagged";
    return m_GameObject ? m_GameObject->tag() : untagged;
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && m_Enabled && m_GameObject && m_GameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_Enabled == on) return;
    m_Enabled = on;
    // In these cases only the flag changes and no hook runs.
    if (!IsAlive() || !m_GameObject || !m_GameObject->activeInHierarchy() || !m_Awoken) return;
    if (on && !m_EnabledCalled) {
        // Set before the hook, so that an OnEnable which disables its own component still gets the
        // matching OnDisable.
        m_EnabledCalled = true;
        Runtime::RegisterEnabled(this);
        OnEnable();
    } else if (!on && m_EnabledCalled) {
        m_EnabledCalled = false;
        Runtime::UnregisterEnabled(this);
        OnDisable();
    }
}

void Component::Reflect(FieldVisitor&) {}

}  // namespace Engine
