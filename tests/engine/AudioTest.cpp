/*
 * Tests audio in three layers: reading lengths from WAV and Ogg headers, playback state on the
 * game clock with no device, and that same state with the SDL mixer open. Small byte builders
 * produce the sound data that goes to the header reader, to clips made from memory and to files on
 * disk. Playing a source leaves an entry in the static AudioSystem history, which the tests read
 * back, so the fixture clears history and clip cache before each test. The mixer fixture opens its
 * device after the base set-up and closes it before the base tear-down.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/SdlInit.h"
#include "support/EngineTest.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Lowest byte first, as both RIFF and Ogg store their numbers: 0x01020304 becomes 04 03 02 01.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8));
}
// The terminating zero is left out, since chunk tags and magic words have a fixed length.
void PutText(std::vector<uint8_t>& b, const char* s) {
    b.insert(b.end(), s, s + std::strlen(s));
}

// Builds a silent 16-bit PCM file. Wav(22050, 2, 11025) has 11025 * 2 * 2 = 44100 data bytes at
// 88200 bytes a second, which is half a second.
std::vector<uint8_t> Wav(int rate, int channels, int frames) {
    std::vector<uint8_t> b;
    uint32_t data = uint32_t(frames * channels * 2);
    PutText(b, "RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36, plus the samples.
    Put32(b, 36 + data);
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    // Format 1 is plain PCM. The field lies at byte 20 of the file, which the streaming test
    // overwrites to make the encoding unknown.
    Put16(b, 1);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * channels * 2));
    Put16(b, uint16_t(channels * 2));
    Put16(b, 16);
    PutText(b, "data");
    Put32(b, data);
    b.resize(b.size() + data, 0);
    return b;
}

// One Ogg page holding `packet` (CRC left zero: only the layout is read).
void OggPage(std::vector<uint8_t>& b, uint64_t granule, const std::vector<uint8_t>& packet,
             uint32_t serial = 7) {
    PutText(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    // The 64-bit granule position goes out as two halves, the low one first.
    Put32(b, uint32_t(granule));
    Put32(b, uint32_t(granule >> 32));
    Put32(b, serial);
    Put32(b, 0);
    Put32(b, 0);
    // One segment with a one-byte length, so a packet must stay under 255 bytes: a length of 255
    // would mean that it continues in another segment. With this the page header is 28 bytes long.
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

// Lays out an id page, a middle page, a page of a foreign stream and the last page. The length
// must come from the last granule of the stream itself: 55125 at 44100 Hz is 1.25 seconds. Taking
// the last large number seen without checking the serial would give a far longer sound.
std::vector<uint8_t> Ogg(bool opus, int rate, uint64_t lastGranule) {
    std::vector<uint8_t> head;
    if (opus) {
        PutText(head, "OpusHead");
        head.push_back(1);
        head.push_back(2);
        // The Opus pre-skip, samples that are decoded but not heard. It comes off the final
        // granule, which is why the test passes 48000 + 312 to get exactly one second.
        Put16(head, 312);
        Put32(head, uint32_t(rate));
        Put16(head, 0);
        head.push_back(0);
    } else {
        head.push_back(1);
        PutText(head, "vorbis");
        Put32(head, 0);
        head.push_back(2);
        Put32(head, uint32_t(rate));
        // The fields the tests do not look at are left zero, up to the 30 bytes of a Vorbis id
        // header.
        head.resize(30, 0);
    }
    std::vector<uint8_t> b;
    OggPage(b, 0, head);
    OggPage(b, lastGranule / 2, std::vector<uint8_t>(20, 0x55));
    OggPage(b, 99999999, std::vector<uint8_t>(8, 0x55), /*serial=*/8);  // another stream is ignored
    OggPage(b, lastGranule, std::vector<uint8_t>(20, 0x55));
    return b;
}

TEST(AudioInfoTest, LengthsFromWavAndOggHeaders) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        double length;
        int channels;
    };
    auto truncated = Wav(22050, 1, 100);
    // Thirty bytes end inside the fmt chunk, before any data chunk.
    truncated.resize(30);
    auto badOgg = Ogg(false, 44100, 1000);
    // The packet starts at byte 28 with the type byte, then "vorbis", so byte 30 is the "o".
    badOgg[30] = 'X';  // the id header no longer says "vorbis"
    const Case cases[] = {
        {"wav stereo", Wav(22050, 2, 11025), true, 0.5, 2},
        {"ogg vorbis", Ogg(false, 44100, 55125), true, 1.25, 2},
        {"ogg opus", Ogg(true, 48000, 48000 + 312), true, 1.0, 2},
        {"wav cut short", truncated, false, 0, 0},
        {"not a vorbis stream", badOgg, false, 0, 0},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false, 0, 0},
        {"empty", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioInfo info;
        std::string error;
        EXPECT_EQ(ReadAudioInfo(c.bytes, info, &error), c.ok);
        if (c.ok) {
            EXPECT_NEAR(info.length(), c.length, 1e-9);
            EXPECT_EQ(info.channels, c.channels);
        } else {
            // A refusal must also say why, not just return false.
            EXPECT_FALSE(error.empty());
        }
    }
}

// Plays a one-second clip that is made from a name and a length, with no sound bytes, so these
// tests depend on the game clock alone.
class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::ClearHistory();
        AudioClip::ClearCache();
        host = GameObject::Create("Speaker");
        source = host->AddComponent<AudioSource>();
        clip = AudioClip::Create("chime", 1.0f);
        source->SetClip(clip);
    }
    void TearDown() override {
        AudioClip::ClearCache();
        EngineTest::TearDown();
    }
    void Seconds(double s) { Runtime::RunSeconds(s); }
    GameObject* host = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioTest, PlayEndsAfterTheClipOnTheGameClock) {
    // Guards the premise of the test: with a device open, something other than the game clock
    // might be at work.
    ASSERT_FALSE(AudioSystem::deviceOpen());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 0.03);
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the clip.
    Seconds(0.6);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(AudioSystem::history().size(), 1u);
    EXPECT_EQ(AudioSystem::history()[0].clip, "chime");
    EXPECT_EQ(AudioSystem::history()[0].source, "Speaker");

    // Twice the pitch, half the time; looping never ends.
    source->SetPitch(2.0f);
    source->Play();
    // At double pitch the one-second clip is over after 0.5 seconds.
    Seconds(0.55);
    EXPECT_FALSE(source->isPlaying());
    source->SetPitch(1.0f);
    source->SetLoop(true);
    source->Play();
    // Two full rounds and 0.3 of the third, which is the place checked below.
    Seconds(2.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 0.03);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePlace) {
    source->Play();
    Seconds(0.4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    float at = source->time();
    Seconds(5);
    // Compared exactly: five seconds of pause may not move the place by even one frame.
    EXPECT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.4 before the pause and 0.5 after it make 0.9, still inside the clip; the next 0.2 go past
    // the end. Time spent paused does not count.
    Seconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::history().size(), 1u);  // resuming is not a new start
}

TEST_F(AudioTest, PlayDelayedStartsWhenItsTimeComes) {
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());  // scheduled counts as playing
    EXPECT_EQ(source->time(), 0.0f);
    Seconds(0.3);
    // At 0.3 the start is still to come, and history records starts, not requests.
    EXPECT_TRUE(AudioSystem::history().empty());
    Seconds(0.3);
    ASSERT_EQ(AudioSystem::history().size(), 1u);
    EXPECT_NEAR(AudioSystem::history()[0].time, 0.5, 1e-9);  // recorded at the scheduled time
    // The clip runs from 0.5 to 1.5. This step reaches 1.45, and the next one 1.65.
    Seconds(0.85);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayAlongsideAndAreRecorded) {
    // The source's own clip is not started here, so isPlaying reports the one-shot alone and turns
    // false once its 0.2 seconds are over.
    source->PlayOneShot(AudioClip::Create("pop", 0.2f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(AudioSystem::history().size(), 1u);
    EXPECT_TRUE(AudioSystem::history()[0].oneShot);
    EXPECT_FLOAT_EQ(AudioSystem::history()[0].volume, 0.5f);
    host->SetActive(false);  // disabling stops everything
    host->SetActive(true);   // and playOnAwake starts the clip again
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ClipsLoadFromTheDataFolder) {
    // The process id in the name keeps test runs side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("drelk-audio-" + std::to_string(getpid()));
    fs::create_directories(dir / "sound");
    auto wav = Wav(8000, 1, 2000);
    std::ofstream(dir / "sound" / "tap.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), long(wav.size()));
    std::ofstream(dir / "sound" / "bad.ogg") << "not audio";
    // The data path is shared by the whole process, so it is put back at the end.
    std::string previous = Application::dataPath();
    Application::SetDataPath(dir.string());
    rendertest::LogCatcher log;

    // Asked for without an extension: the loader finds tap.wav by itself and names the clip after
    // the bare file name. 2000 frames at 8000 Hz are 0.25 seconds.
    auto tap = AudioClip::Load("sound/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name(), "tap");
    EXPECT_FLOAT_EQ(tap->length(), 0.25f);
    EXPECT_EQ(AudioClip::Load("sound/bad.ogg"), nullptr);
    // Loaded twice on purpose: both calls return null, but the log count below allows one message
    // for the file.
    EXPECT_EQ(AudioClip::Load("sound/bad.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load("sound/none"), nullptr);
    EXPECT_EQ(log.Count("sound/bad.ogg"), 1);
    EXPECT_EQ(log.Count("sound/none"), 1);

    Application::SetDataPath(previous);
    fs::remove_all(dir);
}

// SDL's silent "dummy" device runs the real mixer path without a sound card.
class MixerTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The driver must be named before SDL audio starts, so SDL is shut down here and
        // OpenDevice starts it again with the new setting.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlInit::Shutdown();
        if (!AudioSystem::OpenDevice()) GTEST_SKIP() << "no dummy audio driver";
    }
    void TearDown() override {
        // Runs after a skipped set-up too, so it must also work when no device was opened. The
        // device closes before the base fixture clears the clip cache, while the clips are still
        // there.
        AudioSystem::CloseDevice();
        SdlInit::Shutdown();
        unsetenv("SDL_AUDIODRIVER");
        AudioTest::TearDown();
    }
};

TEST_F(MixerTest, MixerPlaysAlongWithTheSameState) {
    // 5512 frames at 22050 Hz are a quarter of a second, so the 0.3 seconds below outlast it.
    auto tap = AudioClip::FromBytes("tap", Wav(22050, 1, 5512));
    ASSERT_TRUE(tap);
    source->SetClip(tap);
    source->Play();
    EXPECT_NE(tap->chunk(), nullptr);  // decoded for the mixer on first play
    source->PlayOneShot(tap);
    source->SetVolume(0.3f);
    source->Pause();
    source->UnPause();
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    // Play and PlayOneShot account for the two entries; pausing and resuming add none.
    EXPECT_EQ(AudioSystem::history().size(), 2u);
    AudioSystem::CloseDevice();
    EXPECT_FALSE(AudioSystem::deviceOpen());
}

TEST_F(MixerTest, LongClipsStreamInsteadOfDecodingWhole) {
    // The six-second clips stream and the quarter-second one does not, so the limit lies somewhere
    // between.
    auto theme = AudioClip::FromBytes("theme", Wav(22050, 2, 22050 * 6));
    auto second = AudioClip::FromBytes("second", Wav(22050, 1, 22050 * 6));
    auto tap = AudioClip::FromBytes("tap", Wav(22050, 1, 5512));
    ASSERT_TRUE(theme && second && tap);
    EXPECT_TRUE(theme->streams());
    EXPECT_FALSE(tap->streams());

    source->SetClip(theme);
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(AudioSystem::streamingClip(), theme.get());
    EXPECT_FALSE(theme->decoded());
    source->Pause();
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);  // the mixer leaves its music stream out of the master volume
    // Passing -1 reads the volume without changing it. The source's 0.5 times the listener's 0.5
    // leaves a quarter of the maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    // The listener volume is static and would carry over into later tests.
    AudioListener::SetVolume(1.0f);
    source->UnPause();
    EXPECT_EQ(AudioSystem::streamingClip(), theme.get());

    // While the stream is taken a second long clip is decoded whole and still plays.
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    other->SetClip(second);
    other->Play();
    EXPECT_TRUE(second->decoded());
    EXPECT_EQ(AudioSystem::streamingClip(), theme.get());
    other->Stop();  // stopping the other sound leaves the stream alone
    EXPECT_EQ(AudioSystem::streamingClip(), theme.get());

    source->Stop();
    EXPECT_EQ(AudioSystem::streamingClip(), nullptr);
    other->SetClip(theme);
    // This source does not loop, so the six-second theme ends within the 6.5 seconds that follow.
    other->Play();  // the stream is free again
    EXPECT_EQ(AudioSystem::streamingClip(), theme.get());
    EXPECT_FALSE(theme->decoded());
    // The frame clock ends a sound that does not loop, and with it the stream.
    Seconds(6.5);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(AudioSystem::streamingClip(), nullptr);

    // Bytes that do not stream are decoded whole (and here fail too): a log line, no sound.
    auto broken = Wav(22050, 1, 22050 * 6);
    // Byte 20 is the format field of the fmt chunk. The rest of the header is intact, so FromBytes
    // still yields a clip with a length, and the failure appears only when it is played.
    broken[20] = 9;  // an unknown sample encoding
    auto bad = AudioClip::FromBytes("bad", broken);
    ASSERT_TRUE(bad);
    source->SetClip(bad);
    source->Play();
    EXPECT_EQ(AudioSystem::streamingClip(), nullptr);
    EXPECT_TRUE(source->isPlaying());  // the state runs on the game clock all the same
}

}  // namespace
