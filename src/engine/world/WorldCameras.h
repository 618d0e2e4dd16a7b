#pragma once
// The world's draw producer ("world.cameras", order 0, before every canvas). Each frame it draws
// the cameras that have a render texture into those textures, then the screen cameras by depth
// into the frame's draw list. A camera clears its viewport to its background colour (solid colour
// and skybox flags) and draws the enabled renderers on layers in its culling mask whose bounds
// reach its viewport, ordered by:
//   1. sorting layer value, lower first;
//   2. sorting order, lower first;
//   3. distance along the view axis, farther first;
//   4. creation, earlier first.
// Later entries draw on top. Consecutive renderers with the same texture and material are merged
// into one draw command.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class WorldRenderer;

namespace WorldCameras {

void EnsureRegistered();
void Collect(DrawList& out, int screenWidth, int screenHeight);
// What `camera` draws onto a target of `targetSize` pixels, appended to `out`.
void DrawCamera(const Camera& camera, Vector2 targetSize, DrawList& out, bool withClear = true);
// The renderers `camera` would draw, in draw order.
std::vector<WorldRenderer*> SortedRenderers(const Camera& camera, Vector2 targetSize);
// Draws `camera` into its render texture now.
void RenderToTarget(Camera& camera);

}  // namespace WorldCameras
}  // namespace Engine
