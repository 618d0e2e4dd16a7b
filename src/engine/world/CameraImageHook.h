#pragma once
// A component on a camera's object that gets the camera's finished image: `source` holds what the
// camera drew, and what the hook writes into `destination` is what the camera puts out. Hooks run
// in component order while enabled; without one the image goes out unchanged.
#include "engine/render/Texture.h"

namespace Engine {

class ICameraImageHook {
  public:
    virtual ~ICameraImageHook() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace Engine
