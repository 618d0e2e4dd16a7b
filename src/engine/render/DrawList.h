#pragma once
// What the UI and the 2D world hand to the renderer each frame: coloured, textured triangles in
// screen pixels (origin at the lower-left, y up), in draw order, with clipping and stencil masking.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/SoftMaskArea.h"
#include "engine/render/Texture.h"
#include "engine/render/UIVertex.h"

namespace Engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

enum class StencilOp {
    None,       // draw normally (subject to the current stencil test)
    WriteMask,  // add this mesh's coverage to the mask (increments the level), no colour unless showMask
    PopMask,    // remove the last mask level
};

struct DrawCommand {
    std::vector<UIVertex> vertices;      // positions in screen pixels
    std::vector<uint32_t> indices;       // triangles
    std::shared_ptr<Texture2D> texture;  // nullptr draws with white
    std::shared_ptr<Material> material;  // nullptr: plain
    std::optional<RectInt> clip;         // scissor rectangle in screen pixels
    int stencilLevel = 0;                // draw only where the mask level is at least this
    // Inverted masking: draw only where the level is below stencilLevel, i.e. outside the area all
    // enclosing masks cover (a full-screen dim inside a mask shaped like the holes it leaves).
    bool stencilInvert = false;
    StencilOp stencil = StencilOp::None;
    bool showMaskGraphic = true;                   // for WriteMask: also draw the mask's own pixels
    float alpha = 1.0f;                            // group alpha multiplied into vertex colours
    std::shared_ptr<const SoftMaskArea> softMask;  // drawn through this alpha picture; null: none
};

struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace Engine
