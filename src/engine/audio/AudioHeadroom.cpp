/*
 * Measures how loud raw samples get and works out how far sounds must be turned down to fit beside
 * the music under a limit.
 */
#include "engine/audio/AudioHeadroom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine {

float AudioHeadroom::SoundFactor(float& music, const std::vector<float>& shares, float limit) {
    music = std::clamp(music, 0.0f, limit);
    float sum = 0;
    for (float s : shares) sum += std::max(s, 0.0f);
    // With music 0.5, shares 0.4 and 0.4 and limit 0.94, the sounds get 0.44 / 0.8 = 0.55.
    if (sum <= 0 || music + sum <= limit) return 1;
    return std::max(limit - music, 0.0f) / sum;
}

float AudioHeadroom::Peak(const void* samples, int bytes, int bitsPerSample, bool isFloat) {
    if (!samples || bytes <= 0) return 0;
    const auto* p = static_cast<const uint8_t*>(samples);
    if (bitsPerSample == 16 && !isFloat) {
        int peak = 0;
        for (int i = 0; i + 1 < bytes; i += 2) {
            int16_t v;
            std::memcpy(&v, p + i, 2);
            // Widened to int first, as -32768 has no positive 16-bit value; its 32768 / 32767 is
            // then capped at 1.
            peak = std::max(peak, std::abs(int(v)));
        }
        return std::min(peak / 32767.0f, 1.0f);
    }
    if (bitsPerSample == 32 && isFloat) {
        float peak = 0;
        for (int i = 0; i + 3 < bytes; i += 4) {
            float v;
            std::memcpy(&v, p + i, 4);
            // Infinite or NaN samples are left out of the peak.
            if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
        }
        return std::min(peak, 1.0f);
    }
    return 1;
}

}  // namespace Engine
