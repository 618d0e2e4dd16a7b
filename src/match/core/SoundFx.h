#pragma once
// One pooled player of the tile game's sounds: plays a clip and goes back to its pool a little
// after the clip's end.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class AudioClip;
}

namespace DrelkGame::MatchGame::Core {

class SoundFx : public Engine::MonoBehaviour {
  public:
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, bool loop = false);
};

}  // namespace DrelkGame::MatchGame::Core
