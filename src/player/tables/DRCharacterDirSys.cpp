/*
 * Ties each column name of a chapter row to the member that holds its value.
 */
#include "player/tables/DRCharacterDirSys.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

// Self is a template parameter so that one list can serve both const and mutable rows.
template <class Self, class V>
void DRCharacterDirSys::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("CharacterID", self.m_CharacterID);
    v("CharacterType", self.m_CharacterType);
    v("ChapterTitle", self.m_ChapterTitle);
    v("ChapterTitleLocalID", self.m_ChapterTitleLocalID);
    v("ChapterIcon", self.m_ChapterIcon);
    v("ChapterStage", self.m_ChapterStage);
    v("CharacterSort", self.m_CharacterSort);
    v("UnlockCharacterID", self.m_UnlockCharacterID);
}

template class DataRow<DRCharacterDirSys>;

}  // namespace DrelkGame
