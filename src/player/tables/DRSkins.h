#pragma once
// Table "Skins". One row per skin that tasks put on the characters.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRSkins final : public DataRow<DRSkins> {
  public:
    int32_t Id() const override { return m_Id; }
    // Chapter of the skin.
    int32_t ChapterID() const { return m_ChapterID; }
    // Skin name in the character's skeletal animation.
    const std::string& SkinPath() const { return m_SkinPath; }
    // Icon under DressUp/.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Icon in the home task skin cell for a dress-up task of Type 30.
    const std::string& SpriteName1() const { return m_SpriteName1; }
    // The same for Type 31.
    const std::string& SpriteName2() const { return m_SpriteName2; }
    // Section kind.
    int32_t SceneType() const { return m_SceneType; }
    // Slot within the section.
    int32_t Type() const { return m_Type; }
    // True: a set of several skins.
    bool IsMultiSkin() const { return m_IsMultiSkin; }
    // DRSkins ids of the set.
    const std::vector<int32_t>& MultiSkins() const { return m_MultiSkins; }
    // Animation when put on ("-1.0" none).
    const std::string& SkinAnimationName() const { return m_SkinAnimationName; }
    // Skin shown during that animation ("-1.0" none).
    const std::string& AnimationSkinPath() const { return m_AnimationSkinPath; }
    // Skin worn together with this one ("-1.0" none).
    const std::string& RelySkinPath() const { return m_RelySkinPath; }
    // Not read.
    bool ConfirmSkinAfterAnimation() const { return m_ConfirmSkinAfterAnimation; }
    // First assisting skin id.
    int32_t AssistId1() const { return m_AssistId1; }
    // Second assisting skin id.
    int32_t AssistId2() const { return m_AssistId2; }
    // Third assisting skin id.
    int32_t AssistId3() const { return m_AssistId3; }
    // Skin taken off when this one goes on ("-1.0" or "-1": none).
    const std::string& RemoveSkinPath() const { return m_RemoveSkinPath; }

    // Group SpriteName: numbers 1, 2 (SpriteName1, SpriteName2).
    int32_t SpriteNameCount() const { return m_SpriteNameGroup.Count(); }
    const std::string& GetSpriteName(int32_t id) const { return m_SpriteNameGroup.Get(id); }
    const std::string& GetSpriteNameAt(int32_t index) const { return m_SpriteNameGroup.GetAt(index); }

    // Group AssistId: numbers 1, 2, 3 (AssistId1, AssistId2, AssistId3).
    int32_t AssistIdCount() const { return m_AssistIdGroup.Count(); }
    int32_t GetAssistId(int32_t id) const { return m_AssistIdGroup.Get(id); }
    int32_t GetAssistIdAt(int32_t index) const { return m_AssistIdGroup.GetAt(index); }

  private:
    friend class DataRow<DRSkins>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    int32_t m_ChapterID = 0;
    std::string m_SkinPath;
    std::string m_SpriteName;
    std::string m_SpriteName1;
    std::string m_SpriteName2;
    int32_t m_SceneType = 0;
    int32_t m_Type = 0;
    bool m_IsMultiSkin = false;
    std::vector<int32_t> m_MultiSkins;
    std::string m_SkinAnimationName;
    std::string m_AnimationSkinPath;
    std::string m_RelySkinPath;
    bool m_ConfirmSkinAfterAnimation = false;
    int32_t m_AssistId1 = 0;
    int32_t m_AssistId2 = 0;
    int32_t m_AssistId3 = 0;
    std::string m_RemoveSkinPath;
    DataRowGroup<std::string> m_SpriteNameGroup{"SpriteName"};
    DataRowGroup<int32_t> m_AssistIdGroup{"AssistId"};
};

}  // namespace DrelkGame
