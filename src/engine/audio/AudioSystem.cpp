#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeadroom.h"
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
    float musicPeak = 1;
    // What each channel was asked for, with its sound's peak, and the mixer volume it was given.
    struct Channel {
        float volume = 1, peak = 1;
        int given = -1;
    };
    std::map<int, Channel> channels;
    int givenMusic = -1;
};
State& S() {
    static State s;
    return s;
}
int MixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
// Everything playing may peak at once: the volumes given to the mixer keep that sum under full
// scale (AudioHeadroom), the sounds giving way first. Run on every start and volume change and
// every frame, so that the sounds come back up as others end.
void Rebalance() {
    State& s = S();
    const bool music = s.music && Mix_PlayingMusic();
    float musicShare = music ? s.musicPeak * std::clamp(s.musicVolume * s.masterVolume, 0.0f, 1.0f) : 0;
    const float wanted = musicShare;
    std::vector<float> shares;
    for (auto it = s.channels.begin(); it != s.channels.end();) {
        if (!Mix_Playing(it->first)) {
            it = s.channels.erase(it);
            continue;
        }
        shares.push_back(it->second.peak * std::clamp(it->second.volume * s.masterVolume, 0.0f, 1.0f));
        ++it;
    }
    const float k = AudioHeadroom::SoundFactor(musicShare, shares);
    for (auto& [channel, c] : s.channels) {
        const float v = std::clamp(c.volume, 0.0f, 1.0f) * k;
        // Rounded down when giving way, so that the sum stays under the limit.
        const int given = k < 1 ? int(v * MIX_MAX_VOLUME) : MixVolume(v);
        if (given != c.given) Mix_Volume(channel, c.given = given);
    }
    float musicVolume = std::clamp(s.musicVolume * s.masterVolume, 0.0f, 1.0f);
    if (music && wanted > musicShare && wanted > 0) musicVolume *= musicShare / wanted;
    const int givenMusic =
        music && wanted > musicShare ? int(musicVolume * MIX_MAX_VOLUME) : MixVolume(musicVolume);
    if (givenMusic != s.givenMusic) Mix_VolumeMusic(s.givenMusic = givenMusic);
}
void SetMusicVolume(float v) {
    S().musicVolume = v;
    Rebalance();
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
    S().channels.clear();
    S().givenMusic = -1;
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
                S().musicPeak = clip.peak();
                SetMusicVolume(volume);
                return kMusicChannel;
            }
            Log::Warning(Str("audio clip '", clip.name(), "' does not start streaming: ", Mix_GetError()));
        }
    }
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return -1;
    // A free channel, silenced before it starts so that the mixer never plays it too loud; the
    // balance below then gives it its volume.
    int free = -1;
    for (int c = 0, n = Mix_AllocateChannels(-1); c < n && free < 0; ++c)
        if (!Mix_Playing(c)) free = c;
    if (free < 0) return -1;
    Mix_Volume(free, 0);
    const int ch = Mix_PlayChannel(free, chunk, loop ? -1 : 0);
    if (ch >= 0) {
        S().channels[ch] = {volume, clip.peak(), 0};
        Rebalance();
    }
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
    if (channel == kMusicChannel) return SetMusicVolume(volume);
    auto it = S().channels.find(channel);
    if (it == S().channels.end()) return;
    it->second.volume = volume;
    Rebalance();
}

void AudioSystem::SetMasterVolume(float volume) {
    S().masterVolume = volume;
    if (!S().open) return;
    Mix_MasterVolume(MixVolume(volume));
    Rebalance();
}

void AudioSystem::PauseAll(bool paused) {
    if (!S().open) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioSystem::Tick() {
    auto sources = S().sources;  // a start may register or remove sources
    for (AudioSource* s : sources) s->TickInternal();
    if (S().open) Rebalance();
}

}  // namespace Engine
