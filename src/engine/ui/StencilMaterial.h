#pragma once
// Shared copies of materials with stencil settings, counted by use. The renderer reads
// "_StencilComp": 3 (equal) draws inside the enclosing masks, 6 (not equal) outside them; the
// draw list also carries the mask depth, so these values mostly tell which way a graphic is masked.
#include <cstdint>
#include <memory>

#include "engine/render/Material.h"

namespace Engine {

enum class CompareFunction {
    Disabled = 0,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};
enum class StencilOperation {
    Keep = 0,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
// Colour channels written: bits of alpha 1, blue 2, green 4, red 8.
enum ColorWriteMask : int {
    ColorWriteAlpha = 1,
    ColorWriteBlue = 2,
    ColorWriteGreen = 4,
    ColorWriteRed = 8,
    ColorWriteAll = 15
};

class StencilMaterial {
  public:
    // The material derived from `base` (nullptr: the default UI material) with these settings; the
    // same settings on the same base give the same material, one more use counted.
    static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& base, int stencilRef,
                                         StencilOperation op, CompareFunction compare, int colorWriteMask,
                                         int readMask = 255, int writeMask = 255);
    // One use fewer; the copy is dropped after its last use. Unknown materials are ignored.
    static void Remove(const std::shared_ptr<Material>& material);
    static void ClearAll();
    // Copies currently held (tests and diagnostics).
    static size_t count();
};

}  // namespace Engine
