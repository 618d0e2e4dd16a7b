/*
 * Binds the scene table's three columns, in file order, to the fields that hold them.
 */
#include "foundations/tables/DRScene.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRScene::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("AssetName", self.m_AssetName);
    v("BackgroundMusicId", self.m_BackgroundMusicId);
}

template class DataRow<DRScene>;

}  // namespace DrelkGame
