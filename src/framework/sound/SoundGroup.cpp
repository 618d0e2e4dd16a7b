/*
 * Shares a fixed set of voices among the sounds of one group. PlaySound picks the agent and hands
 * the sound over; later calls find that agent again by serial id. Changes to mute or volume are
 * pushed to the agents at once through Refresh, as the sources hold the combined values.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

namespace Framework {

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume)
    : m_Name(std::move(name)),
      m_Avoid(avoidBeingReplacedBySamePriority),
      m_Mute(mute),
      m_Volume(std::clamp(volume, 0.0f, 1.0f)) {}

SoundGroup::~SoundGroup() = default;

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    for (auto& a : m_Agents) a->Refresh();
}

void SoundGroup::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& a : m_Agents) a->Refresh();
}

SoundAgent* SoundGroup::GetSoundAgent(int index) const {
    return index >= 0 && index < SoundAgentCount() ? m_Agents[static_cast<size_t>(index)].get() : nullptr;
}

SoundAgent& SoundGroup::AddSoundAgent(Engine::AudioSource* source, SoundAgent::Release release) {
    // The agent keeps a reference to this group, so the group must stay at its address and outlive
    // its agents.
    m_Agents.push_back(std::make_unique<SoundAgent>(*this, source, std::move(release)));
    return *m_Agents.back();
}

// A sound that has ended is not found even if its agent still holds the id until the next Update.
SoundAgent* SoundGroup::FindSoundAgent(int serialId) const {
    if (serialId == 0) return nullptr;
    for (auto& a : m_Agents)
        if (a->SerialId() == serialId && a->IsBusy()) return a.get();
    return nullptr;
}

// On null the sound was not started, and the caller still has to unload its own handle to the
// clip.
SoundAgent* SoundGroup::PlaySound(int serialId, const std::string& assetName, AssetHandle clip,
                                  const PlaySoundParams& params, std::any userData,
                                  PlaySoundErrorCode* error) {
    if (m_Agents.empty()) {
        if (error) *error = PlaySoundErrorCode::SoundGroupHasNoAgent;
        return nullptr;
    }
    SoundAgent* chosen = nullptr;
    for (auto& a : m_Agents)
        if (!a->IsBusy()) {
            chosen = a.get();
            break;
        }
    if (!chosen) {
        for (auto& a : m_Agents) {
            bool lower = a->Priority() < params.priority;
            bool same = a->Priority() == params.priority && !m_Avoid;
            // The strict comparison keeps the first of equals. With busy agents at priorities 3, 1
            // and 1, a new sound of priority 2 takes the second agent; one of priority 1 takes it
            // too, unless m_Avoid is set, and then it is refused.
            if ((lower || same) && (!chosen || a->Priority() < chosen->Priority())) chosen = a.get();
        }
    }
    if (!chosen) {
        if (error) *error = PlaySoundErrorCode::IgnoredDueToLowPriority;
        return nullptr;
    }
    // If the agent was busy, Play stops its old sound and releases that clip first.
    chosen->Play(serialId, assetName, std::move(clip), params, std::move(userData));
    return chosen;
}

bool SoundGroup::StopSound(int serialId, float fadeOutSeconds) {
    SoundAgent* a = FindSoundAgent(serialId);
    if (!a) return false;
    a->Stop(fadeOutSeconds);
    return true;
}

// Pausing a sound that is already paused returns true and changes nothing, while ResumeSound
// returns false for one that is not paused.
bool SoundGroup::PauseSound(int serialId, float fadeOutSeconds) {
    SoundAgent* a = FindSoundAgent(serialId);
    if (!a) return false;
    a->Pause(fadeOutSeconds);
    return true;
}

bool SoundGroup::ResumeSound(int serialId, float fadeInSeconds) {
    SoundAgent* a = FindSoundAgent(serialId);
    if (!a || !a->IsPaused()) return false;
    a->Resume(fadeInSeconds);
    return true;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& a : m_Agents)
        if (a->IsBusy()) a->Stop(fadeOutSeconds);
}

void SoundGroup::Update(float dt) {
    for (auto& a : m_Agents) a->Update(dt);
}

}  // namespace Framework
