/*
 * Maps the columns of a skin row to its fields, then builds two numbered groups from them, one of
 * icons and one of assisting skin ids.
 */
#include "player/tables/DRSkins.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRSkins::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("ChapterID", self.m_ChapterID);
    v("SkinPath", self.m_SkinPath);
    v("SpriteName", self.m_SpriteName);
    v("SpriteName1", self.m_SpriteName1);
    v("SpriteName2", self.m_SpriteName2);
    v("SceneType", self.m_SceneType);
    v("Type", self.m_Type);
    v("IsMultiSkin", self.m_IsMultiSkin);
    // The one column here that fills a list; the visitor must therefore handle a vector of
    // integers as well as single values.
    v("MultiSkins", self.m_MultiSkins);
    v("SkinAnimationName", self.m_SkinAnimationName);
    v("AnimationSkinPath", self.m_AnimationSkinPath);
    v("RelySkinPath", self.m_RelySkinPath);
    v("ConfirmSkinAfterAnimation", self.m_ConfirmSkinAfterAnimation);
    v("AssistId1", self.m_AssistId1);
    v("AssistId2", self.m_AssistId2);
    v("AssistId3", self.m_AssistId3);
    v("RemoveSkinPath", self.m_RemoveSkinPath);
}

// Takes the current field values, so a change to a numbered field needs another call. SpriteName
// without a number stays outside its group: GetSpriteName(1) gives SpriteName1.
void DRSkins::BuildGroups() {
    m_SpriteNameGroup.Set({{1, m_SpriteName1}, {2, m_SpriteName2}});
    m_AssistIdGroup.Set({{1, m_AssistId1}, {2, m_AssistId2}, {3, m_AssistId3}});
}

template class DataRow<DRSkins>;

}  // namespace DrelkGame
