#pragma once
// A sound: its name, length and format, read from WAV or Ogg (Vorbis or Opus) bytes. The bytes
// are decoded for the mixer only when a sound device is open and the clip is first played, so
// headless runs know every clip's length without ever decoding audio. Long clips (music) are never
// decoded whole: the mixer streams them from their bytes, a little at a time as they play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

enum class AudioFormat { None, Wav, Ogg };

struct AudioInfo {
    AudioFormat format = AudioFormat::None;
    int frequency = 0, channels = 0;
    int64_t samples = 0;  // per channel
    double length() const { return frequency > 0 ? double(samples) / frequency : 0.0; }
};

// Reads the header of WAV or Ogg bytes; false with `error` set when they are neither or are cut short.
bool ReadAudioInfo(const std::vector<uint8_t>& bytes, AudioInfo& info, std::string* error = nullptr);

class AudioClip {
  public:
    ~AudioClip();
    // A silent clip of a given length (generated sounds, tests).
    static std::shared_ptr<AudioClip> Create(const std::string& name, float lengthSeconds,
                                             int frequency = 44100, int channels = 1);
    // Null (with `error`) when the bytes are not WAV or Ogg.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::vector<uint8_t> bytes,
                                                std::string* error = nullptr);
    // By path under the data folder (".ogg" then ".wav" tried when there is no extension). Cached;
    // null with one log line per path when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static void ClearCache();

    const std::string& name() const { return m_Name; }
    float length() const { return float(m_Info.length()); }
    int64_t samples() const { return m_Info.samples; }
    int frequency() const { return m_Info.frequency; }
    int channels() const { return m_Info.channels; }
    AudioFormat format() const { return m_Info.format; }

    // Clips at least this long stream by default.
    static constexpr double kStreamSeconds = 5.0;
    bool streams() const { return m_Streams; }
    void SetStreams(bool on) { m_Streams = on; }

    // The mixer's decoded sound; null when no device is open or the bytes do not decode.
    Mix_Chunk* chunk();
    bool decoded() const { return m_Chunk != nullptr; }
    // The mixer's stream over the bytes (decoding as it plays); null as for chunk().
    _Mix_Music* music();
    // Frees the decoded sound and the stream (the device is closing).
    void ReleaseChunk();
    // The loudest sample as the mixer plays it, 0 to 1: of the decoded sound, or of a streamed
    // clip's 16-bit WAV data; 1 when it cannot be told (a stream of another format).
    float peak();

  private:
    std::string m_Name;
    AudioInfo m_Info;
    std::vector<uint8_t> m_Bytes;
    Mix_Chunk* m_Chunk = nullptr;
    _Mix_Music* m_Music = nullptr;
    bool m_DecodeFailed = false, m_StreamFailed = false;
    bool m_Streams = false;
    float m_Peak = -1;  // not measured yet
};

}  // namespace Engine
