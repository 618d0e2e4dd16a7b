#pragma once
// Table "Wardrobe". One row per wardrobe item of a character.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRWardrobe final : public DataRow<DRWardrobe> {
  public:
    int32_t Id() const override { return m_Id; }
    // The wardrobe character.
    int32_t CharacterID() const { return m_CharacterID; }
    // The same character's story id.
    int32_t StoryCharacterID() const { return m_StoryCharacterID; }
    // 1 clothing, 2 make-up, 3 room.
    int32_t Type() const { return m_Type; }
    // Body part (101 dress ... 301 dress background).
    int32_t Part() const { return m_Part; }
    // Charm points when owned and shown.
    int32_t Charm() const { return m_Charm; }
    // Rarity; 3 is the top.
    int32_t StarLevel() const { return m_StarLevel; }
    // Price currency 1, 2 or 3; -1 for no price.
    int32_t PriceType() const { return m_PriceType; }
    // Price amount.
    int32_t Price() const { return m_Price; }
    // Icon under DressUp/.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Skin in the story.
    const std::string& SkinPathStory() const { return m_SkinPathStory; }
    // Skin in the wardrobe view.
    const std::string& SkinPathWardrobe() const { return m_SkinPathWardrobe; }
    // 1: listed and counted for charm.
    int32_t Show() const { return m_Show; }
    // Non-zero: the default item of its part.
    int32_t DefaultSkin() const { return m_DefaultSkin; }
    // Non-zero: the shadow skin.
    int32_t ShadowSkin() const { return m_ShadowSkin; }
    // Parts that wearing this item takes off.
    const std::vector<int32_t>& ExclusivePart() const { return m_ExclusivePart; }

  private:
    friend class DataRow<DRWardrobe>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_CharacterID = 0;
    int32_t m_StoryCharacterID = 0;
    int32_t m_Type = 0;
    int32_t m_Part = 0;
    int32_t m_Charm = 0;
    int32_t m_StarLevel = 0;
    int32_t m_PriceType = 0;
    int32_t m_Price = 0;
    std::string m_SpriteName;
    std::string m_SkinPathStory;
    std::string m_SkinPathWardrobe;
    int32_t m_Show = 0;
    int32_t m_DefaultSkin = 0;
    int32_t m_ShadowSkin = 0;
    std::vector<int32_t> m_ExclusivePart;
};

}  // namespace DrelkGame
