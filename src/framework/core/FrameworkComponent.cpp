/*
 * Ties lookup membership to engine callbacks; a component that Register refuses stays alive,
 * merely unlisted.
 */
#include "framework/core/FrameworkComponent.h"

#include "framework/core/Components.h"

namespace Framework {

void FrameworkComponent::Awake() {
    Components::Register(this);
}

void FrameworkComponent::OnDestroy() {
    Components::Unregister(this);
}

}  // namespace Framework
