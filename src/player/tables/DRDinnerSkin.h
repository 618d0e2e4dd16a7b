#pragma once
// Table "DinnerSkin". The collection skins of the book-dinner task.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRDinnerSkin final : public DataRow<DRDinnerSkin> {
  public:
    int32_t Id() const override { return m_Id; }
    // Chapter of the skin (not read).
    int32_t ChapterID() const { return m_ChapterID; }
    // Skin put on when the cell is chosen; a step-5 cell holds two, ","-separated.
    const std::string& SkinPath() const { return m_SkinPath; }
    // Title of the collection cell.
    const std::string& Title() const { return m_Title; }
    // Icon under BookDInner/.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Restaurant kind the cell belongs to.
    int32_t RestaurantType() const { return m_RestaurantType; }
    // Step of the task (1 to 5) whose collection lists the cell.
    int32_t DinnerProcessType() const { return m_DinnerProcessType; }

  private:
    friend class DataRow<DRDinnerSkin>;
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
