#pragma once
// Table "PumkinSkin". The collection skins of the pumpkin task; nothing reads them.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRPumkinSkin final : public DataRow<DRPumkinSkin> {  // design name
  public:
    int32_t Id() const override { return m_Id; }
    // Chapter of the skin.
    int32_t ChapterID() const { return m_ChapterID; }
    // Skin put on when the cell is chosen.
    const std::string& SkinPath() const { return m_SkinPath; }
    // Title of the collection cell.
    const std::string& Title() const { return m_Title; }
    // Icon of the collection cell.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Kind the cell belongs to.
    int32_t RestaurantType() const { return m_RestaurantType; }
    // Step whose collection lists the cell.
    int32_t DinnerProcessType() const { return m_DinnerProcessType; }

  private:
    friend class DataRow<DRPumkinSkin>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_ChapterID = 0;
    std::string m_SkinPath;
    std::string m_Title;
    std::string m_SpriteName;
    int32_t m_RestaurantType = 0;
    int32_t m_DinnerProcessType = 0;
};

}  // namespace DrelkGame
