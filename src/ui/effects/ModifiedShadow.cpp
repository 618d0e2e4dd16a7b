/*
 * Unpacks the mesh into a pooled triangle list, passes it through ModifyVertices and rebuilds the
 * mesh from the result.
 */
#include "ui/effects/ModifiedShadow.h"

#include "engine/ui/ListPool.h"

namespace DrelkGame {

void ModifiedShadow::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    Engine::ListPool<Engine::UIVertex>::Scoped verts;
    vh.GetUIVertexStream(*verts);
    ModifyVertices(*verts);
    vh.SetFromTriangleStream(*verts);
}

// Leaves the list unchanged.
void ModifiedShadow::ModifyVertices(std::vector<Engine::UIVertex>&) {}

}  // namespace DrelkGame
