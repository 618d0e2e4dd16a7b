#pragma once
// The quad fast path: images, glyphs and panels as one span per row.
#include "engine/render/RasterPixels.h"

namespace Engine::Raster {

// Two triangles that make an unrotated rectangle with one colour and texture coordinates along its
// sides (u by x, v by y): by far the most common shape (every image, glyph and panel), drawn as
// one span per row with no edge tests. It covers exactly the pixels the two triangles would: left
// and top edges inclusive, right and bottom exclusive. False when the pair is not such a rectangle.
bool DrawRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
              const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], float ox, float oy);

}  // namespace Engine::Raster
