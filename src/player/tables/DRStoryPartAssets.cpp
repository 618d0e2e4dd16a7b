/*
 * Lists a story part row's two columns and instantiates its row base after the Columns template it
 * needs.
 */
#include "player/tables/DRStoryPartAssets.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRStoryPartAssets::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("StoryAssetsPath", self.m_StoryAssetsPath);
}

template class DataRow<DRStoryPartAssets>;

}  // namespace DrelkGame
