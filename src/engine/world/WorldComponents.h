#pragma once
// Registers the 2D world's component types (sprite renderers, cameras, colliders, the physics
// raycaster) with the component registry. RegisterEngineComponents calls it.
namespace Engine {
void RegisterWorldComponents();
}
