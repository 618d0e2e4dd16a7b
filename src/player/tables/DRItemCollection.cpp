/*
 * Names the three columns of a reward picture row and hands their fields to the visitor.
 */
#include "player/tables/DRItemCollection.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRItemCollection::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("Type", self.m_Type);
    v("Icon", self.m_Icon);
}

// Needs the body of Columns above, which other files cannot see.
template class DataRow<DRItemCollection>;

}  // namespace DrelkGame
