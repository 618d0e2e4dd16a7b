/*
 * Binds the UI form table's columns, in file order, to their fields.
 */
#include "foundations/tables/DRUIForm.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRUIForm::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("AssetName", self.m_AssetName);
    v("UIGroupName", self.m_UIGroupName);
    v("UIResolution", self.m_UIResolution);
    v("AllowMultiInstance", self.m_AllowMultiInstance);
    v("PauseCoveredUIForm", self.m_PauseCoveredUIForm);
    v("Mutex", self.m_Mutex);
}

// Emits the row operations here; sources that include just the header see only their declarations.
template class DataRow<DRUIForm>;

}  // namespace DrelkGame
