#pragma once
// Table "CharacterDirSys". One row per chapter entry of the story directory; the id is the chapter id.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCharacterDirSys final : public DataRow<DRCharacterDirSys> {
  public:
    int32_t Id() const override { return m_Id; }
    // The character whose chapter this is.
    int32_t CharacterID() const { return m_CharacterID; }
    // The directory character the chapter is listed under.
    int32_t CharacterType() const { return m_CharacterType; }
    // Title, shown unchanged when ChapterTitleLocalID is below 1.
    const std::string& ChapterTitle() const { return m_ChapterTitle; }
    // Localization key of the title, used when 1 or more.
    int32_t ChapterTitleLocalID() const { return m_ChapterTitleLocalID; }
    // Cover picture under DirSystem/Chapter/.
    const std::string& ChapterIcon() const { return m_ChapterIcon; }
    // Stage compared with the player's latest stage.
    int32_t ChapterStage() const { return m_ChapterStage; }
    // Order of the directory's characters, ascending.
    int32_t CharacterSort() const { return m_CharacterSort; }
    // Character unlocked by finishing the chapter; 0 or less none.
    int32_t UnlockCharacterID() const { return m_UnlockCharacterID; }

  private:
    friend class DataRow<DRCharacterDirSys>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_CharacterID = 0;
    int32_t m_CharacterType = 0;
    std::string m_ChapterTitle;
    int32_t m_ChapterTitleLocalID = 0;
    std::string m_ChapterIcon;
    int32_t m_ChapterStage = 0;
    int32_t m_CharacterSort = 0;
    int32_t m_UnlockCharacterID = 0;
};

}  // namespace DrelkGame
