#pragma once
// The tile game's sound player by name: "DozevSounds/" + the name from the shipped data, played
// on a pooled player. The same name asked again within 30 ms plays once. While the setting
// "Setting.SoundMuted" is on nothing plays; a fresh install has sound (an unset value is off).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace DrelkGame::MatchGame::Core {

class ObjectPool;

class SoundManager : public Engine::MonoBehaviour {
  public:
    static constexpr const char* SoundResPath = "DozevSounds/";
    static constexpr const char* SoundMutedSetting = "Setting.SoundMuted";
    static constexpr int64_t RepeatWindowMs = 1001;
    static constexpr int64_t MinRepeatGapMs = 30;

    // Finds the clip of an asset path; the default reads the shipped data folder.
    static inline std::function<std::shared_ptr<Engine::AudioClip>(const std::string& path)> ClipLoader;

    // design names
    Engine::Ref<ObjectPool> soundPool;
    Engine::Ref<Engine::AudioSource> bgMusic;
    int64_t duringTime = 0;
    std::string dirSoundstr;
    int sameSound = 0;

    static SoundManager* instance() { return s_Instance.get(); }  // design name
    // The instance, made with its own pool of players when none exists.
    static SoundManager* EnsureInstance();
    // Through the instance when there is one; nothing otherwise. True when a clip started.
    static bool Play(const std::string& soundName, bool loop = false);

    // True when a clip started.
    bool PlaySound(const std::string& soundName, bool loop = false);
    bool PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop = false);

    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void ToggleSound();
    void ToggleMusic();
    void ToggleMusicOnlyState();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    static inline Engine::Ref<SoundManager> s_Instance;
};

}  // namespace DrelkGame::MatchGame::Core
