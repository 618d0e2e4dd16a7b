#pragma once
// One voice of a sound group: an engine audio source on its own object, the sound it plays now,
// and that sound's fades. Its volume is the group's volume times the sound's volume in the group
// times the fade; it is muted when the group or the sound is.
#include <any>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/resource/Asset.h"
#include "framework/sound/PlaySoundParams.h"

namespace Engine {
class AudioSource;
}

namespace Framework {

class SoundGroup;

class SoundAgent {
  public:
    using Release = std::function<void(const AssetHandle& clip)>;

    SoundAgent(SoundGroup& group, Engine::AudioSource* source, Release release);
    ~SoundAgent();
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    SoundGroup& Group() const { return m_Group; }
    Engine::AudioSource* Source() const { return m_Source.get(); }

    // 0 when free. A sound that ended by itself frees its agent at the next update.
    int SerialId() const { return m_SerialId; }
    // Playing or paused: the agent is taken.
    bool IsBusy() const;
    bool IsPlaying() const;
    bool IsPaused() const { return m_SerialId != 0 && m_Paused; }
    const std::string& AssetName() const { return m_AssetName; }
    const std::any& UserData() const { return m_UserData; }
    const PlaySoundParams& Params() const { return m_Params; }
    int Priority() const { return m_Params.priority; }
    // The source's volume and mute as set now.
    float Volume() const;
    bool Mute() const;
    float FadeFactor() const { return m_Fade; }

    void Play(int serialId, const std::string& assetName, AssetHandle clip, const PlaySoundParams& params,
              std::any userData);
    void Stop(float fadeOutSeconds = 0.0f);
    void Pause(float fadeOutSeconds = 0.0f);
    void Resume(float fadeInSeconds = 0.0f);
    // The sound follows this object's position and stops once the object is destroyed.
    void BindTo(Engine::Ref<Engine::GameObject> entity);
    bool IsBound() const { return m_Bound; }
    // The group's mute or volume changed.
    void Refresh();
    // Fades and the end of finished sounds; `dt` in real seconds.
    void Update(float dt);

  private:
    enum class AfterFade { Nothing, Stop, Pause };
    void StartFade(float to, float seconds, AfterFade after);
    void Free();
    // False when the bound object is gone.
    bool FollowBinding();

    SoundGroup& m_Group;
    Engine::Ref<Engine::AudioSource> m_Source;
    Release m_Release;
    int m_SerialId = 0;
    std::string m_AssetName;
    AssetHandle m_Clip;
    PlaySoundParams m_Params;
    std::any m_UserData;
    bool m_Paused = false;
    float m_Fade = 1.0f;
    float m_FadeFrom = 1.0f, m_FadeTo = 1.0f, m_FadeSeconds = 0.0f, m_FadeElapsed = 0.0f;
    AfterFade m_After = AfterFade::Nothing;
    Engine::Ref<Engine::GameObject> m_Binding;
    bool m_Bound = false;
};

}  // namespace Framework
