#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/SdlInit.h"

namespace Engine {

namespace {
struct State {
    bool open = false;
    int hook = 0;
    std::vector<AudioSource*> sources;
    std::vector<AudioPlayRecord> history;
    std::set<AudioClip*> chunks;
    AudioClip* music = nullptr;  // on the music stream
    // The master volume does not reach the mixer's music stream: it is multiplied in here.
    float musicVolume = 1, masterVolume = 1;
};
State& S() {
    static State s;
    return s;
}
int MixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
void SetMusicVolume(float v) {
    S().musicVolume = v;
    Mix_VolumeMusic(MixVolume(v * S().masterVolume));
}
constexpr size_t kHistoryCap = 4096;  // a long run keeps the latest plays only
}  // namespace

bool AudioSystem::OpenDevice() {
    if (S().open) return true;
    if (!SdlInit::EnsureAudio()) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Str("sound device could not open (", Mix_GetError(), "); sound stays silent"));
        return false;
    }
    Mix_AllocateChannels(32);
    S().open = true;
    SetMasterVolume(AudioListener::volume());
    return true;
}

void AudioSystem::CloseDevice() {
    if (!S().open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    S().music = nullptr;
    auto chunks = S().chunks;
    for (AudioClip* c : chunks) c->ReleaseChunk();
    Mix_CloseAudio();
    Mix_Quit();
    S().open = false;
}

bool AudioSystem::deviceOpen() {
    return S().open;
}

const std::vector<AudioPlayRecord>& AudioSystem::history() {
    return S().history;
}
void AudioSystem::ClearHistory() {
    S().history.clear();
}

void AudioSystem::Register(AudioSource* source) {
    auto& s = S();
    if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end()) s.sources.push_back(source);
    // Hooks outlive Runtime::Reset, so one registration serves the whole process.
    if (!s.hook) s.hook = Runtime::AddHook(FramePhase::PostLate, [] { Tick(); });
}

void AudioSystem::Unregister(AudioSource* source) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void AudioSystem::Record(const AudioPlayRecord& r) {
    auto& h = S().history;
    if (h.size() >= kHistoryCap) h.erase(h.begin(), h.begin() + kHistoryCap / 2);
    h.push_back(r);
}

void AudioSystem::TrackChunk(AudioClip* clip) {
    S().chunks.insert(clip);
}
void AudioSystem::UntrackChunk(AudioClip* clip) {
    S().chunks.erase(clip);
    if (S().music == clip) {
        if (S().open) Mix_HaltMusic();
        S().music = nullptr;
    }
}

const AudioClip* AudioSystem::streamingClip() {
    return S().open && S().music && Mix_PlayingMusic() ? S().music : nullptr;
}

int AudioSystem::PlayChannel(AudioClip& clip, float volume, bool loop) {
    if (!S().open) return -1;
    if (clip.streams() && !streamingClip()) {
        if (Mix_Music* music = clip.music()) {
            if (Mix_PlayMusic(music, loop ? -1 : 0) == 0) {
                S().music = &clip;
                SetMusicVolume(volume);
                return kMusicChannel;
            }
            Log::Warning(Str("audio clip '", clip.name(), "' does not start streaming: ", Mix_GetError()));
        }
    }
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
    return ch;
}

void AudioSystem::StopChannel(int channel, const AudioClip* clip) {
    if (!S().open || channel < 0) return;
    if (channel == kMusicChannel) {
        // The stream may have been handed to another clip since.
        if (S().music == clip) {
            Mix_HaltMusic();
            S().music = nullptr;
        }
        return;
    }
    // The channel may have been handed to another sound since.
    if (clip && Mix_GetChunk(channel) != const_cast<AudioClip*>(clip)->chunk()) return;
    Mix_HaltChannel(channel);
}

void AudioSystem::PauseChannel(int channel, bool paused) {
    if (!S().open || channel < 0) return;
    if (channel == kMusicChannel) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    if (!S().open || channel < 0) return;
    if (channel == kMusicChannel)
        SetMusicVolume(volume);
    else
        Mix_Volume(channel, MixVolume(volume));
}

void AudioSystem::SetMasterVolume(float volume) {
    S().masterVolume = volume;
    if (!S().open) return;
    Mix_MasterVolume(MixVolume(volume));
    SetMusicVolume(S().musicVolume);
}

void AudioSystem::PauseAll(bool paused) {
    if (!S().open) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioSystem::Tick() {
    auto sources = S().sources;  // a start may register or remove sources
    for (AudioSource* s : sources) s->TickInternal();
}

}  // namespace Engine
