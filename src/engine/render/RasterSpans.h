#pragma once
// The span kernels: one row of a triangle, drawn the way its state asks (solid, textured point or
// bilinear, colour gradients, masks, silhouettes, desaturation, soft masks).
#include "engine/render/RasterPixels.h"

namespace Engine::Raster {

using SpanFn = void (*)(const Span&, const Sampler&, const RasterState&);

// The kernel for a state: `special` when it tests or writes masks, skips colour, desaturates,
// draws a silhouette or has a soft mask.
SpanFn PickSpanFn(bool special, bool tex, bool bil, bool grad);

}  // namespace Engine::Raster
