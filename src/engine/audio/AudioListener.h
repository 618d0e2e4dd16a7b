#pragma once
// The ear of the scene: a global volume and pause for every sound. The component itself carries
// nothing; it is there so scenes can hold one as they expect to.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Component {
  public:
    bool WantsUpdates() const override { return false; }
    static float volume() { return s_Volume; }
    static void SetVolume(float v);
    static bool pause() { return s_Pause; }
    static void SetPause(bool paused);

  private:
    static inline float s_Volume = 1.0f;
    static inline bool s_Pause = false;
};

}  // namespace Engine
