#pragma once
// Plays clips on an object. Its state runs on the frame clock (unscaled game time), so it is the
// same with a sound device and without one: isPlaying turns false once the clip's length has
// passed (at the source's pitch), delayed starts begin when their time comes, and every start is
// kept in AudioSystem::history(). With a device open the mixer plays along; the mixer cannot
// change pitch, so pitch only changes timing there and the sound is cut when the state ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;
    void Reflect(FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AudioClip> c);
    float volume() const { return m_Volume; }
    void SetVolume(float v);
    float pitch() const { return m_Pitch; }
    void SetPitch(float p) { m_Pitch = p; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool on) { m_Loop = on; }
    bool mute() const { return m_Mute; }
    void SetMute(bool on);
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip plays (or waits to start), or a one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TickInternal();

  private:
    enum class State { Stopped, Scheduled, Playing, Paused };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double endsAt;
        int channel;
    };
    double Now() const;
    double Position() const;  // unclamped seconds into the clip while playing
    void Begin(double at);
    void Record(const AudioClip& c, double at, float volume, bool oneShot);
    float EffectiveVolume(float scale = 1.0f) const;

    std::shared_ptr<AudioClip> m_Clip;
    std::string m_ClipPath;
    float m_Volume = 1.0f, m_Pitch = 1.0f;
    bool m_Loop = false, m_Mute = false, m_PlayOnAwake = true;
    State m_State = State::Stopped;
    double m_StartAt = 0;  // unscaled time of position 0 (or of the delayed start)
    double m_PausedPos = 0;
    int m_Channel = -1;
    bool m_StartOnUnpause = false;
    std::vector<OneShot> m_OneShots;
};

// Registers AudioSource and AudioListener with the component registry.
void RegisterAudioComponents();

}  // namespace Engine
