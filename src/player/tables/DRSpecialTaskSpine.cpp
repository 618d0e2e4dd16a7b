/*
 * Maps the columns of a scene's animated object to its fields; the visitor must cope with strings,
 * a flag, vectors and a colour.
 */
#include "player/tables/DRSpecialTaskSpine.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRSpecialTaskSpine::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("SpineAssetName", self.m_SpineAssetName);
    v("DefaultSkin", self.m_DefaultSkin);
    v("Position", self.m_Position);
    v("Scale", self.m_Scale);
    v("DefaultAnimation", self.m_DefaultAnimation);
    v("AnimationLoop", self.m_AnimationLoop);
    v("HomeBg", self.m_HomeBg);
    v("HomeBgColor", self.m_HomeBgColor);
}

// Kept below Columns, whose body it needs.
template class DataRow<DRSpecialTaskSpine>;

}  // namespace DrelkGame
