/*
 * Maps the columns of a special task skin to its fields, then gathers the four skins worn with it
 * and the four hidden by it into separate groups.
 */
#include "player/tables/DRSpecialTaskSkin.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRSpecialTaskSkin::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("CharacterD", self.m_CharacterD);
    v("SkinPath", self.m_SkinPath);
    v("RelySkin1", self.m_RelySkin1);
    v("RelySkin2", self.m_RelySkin2);
    v("RelySkin3", self.m_RelySkin3);
    v("RelySkin4", self.m_RelySkin4);
    v("NeedHideSkin1", self.m_NeedHideSkin1);
    v("NeedHideSkin2", self.m_NeedHideSkin2);
    v("NeedHideSkin3", self.m_NeedHideSkin3);
    v("NeedHideSkin4", self.m_NeedHideSkin4);
    v("SpriteName", self.m_SpriteName);
    v("Title", self.m_Title);
    v("TitleLocalID", self.m_TitleLocalID);
    v("SkinAnimationName", self.m_SkinAnimationName);
    v("AnimationSkinPath", self.m_AnimationSkinPath);
    v("UndertakeSkin", self.m_UndertakeSkin);
    v("DialogTitle", self.m_DialogTitle);
    v("DialogTitleLocalId", self.m_DialogTitleLocalId);
}

// Must follow the filling of the columns, or the groups would hold the empty defaults. The numbers
// match the column suffixes, so GetNeedHideSkin(3) gives NeedHideSkin3. A new numbered column
// needs an entry here as well as in Columns, or access by number will miss it.
void DRSpecialTaskSkin::BuildGroups() {
    m_RelySkinGroup.Set({{1, m_RelySkin1}, {2, m_RelySkin2}, {3, m_RelySkin3}, {4, m_RelySkin4}});
    m_NeedHideSkinGroup.Set(
        {{1, m_NeedHideSkin1}, {2, m_NeedHideSkin2}, {3, m_NeedHideSkin3}, {4, m_NeedHideSkin4}});
}

template class DataRow<DRSpecialTaskSkin>;

}  // namespace DrelkGame
