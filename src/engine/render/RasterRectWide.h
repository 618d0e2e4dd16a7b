#pragma once
// The common image drawn whole in AVX2 lanes: an unrotated bilinear rectangle in the plain state,
// its rows, their trimming and their cover pieces walked in one loop with the per-row work set up
// once per rectangle.
#include <cstddef>
#include <cstdint>

#include "engine/render/RasterLanes.h"
#include "engine/render/RasterRect.h"

namespace Engine {
class OffscreenTarget;
struct OpaqueRuns;
}  // namespace Engine

namespace Engine::Raster {

// Draws rectangle `r` the way DrawRect's rows draw it, pixel for pixel: a bilinear rectangle of
// state `st`, plain or a silhouette, with no mask, soft mask or desaturation, its texture clamped,
// u rising along x. `trim`: the texture's shape when rows are trimmed to the texels they see, or
// null. False, drawing nothing, when the processor lacks the lanes or the rectangle is not such
// a one.
bool WideBilinearRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, const RectSetup& r,
                      const OpaqueRuns* trim);

// For a silhouette rectangle `r` that WideBilinearRect would draw: the alpha its colour is blended
// with at each pixel of its box (0 where it draws nothing), row by row at `stride`. False, writing
// nothing, when WideBilinearRect would not draw it.
bool WideSilhouetteAlphas(const RasterState& st, const Sampler& smp, const RectSetup& r, uint8_t* alpha,
                          size_t stride);

}  // namespace Engine::Raster
