#pragma once
// Triangle setup: snapping the corners, the edge functions, the planes texture coordinates and
// colours vary along, and each row's extent.
#include "engine/render/RasterPixels.h"

namespace Engine::Raster {

// Draws one triangle offset by (ox, oy); false when a corner is not a usable coordinate.
bool DrawTriangle(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
                  const RasterVertex* tri[3], float ox, float oy);

}  // namespace Engine::Raster
