#pragma once
// Table "Sound". One row per sound or music; the id is the sound id the game plays.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRSound final : public DataRow<DRSound> {
  public:
    int32_t Id() const override { return m_Id; }
    // Asset table id of the audio file.
    int32_t AssetId() const { return m_AssetId; }
    // Sound group that plays it: Music, Sound or UISound.
    const std::string& SoundGroup() const { return m_SoundGroup; }
    // 0 flat up to 1 fully positional.
    float SpatialBlend() const { return m_SpatialBlend; }
    // Start position in the clip, seconds (sounds only).
    float Time() const { return m_Time; }
    // Volume within the group.
    float Volume() const { return m_Volume; }
    // Playing priority (music always plays at 64).
    int32_t Priority() const { return m_Priority; }
    // Distance beyond which attenuation stops (sounds only).
    float MaxDistance() const { return m_MaxDistance; }
    // Doppler strength (sounds only).
    float DopplerLevel() const { return m_DopplerLevel; }
    // Pitch (sounds only).
    float Pitch() const { return m_Pitch; }
    // True: loops.
    bool Loop() const { return m_Loop; }

  private:
    friend class DataRow<DRSound>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_AssetId = 0;
    std::string m_SoundGroup;
    float m_SpatialBlend = 0;
    float m_Time = 0;
    float m_Volume = 0;
    int32_t m_Priority = 0;
    float m_MaxDistance = 0;
    float m_DopplerLevel = 0;
    float m_Pitch = 0;
    bool m_Loop = false;
};

}  // namespace DrelkGame
