#pragma once
// The sound device and the bookkeeping shared by all audio sources: what played (for tests and the
// driver), delayed starts and ends on the frame clock, and the mixer channels when a device is open.
// Headless runs never open the device: sources keep their state and the record all the same.
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;

struct AudioPlayRecord {
    std::string clip;    // clip name
    std::string source;  // the source's object name
    double time = 0;     // unscaled game time the sound started
    float volume = 1, pitch = 1;
    bool loop = false, oneShot = false, muted = false;
};

class AudioSystem {
  public:
    // Opens SDL_mixer on the default device; false (silent, state still kept) when there is none.
    static bool OpenDevice();
    static void CloseDevice();
    static bool deviceOpen();

    static const std::vector<AudioPlayRecord>& history();
    static void ClearHistory();

    // Internal to the audio parts.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Record(const AudioPlayRecord& r);
    static void TrackChunk(AudioClip* clip);
    static void UntrackChunk(AudioClip* clip);
    // Mixer channel helpers; all do nothing without a device. PlayChannel returns -1 then. A clip
    // that streams plays on the mixer's one music stream when that is free (kMusicChannel); while
    // another clip holds it, the clip is decoded whole and plays on a channel like any other.
    static constexpr int kMusicChannel = 1 << 20;
    static int PlayChannel(AudioClip& clip, float volume, bool loop);
    // The clip on the music stream, or null.
    static const AudioClip* streamingClip();
    static void StopChannel(int channel, const AudioClip* clip);
    static void PauseChannel(int channel, bool paused);
    static void SetChannelVolume(int channel, float volume);
    static void SetMasterVolume(float volume);
    static void PauseAll(bool paused);
    // Starts due delayed sources and retires finished ones (a frame hook runs it).
    static void Tick();
};

}  // namespace Engine
