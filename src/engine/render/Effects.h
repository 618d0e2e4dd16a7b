#pragma once
// The renderer's named effects ("shaders"). A material names one; its properties tune it:
//   "Custom/UI/Gray" (any name with "Gray"/"Grey")  grey-out: every pixel drawn is desaturated.
//   "UI/SpriteGlow" (any name with "Glow")          glow: the texture's shape (pixels that are not
//        opaque black and not transparent) is blurred into a halo of "_GlowColor"; "_GlowSize" is
//        the halo radius in tenths of texels (1.5 -> 15 texels), "_GlowStrength" scales its alpha
//        (0.5 -> the blurred shape as is).
//   any name with "Outline"                         outline: offset copies of the texture's alpha
//        shape in "_OutlineColor", "_OutlineSize" pixels out, drawn under the graphic while
//        "_Outline" is 1; with "_Outline" absent a non-black "_Emission2" lights it instead.
//   any name with "Blur"                            blur: the mesh marks a region; what is already
//        drawn under its bounding box is box-blurred ("_BlurSize", "_Radius" or "_Size" pixels,
//        default 4, at most 64; "_Iterations" passes, default 2), inside the masks around it
//        (BoxBlur). The mesh itself is not drawn.
//   any name with "Emoji"                           triangles whose second UVs are not zero sample
//        "_EmojiTex" at those UVs; the rest draw as usual.
// Every material: "_Color" tints and "_AllAlpha" multiplies alpha; "_StencilComp" 6 (not-equal)
// draws outside the enclosing masks.
// "_ClipRect" is in world units and is the producer's business: world cameras turn it into the
// command's clip rectangle. An unknown shader name draws plainly, with one log line per name.
#include <memory>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class EffectKind { Plain, Gray, Glow, Outline, Blur, Emoji };

class Effects {
  public:
    // Logs an unknown name once; returns Plain for it.
    static EffectKind Classify(const std::string& shader);
    // The halo texture for a glow source (cached while the source lives and keeps its version).
    static std::shared_ptr<Texture2D> GlowTexture(const std::shared_ptr<Texture2D>& source, float size,
                                                  float strength, Color color);
    static void ClearCaches();
};

}  // namespace Engine
