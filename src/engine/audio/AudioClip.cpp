/*
 * Reads the length and format of WAV and Ogg sounds by walking their chunks or pages, and gives
 * the bytes to SDL_mixer only when a decoded sound or a stream is asked for. Load goes through a
 * path cache to FromBytes, which makes a clip only if ReadAudioInfo accepts the bytes. chunk() and
 * music() then create their mixer object on first use, remember a failure so it is not tried
 * again, and register the clip with AudioSystem until ReleaseChunk.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/audio/AudioHeadroom.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
// Both formats store numbers low byte first; building them byte by byte works at any alignment and
// on any host byte order.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint64_t U64(const uint8_t* p) {
    return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32;
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Walks the chunks that follow the 12-byte RIFF/WAVE header. The walk stops at the data chunk, so
// the format chunk has to come before it.
bool ReadWav(const std::vector<uint8_t>& b, AudioInfo& info, std::string* error) {
    size_t pos = 12;
    int blockAlign = 0;
    int64_t factSamples = -1, dataBytes = -1;
    bool pcm = true;
    while (pos + 8 <= b.size()) {
        const uint8_t* c = &b[pos];
        uint64_t size = U32(c + 4);
        size_t body = pos + 8;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) return Fail(error, "WAV format chunk is cut short");
            uint16_t tag = U16(&b[body]);
            // Integer, float and extensible formats are counted by frame size. Other tags are
            // taken as compressed, where bytes say little about length and the fact chunk's sample
            // count is preferred.
            pcm = tag == 1 || tag == 3 || tag == 0xFFFE;
            info.channels = U16(&b[body + 2]);
            info.frequency = int(U32(&b[body + 4]));
            blockAlign = U16(&b[body + 12]);
        } else if (std::memcmp(c, "fact", 4) == 0 && body + 4 <= b.size()) {
            factSamples = U32(&b[body]);
        } else if (std::memcmp(c, "data", 4) == 0) {
            // A writer that never went back to fill in the size leaves the rest of the file.
            dataBytes = int64_t(std::min<uint64_t>(size, b.size() - body));
            break;
        }
        // Chunks are padded to an even size that the size field leaves out: a 5-byte body starting
        // at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    if (info.frequency <= 0 || info.channels <= 0 || blockAlign <= 0)
        return Fail(error, "WAV has no usable format chunk");
    if (dataBytes < 0) return Fail(error, "WAV has no data chunk");
    info.format = AudioFormat::Wav;
    // 176400 data bytes with a block of 4 (16-bit stereo) are 44100 samples per channel.
    info.samples = (!pcm && factSamples >= 0) ? factSamples : dataBytes / blockAlign;
    return true;
}

// Walks the stream page by page without decoding: the first page gives the format, and the highest
// position on later pages gives the length.
bool ReadOgg(const std::vector<uint8_t>& b, AudioInfo& info, std::string* error) {
    uint32_t serial = 0;
    bool opus = false, haveHeader = false;
    int preSkip = 0;
    int64_t granule = -1;
    size_t pos = 0;
    while (pos + 27 <= b.size()) {
        const uint8_t* p = &b[pos];
        if (std::memcmp(p, "OggS", 4) != 0) return Fail(error, "Ogg page is broken");
        uint64_t g = U64(p + 6);
        uint32_t s = U32(p + 14);
        int segments = p[26];
        if (pos + 27 + size_t(segments) > b.size()) return Fail(error, "Ogg page is cut short");
        size_t bodyLen = 0;
        // The body length is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
        for (int i = 0; i < segments; ++i) bodyLen += p[27 + i];
        size_t body = pos + 27 + size_t(segments);
        if (body + bodyLen > b.size()) return Fail(error, "Ogg page is cut short");
        if (!haveHeader) {
            const uint8_t* h = &b[body];
            // The size checks here and for Opus cover the furthest header byte read below, so a
            // short first page is rejected instead of overrun.
            if (bodyLen >= 16 && h[0] == 1 && std::memcmp(h + 1, "vorbis", 6) == 0) {
                info.channels = h[11];
                info.frequency = int(U32(h + 12));
            } else if (bodyLen >= 19 && std::memcmp(h, "OpusHead", 8) == 0) {
                opus = true;
                info.channels = h[9];
                preSkip = U16(h + 10);
                info.frequency = 48000;  // Opus positions always count 48 kHz samples
            } else {
                return Fail(error, "Ogg stream is neither Vorbis nor Opus");
            }
            // Only the first stream's pages count towards the length; pages with another serial
            // number are stepped over.
            serial = s;
            haveHeader = true;
        } else if (s == serial && g != ~uint64_t(0)) {
            // A position of all ones marks a page on which no packet ends, so it is excluded by
            // the test above.
            granule = std::max<int64_t>(granule, int64_t(g));
        }
        pos = body + bodyLen;
    }
    if (!haveHeader || info.frequency <= 0 || info.channels <= 0)
        return Fail(error, "Ogg has no usable header");
    info.format = AudioFormat::Ogg;
    // Opus positions include the pre-skip samples that a decoder throws away: 480312 with a
    // pre-skip of 312 is 480000 samples, or 10 s. With no position found, granule is still -1 and
    // the length becomes 0.
    info.samples = std::max<int64_t>(0, granule - (opus ? preSkip : 0));
    return true;
}

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}
}  // namespace

bool ReadAudioInfo(const std::vector<uint8_t>& b, AudioInfo& info, std::string* error) {
    info = {};
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return ReadWav(b, info, error);
    if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return ReadOgg(b, info, error);
    return Fail(error, b.empty() ? "no bytes" : "neither WAV nor Ogg");
}

AudioClip::~AudioClip() {
    // The destructor body runs before the members go, so the stream is closed while the bytes it
    // reads still exist.
    ReleaseChunk();
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float lengthSeconds, int frequency,
                                             int channels) {
    auto c = std::make_shared<AudioClip>();
    c->m_Name = name;
    c->m_Info.format = AudioFormat::None;
    c->m_Info.frequency = std::max(1, frequency);
    c->m_Info.channels = std::max(1, channels);
    // Adding 0.5 rounds to the nearest sample; a negative length gives 0. No bytes are set, so
    // chunk() and music() return null for this clip.
    c->m_Info.samples = int64_t(std::max(0.0f, lengthSeconds) * double(c->m_Info.frequency) + 0.5);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::vector<uint8_t> bytes,
                                                std::string* error) {
    AudioInfo info;
    if (!ReadAudioInfo(bytes, info, error)) return nullptr;
    auto c = std::make_shared<AudioClip>();
    c->m_Name = name;
    c->m_Info = info;
    c->m_Bytes = std::move(bytes);
    c->m_Streams = info.length() >= kStreamSeconds;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    // A cached null is returned as well, so a missing file is not searched for or logged again
    // until ClearCache.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string full = TextureLoader::Resolve(path);
    if (full.empty() && !fs::path(path).has_extension())
        for (const char* ext : {".ogg", ".wav"})
            if (full = TextureLoader::Resolve(path + ext); !full.empty()) break;
    std::shared_ptr<AudioClip> clip;
    std::vector<uint8_t> bytes;
    // This text stays when no file is found or it cannot be read; FromBytes replaces it when the
    // bytes are rejected.
    std::string error = "not found";
    if (!full.empty() && ReadFileBytes(full, bytes))
        clip = FromBytes(fs::path(path).stem().string(), std::move(bytes), &error);
    if (!clip) Log::Warning(Str("audio clip '", path, "': ", error, "; it stays silent"));
    cache[path] = clip;
    return clip;
}

void AudioClip::ClearCache() {
    // Only the cache's references go; clips still held elsewhere live on, and a later Load of the
    // same path makes a separate clip.
    Cache().clear();
}

Mix_Chunk* AudioClip::chunk() {
    // A closed device is not recorded as a failure, so a later call can still decode once one is
    // open.
    if (m_Chunk || m_DecodeFailed || m_Bytes.empty() || !AudioSystem::deviceOpen()) return m_Chunk;
    SDL_RWops* rw = SDL_RWFromConstMem(m_Bytes.data(), int(m_Bytes.size()));
    // The 1 makes the mixer close the reader, whether or not the load succeeds.
    m_Chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!m_Chunk) {
        m_DecodeFailed = true;
        Log::Warning(Str("audio clip '", m_Name, "' does not decode: ", Mix_GetError()));
    } else {
        AudioSystem::TrackChunk(this);
    }
    return m_Chunk;
}

_Mix_Music* AudioClip::music() {
    if (m_Music || m_StreamFailed || m_Bytes.empty() || !AudioSystem::deviceOpen()) return m_Music;
    // The stream reads the bytes as it plays; they live as long as the clip.
    SDL_RWops* rw = SDL_RWFromConstMem(m_Bytes.data(), int(m_Bytes.size()));
    m_Music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!m_Music) {
        // This flag is separate from m_DecodeFailed, so chunk() can still decode a clip that would
        // not stream.
        m_StreamFailed = true;
        Log::Warning(
            Str("audio clip '", m_Name, "' does not stream (", Mix_GetError(), "); decoding it whole"));
    } else {
        AudioSystem::TrackChunk(this);
    }
    return m_Music;
}

namespace {
// The samples of a WAV's data chunk when they are 16-bit integers; null otherwise.
const uint8_t* Wav16Data(const std::vector<uint8_t>& b, int& bytes) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0)
        return nullptr;
    bool pcm16 = false;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        const uint64_t size = U32(&b[pos + 4]);
        const size_t body = pos + 8;
        // Needs format tag 1 with 16 bits per sample; an extensible header gives null even if its
        // samples are 16-bit.
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && body + 16 <= b.size())
            pcm16 = U16(&b[body]) == 1 && U16(&b[body + 14]) == 16;
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (!pcm16) return nullptr;
            // Limited to the bytes present and to what an int can hold.
            bytes = int(std::min<uint64_t>({size, b.size() - body, uint64_t(INT32_MAX)}));
            return &b[body];
        }
        pos = body + size + (size & 1);
    }
    return nullptr;
}
}  // namespace

float AudioClip::peak() {
    if (m_Peak >= 0) return m_Peak;
    // Reads m_Chunk directly rather than through chunk(), so asking for the peak never starts a
    // decode. The mixer converts chunks to its output format, which is why the device's format
    // describes these samples.
    if (Mix_Chunk* c = m_Chunk) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&frequency, &format, &channels)) return 1;
        m_Peak =
            AudioHeadroom::Peak(c->abuf, int(c->alen), SDL_AUDIO_BITSIZE(format), SDL_AUDIO_ISFLOAT(format));
        return m_Peak;
    }
    // A peak found in the WAV bytes is stored for good. The fallback of 1 is not, so a clip
    // decoded later is measured then.
    int bytes = 0;
    if (const uint8_t* data = Wav16Data(m_Bytes, bytes))
        return m_Peak = AudioHeadroom::Peak(data, bytes, 16, false);
    return 1;  // not decoded yet, or a stream whose loudest sample is not known
}

void AudioClip::ReleaseChunk() {
    if (!m_Chunk && !m_Music) return;
    AudioSystem::UntrackChunk(this);
    // The mixer objects are freed only while the device counts as open, so a shutdown has to
    // release clips before that changes.
    if (AudioSystem::deviceOpen()) {
        if (m_Chunk) Mix_FreeChunk(m_Chunk);
        if (m_Music) Mix_FreeMusic(m_Music);
    }
    // With the pointers cleared and the bytes kept, chunk() and music() can build both again after
    // the device reopens.
    m_Chunk = nullptr;
    m_Music = nullptr;
}

}  // namespace Engine
