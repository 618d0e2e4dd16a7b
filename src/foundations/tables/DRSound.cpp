/*
 * Binds the sound table's columns to their fields for reading, writing and describing a row.
 */
#include "foundations/tables/DRSound.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRSound::Columns(Self& self, V& v) {
    // Readers ignore the names and go by position, so this order must match the table.
    v("Id", self.m_Id);
    v("AssetId", self.m_AssetId);
    v("SoundGroup", self.m_SoundGroup);
    v("SpatialBlend", self.m_SpatialBlend);
    v("Time", self.m_Time);
    v("Volume", self.m_Volume);
    v("Priority", self.m_Priority);
    v("MaxDistance", self.m_MaxDistance);
    v("DopplerLevel", self.m_DopplerLevel);
    v("Pitch", self.m_Pitch);
    v("Loop", self.m_Loop);
}

template class DataRow<DRSound>;

}  // namespace DrelkGame
