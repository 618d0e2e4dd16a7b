/*
 * Clears its mesh whenever it is populated, leaving nothing to draw.
 */
#include "ui/effects/Empty4Raycast.h"

#include "engine/ui/VertexHelper.h"

namespace DrelkGame {

void Empty4Raycast::OnPopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
}

}  // namespace DrelkGame
