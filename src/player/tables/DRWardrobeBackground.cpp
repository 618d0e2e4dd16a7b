/*
 * Pairs the six column names of a wardrobe background with its fields and instantiates the row
 * base on that list.
 */
#include "player/tables/DRWardrobeBackground.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRWardrobeBackground::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("BgSprite", self.m_BgSprite);
    v("BgPath", self.m_BgPath);
    v("IsFemale", self.m_IsFemale);
    v("PriceType", self.m_PriceType);
    v("Price", self.m_Price);
}

template class DataRow<DRWardrobeBackground>;

}  // namespace DrelkGame
