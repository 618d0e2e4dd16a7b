#pragma once
// Table "WardrobeBackground". Backgrounds of the wardrobe and the home page.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRWardrobeBackground final : public DataRow<DRWardrobeBackground> {
  public:
    int32_t Id() const override { return m_Id; }
    // Icon, loaded by this path.
    const std::string& BgSprite() const { return m_BgSprite; }
    // Asset path of the picture.
    const std::string& BgPath() const { return m_BgPath; }
    // 1: for female characters.
    int32_t IsFemale() const { return m_IsFemale; }
    // Price currency, as in DRWardrobe.
    int32_t PriceType() const { return m_PriceType; }
    // Price; 0 starts unlocked and selected.
    int32_t Price() const { return m_Price; }

  private:
    friend class DataRow<DRWardrobeBackground>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_BgSprite;
    std::string m_BgPath;
    int32_t m_IsFemale = 0;
    int32_t m_PriceType = 0;
    int32_t m_Price = 0;
};

}  // namespace DrelkGame
