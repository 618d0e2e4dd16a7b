/*
 * Ties the 2D world's component classes to the string names the component registry knows them by,
 * in one function with no other state.
 */
#include "engine/world/WorldComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Physics2DRaycaster.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

void RegisterWorldComponents() {
    // The string is kept apart from the C++ class name, so renaming the class leaves it unchanged.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<Physics2DRaycaster>("Physics2DRaycaster");
}

}  // namespace Engine
