/*
 * Plays sounds by name through one shared instance and stores the sound and music switches. A
 * request passes the mute check and the repeat check, becomes a clip through ClipLoader or the
 * data folder, and then goes to a SoundFx drawn from soundPool. Awake registers the instance and
 * OnDestroy clears it; until then the static Play does nothing.
 */
#include "match/core/SoundManager.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetPathRules.h"
#include "framework/setting/SettingComponent.h"
#include "match/core/ObjectPool.h"
#include "match/core/SoundFx.h"

namespace DrelkGame::MatchGame::Core {

namespace {

std::shared_ptr<Engine::AudioClip> LoadShippedClip(const std::string& path) {
    if (!Framework::IsSafeRelativePath(path)) return nullptr;
    // A .wav is preferred; one that fails to load is logged and the .ogg is tried next.
    for (const char* ending : {".wav", ".ogg"}) {
        std::filesystem::path file = std::filesystem::path(Engine::Application::dataPath()) / (path + ending);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (auto clip = Engine::AudioClip::Load(file.string())) return clip;
        Engine::Log::Warning(Engine::Str("SoundManager: ", file.string(), " is not a usable sound"));
    }
    return nullptr;
}

bool Muted() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // Without a settings component sound counts as not muted.
    return settings && settings->GetBool(SoundManager::SoundMutedSetting, false);
}

}  // namespace

SoundManager* SoundManager::EnsureInstance() {
    if (s_Instance) return s_Instance.get();
    Engine::GameObject* host = Engine::GameObject::Create("SoundManager");
    Engine::GameObject* player = Engine::GameObject::Create("SoundFx", host->transform());
    player->AddComponent<Engine::AudioSource>();
    player->AddComponent<SoundFx>();
    // The template player stays inactive; GetObject activates the copies made from it.
    player->SetActive(false);
    // The pool goes on before the manager, whose Awake looks for it on the same object. Its size
    // stays 0, so players are made on demand.
    auto* pool = host->AddComponent<ObjectPool>();
    pool->prefab = player;
    auto* manager = host->AddComponent<SoundManager>();
    manager->soundPool = pool;
    return manager;
}

bool SoundManager::Play(const std::string& soundName, bool loop) {
    return s_Instance ? s_Instance->PlaySound(soundName, loop) : false;
}

void SoundManager::Awake() {
    // A second manager removes its whole object and leaves the first one registered.
    if (s_Instance && s_Instance.get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    if (auto* pool = GetComponent<ObjectPool>()) soundPool = pool;
}

void SoundManager::OnDestroy() {
    // A duplicate being destroyed must not clear the registered instance.
    if (s_Instance.get() == this) s_Instance.reset();
}

bool SoundManager::PlaySound(const std::string& soundName, bool loop) {
    if (Muted()) return false;
    const int64_t now = TimeUtility::GetUnixNow(false);
    // Zero means no request has been accepted yet. With the last one at 1000, the same name at
    // 1020 is refused and leaves duringTime alone, so at 1040 the gap is 40 and it plays. A
    // different name skips the gap test.
    if (duringTime != 0 && now - duringTime < RepeatWindowMs && soundName == dirSoundstr) {
        if (now - duringTime < MinRepeatGapMs) return false;
    } else {
        dirSoundstr = soundName;
    }
    // Set before the clip is looked up, so a name without a clip also starts the gap.
    duringTime = now;
    const std::string path = SoundResPath + soundName;
    auto clip = ClipLoader ? ClipLoader(path) : LoadShippedClip(path);
    return PlaySound(clip, loop);
}

bool SoundManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
    if (!clip || !soundPool) return false;
    Engine::GameObject* player = soundPool->GetObject();
    auto* fx = player ? player->GetComponent<SoundFx>() : nullptr;
    if (!fx) return false;
    fx->Play(clip, loop);
    return true;
}

void SoundManager::SetSoundEnabled(bool enabled) {
    Engine::Preferences::SetInt("sound_enabled", enabled ? 1 : 0);
}

void SoundManager::SetMusicEnabled(bool enabled) {
    Engine::Preferences::SetInt("music_enabled", enabled ? 1 : 0);
    if (!enabled && bgMusic) bgMusic->SetMute(true);
}

void SoundManager::ToggleSound() {
    // An unset switch counts as 1, so the first toggle stores 0.
    Engine::Preferences::SetInt("sound_enabled", 1 - Engine::Preferences::GetInt("sound_enabled", 1));
}

void SoundManager::ToggleMusic() {
    const int old = Engine::Preferences::GetInt("music_enabled", 1);
    Engine::Preferences::SetInt("music_enabled", 1 - old);
    if (old == 1 && bgMusic) bgMusic->SetMute(true);
}

// Unlike ToggleMusic, this leaves bgMusic untouched.
void SoundManager::ToggleMusicOnlyState() {
    Engine::Preferences::SetInt("music_enabled", 1 - Engine::Preferences::GetInt("music_enabled", 1));
}

}  // namespace DrelkGame::MatchGame::Core
