/*
 * Gives the chapter row's five columns their names and order, then instantiates the row base after
 * the Columns template it needs.
 */
#include "player/tables/DRStoryTaskDB.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRStoryTaskDB::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("ChapterFilePath", self.m_ChapterFilePath);
    v("StoryAssetsPath", self.m_StoryAssetsPath);
    v("LineID", self.m_LineID);
    v("LineSequence", self.m_LineSequence);
}

template class DataRow<DRStoryTaskDB>;

}  // namespace DrelkGame
