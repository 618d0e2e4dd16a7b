/*
 * Maps the columns of a clickable object to its fields, including its placement in the scene.
 */
#include "player/tables/DRSpecialClickTaskSkin.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRSpecialClickTaskSkin::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("TaskSubType", self.m_TaskSubType);
    v("SkinPath", self.m_SkinPath);
    v("SpriteName", self.m_SpriteName);
    // Position and rotation have three components but size only two, so the visitor must accept
    // both vector types.
    v("SpritePosition", self.m_SpritePosition);
    v("SpriteSize", self.m_SpriteSize);
    v("SpriteRotation", self.m_SpriteRotation);
    v("DialogTitle", self.m_DialogTitle);
    v("DialogTitleLocalId", self.m_DialogTitleLocalId);
}

template class DataRow<DRSpecialClickTaskSkin>;

}  // namespace DrelkGame
