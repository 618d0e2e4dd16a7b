#pragma once
// The columns the collection skin tables share (the book-dinner task's and the pumpkin task's):
// one row a collection cell of a task step. Each table is its own row class on this template.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

template <class Derived>
class CollectionSkinRow : public DataRow<Derived> {
  public:
    int32_t Id() const override { return m_Id; }
    // Chapter of the skin (not read).
    int32_t ChapterID() const { return m_ChapterID; }
    // Skin put on when the cell is chosen; a dinner step-5 cell holds two, ","-separated.
    const std::string& SkinPath() const { return m_SkinPath; }
    // Title of the collection cell.
    const std::string& Title() const { return m_Title; }
    // Icon of the collection cell (the dinner's under BookDInner/).
    const std::string& SpriteName() const { return m_SpriteName; }
    // Kind (the dinner's restaurant) the cell belongs to.
    int32_t RestaurantType() const { return m_RestaurantType; }
    // Step of the task (the dinner's 1 to 5) whose collection lists the cell.
    int32_t DinnerProcessType() const { return m_DinnerProcessType; }

  private:
    friend class DataRow<Derived>;
    template <class Self, class V>
    static void Columns(Self& self, V& v) {
        v("Id", self.m_Id);
        v("ChapterID", self.m_ChapterID);
        v("SkinPath", self.m_SkinPath);
        v("Title", self.m_Title);
        v("SpriteName", self.m_SpriteName);
        v("RestaurantType", self.m_RestaurantType);
        v("DinnerProcessType", self.m_DinnerProcessType);
    }

    int32_t m_Id = 0;
    int32_t m_ChapterID = 0;
    std::string m_SkinPath;
    std::string m_Title;
    std::string m_SpriteName;
    int32_t m_RestaurantType = 0;
    int32_t m_DinnerProcessType = 0;
};

}  // namespace DrelkGame
