/*
 * Maps the columns of a shop offer to its fields and groups the two numbered label keys for access
 * by number.
 */
#include "player/tables/DRShop.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRShop::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("Name", self.m_Name);
    v("Title", self.m_Title);
    v("Price", self.m_Price);
    v("OriginPrice", self.m_OriginPrice);
    v("PurchaseId", self.m_PurchaseId);
    v("Ios_PurchaseId", self.m_Ios_PurchaseId);
    v("Type", self.m_Type);
    v("LimitCount", self.m_LimitCount);
    v("Name2", self.m_Name2);
    v("LeftDiscountString", self.m_LeftDiscountString);
    v("Name3", self.m_Name3);
    v("RightDiscountString", self.m_RightDiscountString);
    v("DiscountStringEntrance", self.m_DiscountStringEntrance);
    v("DiscountStringPopup", self.m_DiscountStringPopup);
    v("Reward", self.m_Reward);
    v("FirstGift", self.m_FirstGift);
    v("Crystal", self.m_Crystal);
}

// Numbers start at 2 because the plain Name column, the title key, is not part of the group:
// GetName(3) gives Name3, and no entry has number 1. Run it once the fields are filled.
void DRShop::BuildGroups() {
    m_NameGroup.Set({{2, m_Name2}, {3, m_Name3}});
}

template class DataRow<DRShop>;

}  // namespace DrelkGame
