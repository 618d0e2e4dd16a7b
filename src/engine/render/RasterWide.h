#pragma once
// The unrotated bilinear rows four pixels a step in AVX2 lanes, where the processor has them.
// The same lane arithmetic as the two-pixel loops, so a pixel comes out the same either way.
#include <cstdint>

#include "engine/render/RasterLanes.h"

namespace Engine::Raster {

// Whether the four-pixel loops run: the processor has them (checked once) and they are allowed.
bool HasWideLanes();
// Tests switch them off to compare the two ways of drawing.
void AllowWideLanes(bool on);

// Draws pixels from `from` on, four at a time while four are left before `to`, for a span whose
// texel pairs all lie inside the rows r0 and r1 (the bilinear interior; no mask). `silhouette`: the
// colour of a silhouette, or null. Returns where it stopped; the pixels from there on are the
// caller's.
int WideBilinearInterior(TintKind kind, Color32* dst, int from, int to, int64_t U, int64_t dU,
                         const Color32* r0, const Color32* r1, uint32_t fy, uint32_t tint, bool keepsOpaque,
                         const uint32_t* silhouette);
// The same for a whole span in any direction (turned images), with the texture's edges clamped or
// wrapped.
void WideBilinearTurned(TintKind kind, Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV,
                        const Sampler& smp, uint32_t tint, bool keepsOpaque, const uint32_t* silhouette);

}  // namespace Engine::Raster
