#pragma once
// Outline rings: one image's silhouette drawn again and again under it, each copy moved by whole
// pixels. Drawn one by one, every copy samples the same texels again; here the silhouette is
// sampled once and the copies are laid down pixel by pixel, each pixel blended with the same
// values in the same order as the copies drawn one after another would blend it.
#include <cstddef>
#include <cstdint>

#include "engine/render/RasterPixels.h"

namespace Engine {
class OffscreenTarget;
}

namespace Engine::Raster {

// Draws the rectangle of triangles t0 and t1 as a silhouette `count` times, offset by (dx[k],
// dy[k]) for each k in turn, as DrawRect would draw each copy: state `st` (with its cover test, which
// holds alike for every copy), texture `smp`. False, drawing nothing, when that would not come out
// pixel for pixel the same: the pair is not such a rectangle, the offsets are not whole pixels,
// the copies do not sample the same texels at the same pixels, or the lanes are missing.
bool DrawRings(OffscreenTarget& target, const RasterState& st, const Sampler& smp,
               const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], const float* dx,
               const float* dy, int count);

}  // namespace Engine::Raster
