/*
 * Starts sounds by name and follows each by a serial id through two stages: a Loading record in
 * m_Loading while the clip loads, then an agent in one of the groups. PlaySound checks the group
 * and starts the load; OnClipLoaded or OnClipFailed removes the record and reports the outcome as
 * an event. The calls that stop, pause or resume ask the groups in turn until one knows the id.
 * Update passes the frame time on to the groups, which fades and the freeing of finished agents
 * depend on.
 */
#include "framework/sound/SoundComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/event/EventComponent.h"
#include "framework/event/SoundEventArgs.h"
#include "framework/resource/ResourceComponent.h"

namespace Framework {

using Engine::Log;
using Engine::Str;

namespace {
EventComponent* Events() {
    return Components::Get<EventComponent>();
}
ResourceComponent* Resources() {
    return Components::Get<ResourceComponent>();
}
}  // namespace

SoundComponent::SoundComponent() = default;
SoundComponent::~SoundComponent() = default;

bool SoundComponent::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                                   float volume, int agentCount) {
    if (name.empty() || HasSoundGroup(name)) {
        Log::Error(
            Str("sound: cannot add the sound group '", name, "'", name.empty() ? "" : ": it exists already"));
        return false;
    }
    auto group = std::make_unique<SoundGroup>(name, avoidBeingReplacedBySamePriority, mute, volume);
    Engine::GameObject* groupObject = Engine::GameObject::Create("Sound Group - " + name, transform());
    // The resource component is looked up when a clip is released, not captured here, so an agent
    // that goes after that component just skips the unload.
    auto release = [](const AssetHandle& clip) {
        if (!clip) return;
        if (auto* rc = Resources()) rc->UnloadAsset(clip);
    };
    for (int i = 0; i < agentCount; ++i) {
        auto* agentObject =
            Engine::GameObject::Create(Str("Sound Agent - ", name, " - ", i), groupObject->transform());
        auto* source = agentObject->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        group->AddSoundAgent(source, release);
    }
    // The group already has this mute value; the call is made because it refreshes the agents,
    // which puts the group's mute and volume on their new sources.
    group->SetMute(mute);
    m_Groups.push_back(std::move(group));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& name) const {
    for (auto& g : m_Groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
    std::vector<SoundGroup*> out;
    for (auto& g : m_Groups) out.push_back(g.get());
    return out;
}

// `now` is true for failures met in a load callback, when the caller already has the serial id. A
// failure inside PlaySound itself goes through Fire instead, since the id has not been returned
// yet.
void SoundComponent::FireFailure(int serialId, const Loading& request, PlaySoundErrorCode code,
                                 const std::string& error, bool now) {
    Log::Warning(Str("sound ", serialId, " '", request.assetName, "' in group '", request.groupName,
                     "' did not play (", PlaySoundErrorName(code), "): ", error));
    auto* events = Events();
    if (!events) return;
    PlaySoundFailureEventArgs e;
    e.SerialId = serialId;
    e.SoundAssetName = request.assetName;
    e.SoundGroupName = request.groupName;
    e.Params = request.params;
    e.ErrorCode = code;
    e.ErrorMessage = error;
    e.UserData = request.userData;
    if (now)
        events->FireNow(this, e);
    else
        events->Fire(this, std::move(e));
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                              int priority, const PlaySoundParams& params, std::any userData) {
    return PlaySound(soundAssetName, soundGroupName, priority, params, nullptr, std::move(userData));
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                              int priority, const PlaySoundParams& params, Engine::GameObject* bindingEntity,
                              std::any userData) {
    // Counted up before the checks, so a request that fails at once still has its own id, and the
    // failure event carries it.
    int serial = ++m_Serial;
    // The last field records that an object was given, because by the time the clip arrives the
    // reference itself may be empty.
    Loading request{soundAssetName, soundGroupName,          params, std::move(userData), 0,
                    bindingEntity,  bindingEntity != nullptr};
    SoundGroup* group = GetSoundGroup(soundGroupName);
    auto* resources = Resources();
    if (!group || group->SoundAgentCount() == 0 || !resources) {
        // The order decides which code is reported: a missing group comes before a group without
        // agents, and a missing resource component is last.
        PlaySoundErrorCode code = !group                          ? PlaySoundErrorCode::SoundGroupNotExist
                                  : group->SoundAgentCount() == 0 ? PlaySoundErrorCode::SoundGroupHasNoAgent
                                                                  : PlaySoundErrorCode::LoadAssetFailure;
        FireFailure(serial, request, code,
                    !resources && group ? "no resource component" : "no agent to play on", false);
        return serial;
    }
    // The load can outlast this component, so the callbacks hold a reference they can test. A clip
    // that arrives after the component is gone has no agent to own it and is unloaded right there.
    Engine::Ref<SoundComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, serial](const std::string&, const AssetHandle& clip, float duration,
                                       const std::any&) {
        if (self)
            self->OnClipLoaded(serial, clip, duration);
        else if (auto* rc = Resources())
            rc->UnloadAsset(clip);
    };
    callbacks.failure = [self, serial](const std::string&, LoadResourceStatus, const std::string& error,
                                       const std::any&) {
        if (self) self->OnClipFailed(serial, error);
    };
    request.resourceSerial =
        resources->LoadAsset(soundAssetName, AssetKind::AudioClip, priority, std::move(callbacks));
    // Stored only now because the record includes the load's own serial. The callbacks find their
    // request through this entry, so they have to arrive after it is in place.
    m_Loading.emplace(serial, std::move(request));
    return serial;
}

// Decides who owns the loaded clip: the agent that plays it, which releases it when freed, or
// nobody, in which case it is unloaded here.
void SoundComponent::OnClipLoaded(int serialId, const AssetHandle& clip, float duration) {
    auto it = m_Loading.find(serialId);
    if (it == m_Loading.end()) {  // stopped while loading
        if (auto* rc = Resources()) rc->UnloadAsset(clip);
        return;
    }
    // Taken out of the map before any event goes out, so handlers no longer see the sound as
    // loading.
    Loading request = std::move(it->second);
    m_Loading.erase(it);
    // Looked up again by name, as the load may have taken many frames.
    SoundGroup* group = GetSoundGroup(request.groupName);
    // This code stands if the group is missing; otherwise the clip check or the group's PlaySound
    // replaces it when the sound is refused.
    PlaySoundErrorCode code = PlaySoundErrorCode::SoundGroupNotExist;
    SoundAgent* agent = nullptr;
    if (group) {
        if (!clip->Clip())
            code = PlaySoundErrorCode::SetSoundAssetFailure;
        else
            agent =
                group->PlaySound(serialId, request.assetName, clip, request.params, request.userData, &code);
    }
    if (!agent) {
        if (auto* rc = Resources()) rc->UnloadAsset(clip);
        FireFailure(serialId, request, code, "the sound could not take an agent", true);
        return;
    }
    // If the object was destroyed during the load, this binds an empty reference, and the agent's
    // next Update stops the sound.
    if (request.bound) agent->BindTo(request.binding);
    if (auto* events = Events()) {
        PlaySoundSuccessEventArgs e;
        e.SerialId = serialId;
        e.SoundAssetName = request.assetName;
        e.SoundGroupName = request.groupName;
        e.Duration = duration;
        e.UserData = request.userData;
        events->FireNow(this, e);
    }
}

void SoundComponent::OnClipFailed(int serialId, const std::string& error) {
    auto it = m_Loading.find(serialId);
    // No record means the sound was stopped while loading, so no failure is reported.
    if (it == m_Loading.end()) return;
    Loading request = std::move(it->second);
    m_Loading.erase(it);
    FireFailure(serialId, request, PlaySoundErrorCode::LoadAssetFailure, error, true);
}

// Loading records are checked first, as a sound has no agent until its record is gone. The fade
// time has no effect on a sound that is still loading.
bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    auto it = m_Loading.find(serialId);
    if (it != m_Loading.end()) {
        if (auto* rc = Resources()) rc->Manager().CancelLoad(it->second.resourceSerial);
        m_Loading.erase(it);
        return true;
    }
    for (auto& g : m_Groups)
        if (g->StopSound(serialId, fadeOutSeconds)) return true;
    return false;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& g : m_Groups) g->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundComponent::StopAllLoadingSounds() {
    auto* rc = Resources();
    for (auto& [serial, request] : m_Loading)
        if (rc) rc->Manager().CancelLoad(request.resourceSerial);
    m_Loading.clear();
}

// A sound that is still loading is on no agent, so this returns false for it and the sound will
// still start when its clip arrives.
bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    for (auto& g : m_Groups)
        if (g->PauseSound(serialId, fadeOutSeconds)) return true;
    return false;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    for (auto& g : m_Groups)
        if (g->ResumeSound(serialId, fadeInSeconds)) return true;
    return false;
}

std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
    std::vector<int> out;
    for (auto& [serial, request] : m_Loading) out.push_back(serial);
    return out;
}

SoundAgent* SoundComponent::FindSoundAgent(int serialId) const {
    for (auto& g : m_Groups)
        if (auto* a = g->FindSoundAgent(serialId)) return a;
    return nullptr;
}

void SoundComponent::Update() {
    // Unscaled, so fades keep their length when game time is slowed or stopped.
    float dt = Engine::Time::unscaledDeltaTime();
    for (auto& g : m_Groups) g->Update(dt);
}

void SoundComponent::OnDestroy() {
    // Loads are cancelled before the groups go. Clearing the groups then destroys the agents, and
    // their destructors release the clips they still hold.
    StopAllLoadingSounds();
    m_Groups.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
