/*
 * Drives one engine audio source through the life of a sound. A non-zero m_SerialId marks a sound
 * as held: Play takes the clip, and Free hands it back through the release callback and clears the
 * agent. Stop and Pause with a fade only start that fade; Update then moves it along and carries
 * out the pending stop or pause, so it has to run each frame. Refresh is where the group's
 * settings, the sound's own and the fade meet on the source.
 */
#include "framework/sound/SoundAgent.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "framework/sound/SoundGroup.h"

namespace Framework {

const char* PlaySoundErrorName(PlaySoundErrorCode code) {
    switch (code) {
        case PlaySoundErrorCode::Unknown:
            return "Unknown";
        case PlaySoundErrorCode::SoundGroupNotExist:
            return "SoundGroupNotExist";
        case PlaySoundErrorCode::SoundGroupHasNoAgent:
            return "SoundGroupHasNoAgent";
        case PlaySoundErrorCode::LoadAssetFailure:
            return "LoadAssetFailure";
        case PlaySoundErrorCode::IgnoredDueToLowPriority:
            return "IgnoredDueToLowPriority";
        case PlaySoundErrorCode::SetSoundAssetFailure:
            return "SetSoundAssetFailure";
    }
    return "?";
}

SoundAgent::SoundAgent(SoundGroup& group, Engine::AudioSource* source, Release release)
    : m_Group(group), m_Source(source), m_Release(std::move(release)) {}

SoundAgent::~SoundAgent() {
    if (m_Clip && m_Release) m_Release(m_Clip);
}

bool SoundAgent::IsPlaying() const {
    return m_SerialId != 0 && !m_Paused && m_Source && m_Source->isPlaying();
}

// Paused counts as busy. Without that, a paused sound whose source reports no playback would look
// finished, and Update would free it.
bool SoundAgent::IsBusy() const {
    return m_SerialId != 0 && (m_Paused || (m_Source && m_Source->isPlaying()));
}

float SoundAgent::Volume() const {
    return m_Source ? m_Source->volume() : 0.0f;
}
bool SoundAgent::Mute() const {
    return m_Source ? m_Source->mute() : true;
}

void SoundAgent::Refresh() {
    if (!m_Source) return;
    m_Source->SetMute(m_Group.Mute() || m_Params.muteInSoundGroup);
    // With a group volume of 0.5, a sound volume of 0.8 and a fade at 0.5, the source gets 0.2.
    m_Source->SetVolume(m_Group.Volume() * m_Params.volumeInSoundGroup * m_Fade);
}

// The clip is moved to a local and the agent cleared before the callback runs, so the release sees
// a free agent and the destructor cannot release the same clip again.
void SoundAgent::Free() {
    AssetHandle clip = std::move(m_Clip);
    m_Clip = nullptr;
    m_SerialId = 0;
    m_Paused = false;
    m_After = AfterFade::Nothing;
    m_FadeSeconds = 0.0f;
    m_AssetName.clear();
    m_UserData.reset();
    m_Binding.reset();
    m_Bound = false;
    if (clip && m_Release) m_Release(clip);
}

void SoundAgent::Play(int serialId, const std::string& assetName, AssetHandle clip,
                      const PlaySoundParams& params, std::any userData) {
    // True for a sound being replaced, and also for one that has ended but that Update has not
    // freed yet.
    if (m_SerialId != 0) {
        if (m_Source) m_Source->Stop();
        Free();
    }
    m_SerialId = serialId;
    m_AssetName = assetName;
    m_Clip = std::move(clip);
    m_Params = params;
    m_UserData = std::move(userData);
    m_Paused = false;
    m_After = AfterFade::Nothing;
    m_FadeSeconds = 0.0f;
    // Set before Refresh and Play, so a sound that fades in starts silent.
    m_Fade = params.fadeInSeconds > 0 ? 0.0f : 1.0f;
    if (!m_Source) return;
    m_Source->SetClip(m_Clip ? m_Clip->Clip() : nullptr);
    m_Source->SetLoop(params.loop);
    m_Source->SetPitch(params.pitch);
    Refresh();
    m_Source->Play();
    if (params.time > 0) m_Source->SetTime(params.time);
    if (params.fadeInSeconds > 0) StartFade(1.0f, params.fadeInSeconds, AfterFade::Nothing);
}

void SoundAgent::BindTo(Engine::Ref<Engine::GameObject> entity) {
    if (m_SerialId == 0) return;
    m_Binding = std::move(entity);
    m_Bound = true;
    FollowBinding();
}

bool SoundAgent::FollowBinding() {
    Engine::GameObject* entity = m_Binding.get();
    if (!entity) return false;
    if (m_Source) m_Source->transform()->SetPosition(entity->transform()->position());
    return true;
}

void SoundAgent::StartFade(float to, float seconds, AfterFade after) {
    m_FadeFrom = m_Fade;
    m_FadeTo = to;
    m_FadeSeconds = seconds;
    m_FadeElapsed = 0.0f;
    m_After = after;
}

void SoundAgent::Stop(float fadeOutSeconds) {
    if (m_SerialId == 0) return;
    // IsPlaying is false once Pause was called, even while its fade still runs, so such a sound
    // stops at once.
    if (fadeOutSeconds > 0 && IsPlaying()) {
        StartFade(0.0f, fadeOutSeconds, AfterFade::Stop);
        return;
    }
    if (m_Source) m_Source->Stop();
    Free();
}

void SoundAgent::Pause(float fadeOutSeconds) {
    if (m_SerialId == 0 || m_Paused) return;
    m_Paused = true;
    if (fadeOutSeconds > 0) {
        StartFade(0.0f, fadeOutSeconds, AfterFade::Pause);
        return;
    }
    m_FadeSeconds = 0.0f;
    if (m_Source) m_Source->Pause();
}

void SoundAgent::Resume(float fadeInSeconds) {
    if (m_SerialId == 0 || !m_Paused) return;
    m_Paused = false;
    // While the fade to the pause still runs, the source was never paused. It needs no UnPause,
    // and a fade in goes on from the current factor, say from 0.6 up to 1; after a completed pause
    // it starts from 0.
    bool pausing = m_FadeSeconds > 0 && m_After == AfterFade::Pause;
    if (!pausing && m_Source) m_Source->UnPause();
    if (fadeInSeconds > 0) {
        if (!pausing) m_Fade = 0.0f;
        StartFade(1.0f, fadeInSeconds, AfterFade::Nothing);
    } else {
        m_FadeSeconds = 0.0f;
        m_After = AfterFade::Nothing;
        m_Fade = 1.0f;
    }
    Refresh();
}

void SoundAgent::Update(float dt) {
    if (m_SerialId == 0) return;
    // m_Bound is needed beside the reference: an empty reference alone could also mean that the
    // sound was never bound.
    if (m_Bound && !FollowBinding()) {
        // Its entity is gone: a sound tied to it must not play on alone.
        if (m_Source) m_Source->Stop();
        Free();
        return;
    }
    if (m_FadeSeconds > 0) {
        m_FadeElapsed += dt;
        float t = std::min(1.0f, m_FadeElapsed / m_FadeSeconds);
        // Fading from 1 to 0 over 2 seconds, after 0.5 seconds t is 0.25 and the factor 0.75.
        m_Fade = m_FadeFrom + (m_FadeTo - m_FadeFrom) * t;
        Refresh();
        if (t >= 1.0f) {
            m_FadeSeconds = 0.0f;
            AfterFade after = m_After;
            m_After = AfterFade::Nothing;
            if (after == AfterFade::Stop) {
                if (m_Source) m_Source->Stop();
                Free();
                return;
            }
            if (after == AfterFade::Pause && m_Source) m_Source->Pause();
        }
    }
    if (!IsBusy()) Free();
}

}  // namespace Framework
