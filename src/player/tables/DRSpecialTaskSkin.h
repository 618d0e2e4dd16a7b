#pragma once
// Table "SpecialTaskSkin". The choosable skins of a special decoration task.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRSpecialTaskSkin final : public DataRow<DRSpecialTaskSkin> {
  public:
    int32_t Id() const override { return m_Id; }
    // Not read.
    int32_t CharacterD() const { return m_CharacterD; }
    // Skin put on when chosen.
    const std::string& SkinPath() const { return m_SkinPath; }
    // First skin shown with it.
    const std::string& RelySkin1() const { return m_RelySkin1; }
    // Second.
    const std::string& RelySkin2() const { return m_RelySkin2; }
    // Third.
    const std::string& RelySkin3() const { return m_RelySkin3; }
    // Fourth.
    const std::string& RelySkin4() const { return m_RelySkin4; }
    // First skin hidden while it is worn.
    const std::string& NeedHideSkin1() const { return m_NeedHideSkin1; }
    // Second.
    const std::string& NeedHideSkin2() const { return m_NeedHideSkin2; }
    // Third.
    const std::string& NeedHideSkin3() const { return m_NeedHideSkin3; }
    // Fourth.
    const std::string& NeedHideSkin4() const { return m_NeedHideSkin4; }
    // Icon under SpecialIcons/.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Title in the collection.
    const std::string& Title() const { return m_Title; }
    // Localization key of the title.
    int32_t TitleLocalID() const { return m_TitleLocalID; }
    // Animation on confirming ("-1.0" none).
    const std::string& SkinAnimationName() const { return m_SkinAnimationName; }
    // Skin during that animation ("-1.0" none).
    const std::string& AnimationSkinPath() const { return m_AnimationSkinPath; }
    // Mask skin under the chosen one ("-1.0" none).
    const std::string& UndertakeSkin() const { return m_UndertakeSkin; }
    // Title of the task dialog ("-1.0" none).
    const std::string& DialogTitle() const { return m_DialogTitle; }
    // Localization key of the dialog title.
    int32_t DialogTitleLocalId() const { return m_DialogTitleLocalId; }

    // Group RelySkin: numbers 1, 2, 3, 4 (RelySkin1, RelySkin2, RelySkin3, RelySkin4).
    int32_t RelySkinCount() const { return m_RelySkinGroup.Count(); }
    const std::string& GetRelySkin(int32_t id) const { return m_RelySkinGroup.Get(id); }
    const std::string& GetRelySkinAt(int32_t index) const { return m_RelySkinGroup.GetAt(index); }

    // Group NeedHideSkin: numbers 1, 2, 3, 4 (NeedHideSkin1, NeedHideSkin2, NeedHideSkin3, NeedHideSkin4).
    int32_t NeedHideSkinCount() const { return m_NeedHideSkinGroup.Count(); }
    const std::string& GetNeedHideSkin(int32_t id) const { return m_NeedHideSkinGroup.Get(id); }
    const std::string& GetNeedHideSkinAt(int32_t index) const { return m_NeedHideSkinGroup.GetAt(index); }

  private:
    friend class DataRow<DRSpecialTaskSkin>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    int32_t m_CharacterD = 0;
    std::string m_SkinPath;
    std::string m_RelySkin1;
    std::string m_RelySkin2;
    std::string m_RelySkin3;
    std::string m_RelySkin4;
    std::string m_NeedHideSkin1;
    std::string m_NeedHideSkin2;
    std::string m_NeedHideSkin3;
    std::string m_NeedHideSkin4;
    std::string m_SpriteName;
    std::string m_Title;
    int32_t m_TitleLocalID = 0;
    std::string m_SkinAnimationName;
    std::string m_AnimationSkinPath;
    std::string m_UndertakeSkin;
    std::string m_DialogTitle;
    int32_t m_DialogTitleLocalId = 0;
    DataRowGroup<std::string> m_RelySkinGroup{"RelySkin"};
    DataRowGroup<std::string> m_NeedHideSkinGroup{"NeedHideSkin"};
};

}  // namespace DrelkGame
