#pragma once
// A row of a triangle under a soft mask: the pixels on the mask's opaque core go the fast way,
// the ones around it are faded pixel by pixel.
#include "engine/render/RasterSpans.h"

namespace Engine::Raster {

// The span functions of a triangle: `fn` for its state, and under a soft mask `whole` for the
// pixels the mask keeps whole, drawn with `plain` (the state without the mask) on the fast paths.
struct RowDraw {
    SpanFn fn = nullptr, whole = nullptr;
    RasterState plain;
    bool fadeAfter = false;  // the plain way writes colour only, so a piece off the core may fade after
};

RowDraw PickRow(const RasterState& st, bool special, bool tex, bool bil, bool grad);
// Draws one row span the way `row` says.
void DrawRow(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row);

}  // namespace Engine::Raster
