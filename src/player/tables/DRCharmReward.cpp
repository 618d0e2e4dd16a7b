/*
 * Ties the columns of a charm level row to their members.
 */
#include "player/tables/DRCharmReward.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCharmReward::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("Charm", self.m_Charm);
    v("Type", self.m_Type);
    v("Level", self.m_Level);
    v("Coin", self.m_Coin);
    v("Diamond", self.m_Diamond);
    v("SpriteName", self.m_SpriteName);
    // The one list column: the visitor must also accept a vector of int32_t.
    v("Skin", self.m_Skin);
}

template class DataRow<DRCharmReward>;

}  // namespace DrelkGame
