/*
 * Stores the listener's volume and pause flag and forwards both to AudioSystem, clamping the
 * volume to 0..1 first.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioListener::SetVolume(float v) {
    s_Volume = std::clamp(v, 0.0f, 1.0f);
    AudioSystem::SetMasterVolume(s_Volume);
}

void AudioListener::SetPause(bool paused) {
    s_Pause = paused;
    AudioSystem::PauseAll(paused);
}

}  // namespace Engine
