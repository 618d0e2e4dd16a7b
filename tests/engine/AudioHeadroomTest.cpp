// The mixer's headroom: whatever plays at once, the shares given to the mixer add up to less than
// full scale; sounds give way before the music, and a sound alone keeps its volume.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioHeadroom.h"

using Engine::AudioHeadroom;

TEST(AudioHeadroom, TheSoundsGiveWaySoThatTheSumStaysUnderTheLimit) {
    struct Case {
        const char* name;
        float music;
        std::vector<float> shares;
        float factor, musicAfter;
    } cases[] = {
        {"a sound over the music fits", 0.35f, {0.45f}, 1, 0.35f},
        {"nothing plays", 0, {}, 1, 0},
        {"three sounds over the music", 0.34f, {0.2f, 0.2f, 0.2f}, 1, 0.34f},
        {"four sounds over the music", 0.34f, {0.2f, 0.2f, 0.2f, 0.2f}, 0.75f, 0.34f},
        {"music at full scale leaves the sounds nothing", 1, {0.5f}, 0, 0.94f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because SoundFactor takes the music share by reference and lowers it when it
        // exceeds the limit on its own.
        float music = c.music;
        const float k = AudioHeadroom::SoundFactor(music, c.shares);
        EXPECT_NEAR(k, c.factor, 1e-4);
        EXPECT_NEAR(music, c.musicAfter, 1e-4);
        float sum = music;
        for (float s : c.shares) sum += s * k;
        EXPECT_LE(sum, AudioHeadroom::kLimit + 1e-4);
    }
}

TEST(AudioHeadroom, ThePeakOfIntegerAndFloatSamples) {
    const int16_t pcm[] = {0, 1200, -16384, 300};
    // The size is in bytes, not samples.
    EXPECT_NEAR(AudioHeadroom::Peak(pcm, sizeof pcm, 16, false), 16384 / 32767.0f, 1e-5);
    // -32768 has no positive counterpart in 16 bits and would give slightly more than 1 over
    // 32767, so the result must be capped.
    const int16_t loudest[] = {-32768, 5};
    EXPECT_FLOAT_EQ(AudioHeadroom::Peak(loudest, sizeof loudest, 16, false), 1);
    const float f[] = {0.25f, -0.5f, 0.1f};
    EXPECT_FLOAT_EQ(AudioHeadroom::Peak(f, sizeof f, 32, true), 0.5f);
    // Full scale is the cautious answer: an unknown sound is taken as loud, not as silent.
    EXPECT_FLOAT_EQ(AudioHeadroom::Peak(pcm, sizeof pcm, 8, false), 1) << "a format it cannot read";
    EXPECT_FLOAT_EQ(AudioHeadroom::Peak(nullptr, 0, 16, false), 0);
}
