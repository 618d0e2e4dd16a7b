#pragma once
// A named set of agents sharing a mute flag and a volume. A new sound takes a free agent; when all
// are busy it takes the one with the lowest priority below its own, or of equal priority unless
// the group avoids being replaced by the same priority; otherwise it is ignored.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/sound/SoundAgent.h"

namespace Framework {

class SoundGroup {
  public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume);
    ~SoundGroup();

    const std::string& Name() const { return m_Name; }
    bool AvoidBeingReplacedBySamePriority() const { return m_Avoid; }
    void SetAvoidBeingReplacedBySamePriority(bool on) { m_Avoid = on; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    int SoundAgentCount() const { return static_cast<int>(m_Agents.size()); }
    SoundAgent* GetSoundAgent(int index) const;
    SoundAgent& AddSoundAgent(Engine::AudioSource* source, SoundAgent::Release release);
    // The busy agent playing that serial id, or null.
    SoundAgent* FindSoundAgent(int serialId) const;

    // The agent that now plays the sound, or null with `error` set.
    SoundAgent* PlaySound(int serialId, const std::string& assetName, AssetHandle clip,
                          const PlaySoundParams& params, std::any userData, PlaySoundErrorCode* error);
    bool StopSound(int serialId, float fadeOutSeconds);
    bool PauseSound(int serialId, float fadeOutSeconds);
    bool ResumeSound(int serialId, float fadeInSeconds);
    void StopAllLoadedSounds(float fadeOutSeconds);
    void Update(float dt);

  private:
    std::string m_Name;
    bool m_Avoid;
    bool m_Mute;
    float m_Volume;
    std::vector<std::unique_ptr<SoundAgent>> m_Agents;
};

}  // namespace Framework
