#pragma once
// Whole-image operations on render textures: temporary targets lent and taken back, and blits
// that copy a texture into a target, plainly or through one pass of a material's effect.
//   "Blur" materials: pass 0 box-blurs across, pass 1 down, over "_BlurSize" pixels each side
//   (default 4, at most 64), "_Iterations" times (default 1, at most 4). From 2 pixels up both
//   passes work on a half-size copy (half the radius): pass 0 puts its result out as 2x2 blocks,
//   pass 1 scales its result back up bilinearly.
//   Any other material (or none) copies, scaling to the target's size.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexturePool {
  public:
    // A target of that size, contents undefined; give it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Lent and not yet given back (tests and diagnostics).
    static int inUse();
    static void Clear();
};

namespace Graphics {
void Blit(const Texture2D& source, RenderTexture& dest);
void Blit(const Texture2D& source, RenderTexture& dest, const Material* material, int pass);
}  // namespace Graphics

}  // namespace Engine
