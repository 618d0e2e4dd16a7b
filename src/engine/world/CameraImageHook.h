#pragma once
// A component on a camera's object that gets the camera's finished image: `source` holds what the
// camera drew, and what the hook writes into `destination` is what the camera puts out. Hooks run
// in component order while enabled; without one the image goes out unchanged.
#include <cstdint>

#include "engine/render/Texture.h"

namespace Engine {

class ICameraImageHook {
  public:
    virtual ~ICameraImageHook() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
    // A hook whose output depends on its source and on this value alone returns a non-zero value
    // that changes with its settings; while the camera's picture and every hook's value stay the
    // same, the camera puts out its last output again. 0: the hook runs every frame.
    virtual uint64_t ImageHookVersion() const { return 0; }
};

}  // namespace Engine
