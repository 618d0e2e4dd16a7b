/*
 * Names the columns of an experiment row and gathers its four settings into one numbered group.
 */
#include "player/tables/DRABExp.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRABExp::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("Div", self.m_Div);
    v("ExpGroup", self.m_ExpGroup);
    v("Remark", self.m_Remark);
    v("Desc", self.m_Desc);
    v("OffLineiOS", self.m_OffLineiOS);
    v("OffLineAndroid", self.m_OffLineAndroid);
    v("RealExp", self.m_RealExp);
    v("DivValue1", self.m_DivValue1);
    v("DivValue2", self.m_DivValue2);
    v("DivValue3", self.m_DivValue3);
    v("DivValue4", self.m_DivValue4);
}

// Reads the setting members as they stand, so the columns must be filled first; numbers start at
// 1, so number 3 is DivValue3.
void DRABExp::BuildGroups() {
    m_DivValueGroup.Set({{1, m_DivValue1}, {2, m_DivValue2}, {3, m_DivValue3}, {4, m_DivValue4}});
}

template class DataRow<DRABExp>;

}  // namespace DrelkGame
