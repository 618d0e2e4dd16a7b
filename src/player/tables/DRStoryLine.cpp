/*
 * Maps the columns of a story line row to its fields; the chapter order stays one joined string,
 * unsplit.
 */
#include "player/tables/DRStoryLine.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRStoryLine::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("StoryLine", self.m_StoryLine);
    v("ExpDiv", self.m_ExpDiv);
    v("KeyValue", self.m_KeyValue);
}

template class DataRow<DRStoryLine>;

}  // namespace DrelkGame
