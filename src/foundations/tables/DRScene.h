#pragma once
// Table "Scene". One row per scene a scene change can enter; the id is the scene id.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRScene final : public DataRow<DRScene> {
  public:
    int32_t Id() const override { return m_Id; }
    // Scene asset name; the scene path is formed from it.
    const std::string& AssetName() const { return m_AssetName; }
    // DRSound id of the scene's music; 0 or less for none.
    int32_t BackgroundMusicId() const { return m_BackgroundMusicId; }

  private:
    friend class DataRow<DRScene>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_AssetName;
    int32_t m_BackgroundMusicId = 0;
};

}  // namespace DrelkGame
