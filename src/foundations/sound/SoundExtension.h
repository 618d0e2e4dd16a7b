#pragma once
// Music and sound effects by the ids of the sound table (DRSound), and the mute flags and volumes
// of the sound groups ("Music", "Sound", "UISound"). One music is tracked at a time; of the
// effects only the last one started by sound id. A repeat of the same effect id within 29 ms of
// the last accepted one is dropped.
//
// A sound id without a row, or a row whose asset id has no asset table entry, plays nothing
// (results are empty then). Mute and SetVolume save "Setting.{group}Muted" / "Setting.{group}Volume"
// in the framework's setting store at once.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
}
namespace Framework {
class SoundComponent;
}

namespace DrelkGame {

class SoundExtension {
  public:
    // Fade-out in seconds when music or a sound is stopped.
    static constexpr float FadeVolumeDuration = 1.0f;
    // A repeat of the last accepted effect id this many milliseconds later (or less) is dropped.
    static constexpr int64_t kRepeatWindowMilliseconds = 29;

    static std::optional<int> PlayMusic(Framework::SoundComponent& soundComponent, int32_t musicId,
                                        std::any userData = {});
    static void StopMusic(Framework::SoundComponent& soundComponent);
    static std::optional<int> PlaySound(Framework::SoundComponent& soundComponent, int32_t soundId);
    // By asset id, without the sound table: group "Sound", volume 1, flat; nothing is remembered.
    static std::optional<int> PlaySound(Framework::SoundComponent& soundComponent, int32_t assetId,
                                        bool loop);
    // The same with a volume and user data; with an entity, the sound follows it and ends with it.
    static std::optional<int> PlaySound(Framework::SoundComponent& soundComponent, int32_t assetId,
                                        float soundVolume, bool loop, Engine::GameObject* bindingEntity,
                                        std::any userData);
    // Stops the last effect started by sound id, and forgets the last music (EnsureMusic then
    // does nothing until the next PlayMusic).
    static void StopSound(Framework::SoundComponent& soundComponent);

    // True for an empty name or a group that does not exist.
    static bool IsMuted(Framework::SoundComponent& soundComponent, const std::string& soundGroupName);
    // Unless `isTemp`, also saves the flag.
    static void Mute(Framework::SoundComponent& soundComponent, const std::string& soundGroupName, bool mute,
                     bool isTemp = false);
    static void MuteWithoutSave(Framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                                bool mute);
    // 0 for an empty name or a group that does not exist.
    static float GetVolume(Framework::SoundComponent& soundComponent, const std::string& soundGroupName);
    // A volume that is not a number is refused with a log line.
    static void SetVolume(Framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                          float volume);
    // Starts the last music again (after PlayMusic found its row and asset).
    static void EnsureMusic(Framework::SoundComponent& soundComponent);

    static std::optional<int> MusicSerialId() { return s_MusicSerialId; }
    static std::optional<int> SoundSerialId() { return s_SoundSerialId; }
    static int32_t LastMusicId() { return s_lastMusicId; }
    // Forgets everything tracked (a new run; tests).
    static void ResetState();

  private:
    static inline std::optional<int> s_MusicSerialId;
    static inline std::optional<int> s_SoundSerialId;
    static inline int32_t s_lastMusicId = 0;  // design name
    static inline std::any s_lastUserData;    // design name
    static inline int64_t duringTime = 0;     // design name
    static inline int32_t mSoundId = 0;       // design name
};

}  // namespace DrelkGame
