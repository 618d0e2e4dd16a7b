/*
 * Ties the column names of an item row to its fields through one visitor, which works on a const
 * or mutable row.
 */
#include "player/tables/DRItem.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRItem::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("Name", self.m_Name);
    v("Type", self.m_Type);
    v("Priority", self.m_Priority);
    v("Group", self.m_Group);
    v("IconM", self.m_IconM);
    v("Style", self.m_Style);
}

// Columns has its body only in this file, so the row base must be instantiated here.
template class DataRow<DRItem>;

}  // namespace DrelkGame
