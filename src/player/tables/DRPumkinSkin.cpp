#include "player/tables/DRPumkinSkin.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRPumkinSkin::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("ChapterID", self.m_ChapterID);
    v("SkinPath", self.m_SkinPath);
    v("Title", self.m_Title);
    v("SpriteName", self.m_SpriteName);
    v("RestaurantType", self.m_RestaurantType);
    v("DinnerProcessType", self.m_DinnerProcessType);
}

template class DataRow<DRPumkinSkin>;

}  // namespace DrelkGame
