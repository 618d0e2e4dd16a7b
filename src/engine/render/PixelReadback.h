#pragma once
// Reading a render texture's pixels back into a texture, the way a camera picture is kept: make
// the render texture active, copy a rectangle of it into the texture, put the previous one back.
#include "engine/render/Texture.h"

namespace Engine {

class ActiveRenderTexture {
  public:
    // The render texture ReadPixels reads from; null when none. Main thread only.
    static RenderTexture* Get() { return s_Active; }
    static void Set(RenderTexture* target) { s_Active = target; }

  private:
    static inline RenderTexture* s_Active = nullptr;
};

// Copies the rectangle (x, y, width, height) of the active render texture into `dest` at
// (destX, destY), clipped to both; rows count from the bottom in both, as textures store them.
// False (and a log line) when no render texture is active.
bool ReadPixels(Texture2D& dest, int x, int y, int width, int height, int destX, int destY);

}  // namespace Engine
