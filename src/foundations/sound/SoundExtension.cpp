/*
 * Plays music and sounds, and sets the mute state and volume of sound groups, saving them through
 * the setting component. A sound id leads to its DRSound row, the row's asset id to a project
 * path, and the sound component returns a serial id for stopping the sound later. Static state
 * keeps the serial ids of the latest music and the latest table sound, and the music id and user
 * data that EnsureMusic plays again. Sounds started directly by asset id are not tracked, so their
 * callers must keep the returned serial id.
 */
#include "foundations/sound/SoundExtension.h"

#include <cmath>
#include <functional>

#include "engine/log/Log.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/constant/Constant.h"
#include "foundations/tables/DRSound.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"

namespace DrelkGame {

namespace {

// Music takes this fixed priority and ignores the row's own, which PlaySound does use.
constexpr int kMusicPriority = 64;
constexpr float kMusicFadeInSeconds = 1.0f;
// Sounds played by asset id have no table row to name their group, so they all go to this one.
constexpr const char* kDirectSoundGroup = "Sound";

// A missing component, a missing table and a missing row all come out as null, so callers need a
// single check.
const DRSound* SoundRow(int32_t soundId) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    if (!tables) return nullptr;
    auto* table = tables->GetDataTable<DRSound>();
    return table ? table->GetDataRow(soundId) : nullptr;
}

// "Setting.{0}Muted" with the group name.
std::string GroupKey(const char* pattern, const std::string& group) {
    // Only the first "{0}" is replaced: with the group "Music", "Setting.{0}Muted" becomes
    // "Setting.MusicMuted". A pattern without it comes back unchanged.
    std::string key = pattern;
    size_t at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, group);
    return key;
}

// `write` runs before this returns, so callers may capture locals by reference. `key` serves only
// the log lines here; `write` must store under the same key itself.
void SaveSetting(const std::function<void(Framework::SettingComponent&)>& write, const std::string& key) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) {
        Engine::Log::Warning(Engine::Str("sound: no setting component; '", key, "' is not saved"));
        return;
    }
    write(*settings);
    if (!settings->Save())
        Engine::Log::Error(Engine::Str("sound: saving '", key, "' failed; it stays pending"));
}

}  // namespace

// Clears the bookkeeping only and stops nothing. Once the serial ids are gone, StopMusic and
// StopSound can no longer reach what is playing, so call them first if it should end.
void SoundExtension::ResetState() {
    s_MusicSerialId.reset();
    s_SoundSerialId.reset();
    s_lastMusicId = 0;
    s_lastUserData.reset();
    duringTime = 0;
    mSoundId = 0;
}

std::optional<int> SoundExtension::PlayMusic(Framework::SoundComponent& soundComponent, int32_t musicId,
                                             std::any userData) {
    // Comes before the lookups, so the old music ends even when the new id has no row or asset.
    // The remembered id then stays the earlier one, and EnsureMusic would play that.
    StopMusic(soundComponent);
    const DRSound* row = SoundRow(musicId);
    if (!row) return std::nullopt;
    auto info = AssetTable::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;
    // Copied before `userData` is moved into PlaySound below; EnsureMusic needs it for a replay.
    // Both values are kept only once the row and the asset are known.
    s_lastUserData = userData;
    s_lastMusicId = musicId;

    Framework::PlaySoundParams params;
    params.priority = kMusicPriority;
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.fadeInSeconds = kMusicFadeInSeconds;
    params.spatialBlend = row->SpatialBlend();
    s_MusicSerialId =
        soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(), Constant::AssetPriority::MusicAsset,
                                 params, std::move(userData));
    return s_MusicSerialId;
}

// Leaves the remembered music id and user data alone, so EnsureMusic can start the same piece
// again.
void SoundExtension::StopMusic(Framework::SoundComponent& soundComponent) {
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    s_MusicSerialId.reset();
}

std::optional<int> SoundExtension::PlaySound(Framework::SoundComponent& soundComponent, int32_t soundId) {
    // The clock is read twice on purpose: the wider 1001 ms bound only guards the narrow test.
    if (duringTime != 0 && TimeUtility::GetUnixNow(false) - duringTime < 1001 && soundId == mSoundId &&
        TimeUtility::GetUnixNow(false) - duringTime <= kRepeatWindowMilliseconds)
        return std::nullopt;
    // Noted before the lookups, so a sound that fails to resolve also opens the window. A refused
    // repeat has returned above and does not extend it. Only the latest id is held: playing 5, 6,
    // 5 in quick succession lets all three through, while 5, 5 drops the second.
    mSoundId = soundId;
    duringTime = TimeUtility::GetUnixNow(false);

    const DRSound* row = SoundRow(soundId);
    if (!row) return std::nullopt;
    auto info = AssetTable::AssetInfoByAssetID(row->AssetId());
    if (!info) return std::nullopt;

    Framework::PlaySoundParams params;
    params.loop = row->Loop();
    params.priority = row->Priority();
    params.volumeInSoundGroup = row->Volume();
    params.spatialBlend = row->SpatialBlend();
    params.time = row->Time();
    params.maxDistance = row->MaxDistance();
    params.dopplerLevel = row->DopplerLevel();
    params.pitch = row->Pitch();
    // Unlike PlayMusic, this does not stop the sound before it. Overlapping sounds overwrite each
    // other's serial id, so StopSound reaches only the latest.
    s_SoundSerialId = soundComponent.PlaySound(info->ProjectPath(), row->SoundGroup(),
                                               Constant::AssetPriority::SoundAsset, params);
    return s_SoundSerialId;
}

// The number here is an asset id, while the overload without `loop` takes a sound id. Neither the
// sound table nor the repeat window applies; the volume is 1.0 and nothing is bound.
std::optional<int> SoundExtension::PlaySound(Framework::SoundComponent& soundComponent, int32_t assetId,
                                             bool loop) {
    return PlaySound(soundComponent, assetId, 1.0f, loop, nullptr, {});
}

std::optional<int> SoundExtension::PlaySound(Framework::SoundComponent& soundComponent, int32_t assetId,
                                             float soundVolume, bool loop, Engine::GameObject* bindingEntity,
                                             std::any userData) {
    auto info = AssetTable::AssetInfoByAssetID(assetId);
    if (!info) return std::nullopt;
    Framework::PlaySoundParams params;
    // With no row to read from, these values are fixed or come from the caller; the remaining
    // fields keep the defaults of PlaySoundParams.
    params.priority = 0;
    params.loop = loop;
    params.volumeInSoundGroup = soundVolume;
    params.spatialBlend = 0.0f;
    return soundComponent.PlaySound(info->ProjectPath(), kDirectSoundGroup,
                                    Constant::AssetPriority::SoundAsset, params, bindingEntity,
                                    std::move(userData));
}

void SoundExtension::StopSound(Framework::SoundComponent& soundComponent) {
    if (!s_SoundSerialId) return;
    soundComponent.StopSound(*s_SoundSerialId, FadeVolumeDuration);
    s_SoundSerialId.reset();
    s_lastMusicId = 0;
    s_lastUserData.reset();
}

// An empty or unknown group name counts as muted, in line with GetVolume, which gives 0 for it.
bool SoundExtension::IsMuted(Framework::SoundComponent& soundComponent, const std::string& soundGroupName) {
    if (soundGroupName.empty()) return true;
    auto* group = soundComponent.GetSoundGroup(soundGroupName);
    return group ? group->Mute() : true;
}

void SoundExtension::Mute(Framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                          bool mute, bool isTemp) {
    if (soundGroupName.empty()) return;
    auto* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    // The group has already changed by now; a temporary mute skips only the saving, so the stored
    // setting keeps its former value.
    if (isTemp) return;
    std::string key = GroupKey(Constant::Setting::SoundGroupMuted, soundGroupName);
    SaveSetting([&](Framework::SettingComponent& s) { s.SetBool(key, mute); }, key);
}

// Has the same effect as Mute with `isTemp` set.
void SoundExtension::MuteWithoutSave(Framework::SoundComponent& soundComponent,
                                     const std::string& soundGroupName, bool mute) {
    if (soundGroupName.empty()) return;
    if (auto* group = soundComponent.GetSoundGroup(soundGroupName)) group->SetMute(mute);
}

// A result of 0 does not tell a silent group from one that does not exist.
float SoundExtension::GetVolume(Framework::SoundComponent& soundComponent,
                                const std::string& soundGroupName) {
    if (soundGroupName.empty()) return 0.0f;
    auto* group = soundComponent.GetSoundGroup(soundGroupName);
    return group ? group->Volume() : 0.0f;
}

void SoundExtension::SetVolume(Framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                               float volume) {
    if (soundGroupName.empty()) return;
    auto* group = soundComponent.GetSoundGroup(soundGroupName);
    if (!group) return;
    // Stops NaN and the infinities before they reach the group or the saved settings.
    if (!std::isfinite(volume)) {
        Engine::Log::Error(
            Engine::Str("sound: refused the volume ", volume, " for the group '", soundGroupName, "'"));
        return;
    }
    group->SetVolume(volume);
    std::string key = GroupKey(Constant::Setting::SoundGroupVolume, soundGroupName);
    // Read back from the group, so the setting records the volume the group actually holds, should
    // SetVolume have adjusted the argument.
    float stored = group->Volume();
    SaveSetting([&](Framework::SettingComponent& s) { s.SetFloat(key, stored); }, key);
}

// Restarts without asking whether music is playing: PlayMusic stops the current piece first. An id
// of 0 means none is remembered. The user data is passed by value, so PlayMusic can assign to the
// member meanwhile.
void SoundExtension::EnsureMusic(Framework::SoundComponent& soundComponent) {
    if (s_lastMusicId != 0) PlayMusic(soundComponent, s_lastMusicId, s_lastUserData);
}

}  // namespace DrelkGame
