/*
 * Ties the column names of a character row to its members and instantiates the row code that walks
 * them.
 */
#include "player/tables/DRCharacters.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCharacters::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("PrefabID", self.m_PrefabID);
    v("Wardrobe", self.m_Wardrobe);
    v("WardrobeHead", self.m_WardrobeHead);
    v("WardrobeHeadLock", self.m_WardrobeHeadLock);
    v("PrefabPath", self.m_PrefabPath);
    v("BasePutUpHandSkin", self.m_BasePutUpHandSkin);
    v("BaseEmptySkin", self.m_BaseEmptySkin);
    v("HomeBgSprite", self.m_HomeBgSprite);
    v("IsFemale", self.m_IsFemale);
    v("SceneType", self.m_SceneType);
    v("IsHuman", self.m_IsHuman);
    v("HasOwnFinishAnimation", self.m_HasOwnFinishAnimation);
    v("CharacDirSysIcon", self.m_CharacDirSysIcon);
    v("CharacDirSysName", self.m_CharacDirSysName);
    // The visitor is called with the member itself, so it has to accept Vector3 and float here
    // besides the int32_t and string columns above.
    v("PrefabScale", self.m_PrefabScale);
    v("PrefabPos", self.m_PrefabPos);
    v("ChapterFinishPosition", self.m_ChapterFinishPosition);
    v("ChapterFinishScale", self.m_ChapterFinishScale);
    // The string is the column's name, misspelling included; correcting it here alone would ask
    // for a different column. The same goes for WardrobeCamreraPos.
    v("DressUpCamreraPos", self.m_DressUpCamreraPos);
    v("MakeUpCameraPos", self.m_MakeUpCameraPos);
    v("DressUpBgScale", self.m_DressUpBgScale);
    v("MakeUpBgScale", self.m_MakeUpBgScale);
    v("StarParticlePos", self.m_StarParticlePos);
    v("EndParticlePos", self.m_EndParticlePos);
    v("WardrobeCamreraPos", self.m_WardrobeCamreraPos);
    v("OutlinePicture", self.m_OutlinePicture);
}

// The header only declares Columns, so the DataRow code that needs its body is instantiated in
// this file.
template class DataRow<DRCharacters>;

}  // namespace DrelkGame
