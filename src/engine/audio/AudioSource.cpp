/*
 * Runs each source as a small state machine on unscaled time and lets a mixer channel follow it.
 * Play and due delayed starts meet in Begin, which records the start and takes a channel;
 * TickInternal, called through AudioSystem's frame tick, starts what is due and retires what has
 * ended. One-shots live in their own list beside the main clip, with their own end times and
 * channels. A source must be registered with AudioSystem before ticks reach it, so every way of
 * starting a sound registers first.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

AudioSource::~AudioSource() {
    // AudioSystem keeps raw pointers to its sources, so one left in the list would be ticked after
    // it is gone.
    AudioSystem::Unregister(this);
}

void AudioSource::Reflect(FieldVisitor& v) {
    v.Field("clip", m_ClipPath);
    v.Field("volume", m_Volume);
    v.Field("pitch", m_Pitch);
    v.Field("loop", m_Loop);
    v.Field("mute", m_Mute);
    v.Field("playOnAwake", m_PlayOnAwake);
}

double AudioSource::Now() const {
    return Time::unscaledTimeAsDouble();
}

double AudioSource::Position() const {
    // Derived from the start time, so seeking and resuming only move m_StartAt. Three seconds
    // after the start at pitch 2 gives 6; a negative pitch counts forward as well.
    return (Now() - m_StartAt) * std::fabs(double(m_Pitch));
}

float AudioSource::EffectiveVolume(float scale) const {
    // The listener's volume is the mixer's master volume, applied there.
    return m_Mute ? 0.0f : std::clamp(m_Volume * scale, 0.0f, 1.0f);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
    // Stop finds the channel by the old clip, so it has to run before the clip is replaced.
    // Setting the same clip again leaves it playing.
    if (c != m_Clip) Stop();
    m_Clip = std::move(c);
}

void AudioSource::SetVolume(float v) {
    m_Volume = std::clamp(v, 0.0f, 1.0f);
    // Reaches the main clip's channel only; one-shots already sounding keep the volume they
    // started with.
    AudioSystem::SetChannelVolume(m_Channel, EffectiveVolume());
}

void AudioSource::SetMute(bool on) {
    m_Mute = on;
    AudioSystem::SetChannelVolume(m_Channel, EffectiveVolume());
}

void AudioSource::Record(const AudioClip& c, double at, float volume, bool oneShot) {
    AudioPlayRecord r;
    r.clip = c.name();
    r.source = gameObject() ? gameObject()->name() : std::string();
    r.time = at;
    r.volume = volume;
    r.pitch = m_Pitch;
    r.loop = oneShot ? false : m_Loop;
    r.oneShot = oneShot;
    r.muted = m_Mute;
    AudioSystem::Record(r);
}

// Callers make sure m_Clip is set. A delayed start passes its due time rather than the current
// one: due at 10.0 and ticked at 10.02, the clip already stands at 0.02, so its end does not drift
// with the frame rate.
void AudioSource::Begin(double at) {
    m_StartOnUnpause = false;
    // m_Channel is overwritten below, so a sound still on it must be stopped while its number is
    // known.
    AudioSystem::StopChannel(m_Channel, m_Clip.get());
    m_State = State::Playing;
    m_StartAt = at;
    Record(*m_Clip, at, m_Volume, false);
    m_Channel = AudioSystem::PlayChannel(*m_Clip, EffectiveVolume(), m_Loop);
}

void AudioSource::Play() {
    if (!m_Clip) return;
    AudioSystem::Register(this);
    Begin(Now());
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!m_Clip) return;
    if (delaySeconds <= 0) return Play();
    AudioSystem::Register(this);
    // A delayed start replaces the main clip at once, not when the delay ends; one-shots go on.
    AudioSystem::StopChannel(m_Channel, m_Clip.get());
    m_Channel = -1;
    m_State = State::Scheduled;
    m_StartAt = Now() + delaySeconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    AudioSystem::Register(this);
    double now = Now();
    // The record takes the volume before muting and clamping: 0.8 with a scale of 2 is recorded as
    // 1.6, while the mixer gets 1.
    Record(*c, now, m_Volume * volumeScale, true);
    // The floor keeps the division finite at pitch 0. A 2 second clip at pitch 0.5 ends 4 seconds
    // from now.
    double pitch = std::max(std::fabs(double(m_Pitch)), 1e-6);
    int ch = AudioSystem::PlayChannel(*c, EffectiveVolume(volumeScale), false);
    // Kept even when no channel was given (-1), so that isPlaying answers the same without a
    // device.
    m_OneShots.push_back({c, now + c->length() / pitch, ch});
}

void AudioSource::Stop() {
    if (m_Clip) AudioSystem::StopChannel(m_Channel, m_Clip.get());
    for (auto& o : m_OneShots) AudioSystem::StopChannel(o.channel, o.clip.get());
    m_OneShots.clear();
    m_Channel = -1;
    m_State = State::Stopped;
    m_PausedPos = 0;
    m_StartOnUnpause = false;
}

void AudioSource::Pause() {
    if (m_State == State::Playing && isPlaying()) {
        // Position keeps growing with the clock, so it is saved here for UnPause to rebuild the
        // start from.
        m_PausedPos = Position();
        m_State = State::Paused;
        AudioSystem::PauseChannel(m_Channel, true);
    } else if (m_State == State::Scheduled) {
        m_PausedPos = 0;
        m_State = State::Paused;
        m_StartOnUnpause = true;
    }
}

void AudioSource::UnPause() {
    if (m_State != State::Paused || !m_Clip) return;
    if (m_StartOnUnpause) {  // paused before its delayed start: it starts now
        m_StartOnUnpause = false;
        return Begin(Now());
    }
    double pitch = std::max(std::fabs(double(m_Pitch)), 1e-6);
    // Moves the start so that Position continues from the saved value: paused at 3 with pitch 2,
    // the start lies 1.5 seconds back, and 1.5 * 2 is 3 again.
    m_StartAt = Now() - m_PausedPos / pitch;
    m_State = State::Playing;
    AudioSystem::PauseChannel(m_Channel, false);
}

bool AudioSource::isPlaying() const {
    double now = Now();
    for (auto& o : m_OneShots)
        if (now < o.endsAt) return true;
    switch (m_State) {
        case State::Scheduled:
            return true;
        case State::Playing:
            return m_Clip && (m_Loop || Position() < m_Clip->length());
        default:
            return false;
    }
}

float AudioSource::time() const {
    if (!m_Clip) return 0;
    double len = m_Clip->length();
    switch (m_State) {
        case State::Playing: {
            double p = Position();
            // Seven seconds into a looping 3 second clip reads as 1. The length check avoids fmod
            // by zero, which gives NaN.
            if (m_Loop && len > 0) return float(std::fmod(p, len));
            // The state stays Playing until the next tick, so the position may already have run
            // past the end.
            return float(std::min(p, len));
        }
        case State::Paused:
            return float(m_PausedPos);
        default:
            return 0;
    }
}

void AudioSource::SetTime(float seconds) {
    if (!m_Clip) return;
    double t = std::clamp(double(seconds), 0.0, double(m_Clip->length()));
    double pitch = std::max(std::fabs(double(m_Pitch)), 1e-6);
    if (m_State == State::Playing)
        m_StartAt = Now() - t / pitch;
    else if (m_State == State::Paused)
        m_PausedPos = t;
}

void AudioSource::TickInternal() {
    double now = Now();
    m_OneShots.erase(std::remove_if(m_OneShots.begin(), m_OneShots.end(),
                                    [&](const OneShot& o) {
                                        if (now < o.endsAt) return false;
                                        // The mixer plays at normal speed, so at a pitch above 1
                                        // the sound is still going when its time is up.
                                        AudioSystem::StopChannel(o.channel, o.clip.get());
                                        return true;
                                    }),
                     m_OneShots.end());
    // Comes before the end check, so a clip that is due and already over still gets recorded: due
    // at 5.0 and 0.1 long, a tick at 5.2 starts and ends it in one call.
    if (m_State == State::Scheduled && now >= m_StartAt && m_Clip) Begin(m_StartAt);
    if (m_State == State::Playing && m_Clip && !m_Loop && Position() >= m_Clip->length()) {
        // Stop is not used here because it would also cut the one-shots.
        AudioSystem::StopChannel(m_Channel, m_Clip.get());
        m_Channel = -1;
        m_State = State::Stopped;
    }
}

void AudioSource::Awake() {
    // A clip set from code before Awake wins over the path.
    if (!m_Clip && !m_ClipPath.empty()) m_Clip = AudioClip::Load(m_ClipPath);
}

void AudioSource::OnEnable() {
    // Runs on every enable, not just the first, and relies on Awake having loaded the clip.
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    AudioSystem::Unregister(this);
}

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace Engine
