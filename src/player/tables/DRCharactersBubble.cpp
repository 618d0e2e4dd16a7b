/*
 * Names the columns of a bubble row and groups its texts and weights by number.
 */
#include "player/tables/DRCharactersBubble.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCharactersBubble::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("BubbleString1", self.m_BubbleString1);
    v("BubbleString2", self.m_BubbleString2);
    v("BubbleString3", self.m_BubbleString3);
    v("Sprite", self.m_Sprite);
    v("BubbleRate1", self.m_BubbleRate1);
    v("BubbleRate2", self.m_BubbleRate2);
    v("BubbleRate3", self.m_BubbleRate3);
}

// Both groups use the same numbers in the same order, so text 2 goes with weight 2; the columns
// must be filled before this runs.
void DRCharactersBubble::BuildGroups() {
    m_BubbleStringGroup.Set({{1, m_BubbleString1}, {2, m_BubbleString2}, {3, m_BubbleString3}});
    m_BubbleRateGroup.Set({{1, m_BubbleRate1}, {2, m_BubbleRate2}, {3, m_BubbleRate3}});
}

template class DataRow<DRCharactersBubble>;

}  // namespace DrelkGame
