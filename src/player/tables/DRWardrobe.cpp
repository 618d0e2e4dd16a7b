/*
 * Binds the sixteen column names of a wardrobe item to its fields and instantiates the row base on
 * that list.
 */
#include "player/tables/DRWardrobe.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRWardrobe::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("CharacterID", self.m_CharacterID);
    v("StoryCharacterID", self.m_StoryCharacterID);
    v("Type", self.m_Type);
    v("Part", self.m_Part);
    v("Charm", self.m_Charm);
    v("StarLevel", self.m_StarLevel);
    v("PriceType", self.m_PriceType);
    v("Price", self.m_Price);
    v("SpriteName", self.m_SpriteName);
    v("SkinPathStory", self.m_SkinPathStory);
    v("SkinPathWardrobe", self.m_SkinPathWardrobe);
    v("Show", self.m_Show);
    v("DefaultSkin", self.m_DefaultSkin);
    v("ShadowSkin", self.m_ShadowSkin);
    v("ExclusivePart", self.m_ExclusivePart);
}

// Stays below Columns: the template is defined in this source alone, so its body must be visible
// where the base is instantiated.
template class DataRow<DRWardrobe>;

}  // namespace DrelkGame
