#pragma once
// Keeps the mixer's sum below full scale: each playing sound may reach its loudest sample at the
// same moment, so the music's share and the sounds' shares (peak x volume) must add up to less
// than the limit. When they would not, the sounds give way (all by one factor), then the music.
#include <vector>

namespace Engine {

struct AudioHeadroom {
    static constexpr float kLimit = 0.94f;  // a little room for resampling and rounding
    // The factor for the sounds' volumes (1 when all fits) and, through `music`, the music's
    // share after it gave way. `shares` are peak x volume of each playing sound.
    static float SoundFactor(float& music, const std::vector<float>& shares, float limit = kLimit);
    // The loudest sample of 16-bit or 32-bit float PCM, 0 to 1; 1 for any other format.
    static float Peak(const void* samples, int bytes, int bitsPerSample, bool isFloat);
};

}  // namespace Engine
