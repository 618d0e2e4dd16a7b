#pragma once
// Table "Characters". One row per story character that can be dressed; the id is the character id.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRCharacters final : public DataRow<DRCharacters> {
  public:
    int32_t Id() const override { return m_Id; }
    // Asset id of the character's template; below 1 spawns the default 6001.
    int32_t PrefabID() const { return m_PrefabID; }
    // 1: the character has a wardrobe.
    int32_t Wardrobe() const { return m_Wardrobe; }
    // Head picture in the wardrobe, under Sprites/Wardrobe/.
    const std::string& WardrobeHead() const { return m_WardrobeHead; }
    // The same while locked.
    const std::string& WardrobeHeadLock() const { return m_WardrobeHeadLock; }
    // Asset path of the character's template.
    const std::string& PrefabPath() const { return m_PrefabPath; }
    // Not read.
    const std::string& BasePutUpHandSkin() const { return m_BasePutUpHandSkin; }
    // Not read.
    const std::string& BaseEmptySkin() const { return m_BaseEmptySkin; }
    // Not read.
    const std::string& HomeBgSprite() const { return m_HomeBgSprite; }
    // 1 for a female character.
    int32_t IsFemale() const { return m_IsFemale; }
    // Placement: 0 at PrefabPos and PrefabScale, 2 at the origin with scale 1.
    int32_t SceneType() const { return m_SceneType; }
    // 1 for a human character.
    int32_t IsHuman() const { return m_IsHuman; }
    // Non-zero skips the chapter-finish scene.
    int32_t HasOwnFinishAnimation() const { return m_HasOwnFinishAnimation; }
    // Icon in the story directory, under DirSystem/Character/.
    const std::string& CharacDirSysIcon() const { return m_CharacDirSysIcon; }
    // Name shown in the story directory and the wardrobe.
    const std::string& CharacDirSysName() const { return m_CharacDirSysName; }
    // Scale of the spawned character.
    Engine::Vector3 PrefabScale() const { return m_PrefabScale; }
    // Position of the spawned character.
    Engine::Vector3 PrefabPos() const { return m_PrefabPos; }
    // Position in the chapter-finish scene.
    Engine::Vector3 ChapterFinishPosition() const { return m_ChapterFinishPosition; }
    // Scale in the chapter-finish scene.
    Engine::Vector3 ChapterFinishScale() const { return m_ChapterFinishScale; }
    // Camera position of the dress-up view.
    Engine::Vector3 DressUpCamreraPos() const { return m_DressUpCamreraPos; }  // design name
    // Not read.
    Engine::Vector3 MakeUpCameraPos() const { return m_MakeUpCameraPos; }
    // Background scale in the dress-up view.
    float DressUpBgScale() const { return m_DressUpBgScale; }
    // Background scale in the make-up view.
    float MakeUpBgScale() const { return m_MakeUpBgScale; }
    // Particles when a dress-up begins.
    Engine::Vector3 StarParticlePos() const { return m_StarParticlePos; }
    // Particles when a dress-up ends.
    Engine::Vector3 EndParticlePos() const { return m_EndParticlePos; }
    // Camera position of the wardrobe view.
    Engine::Vector3 WardrobeCamreraPos() const { return m_WardrobeCamreraPos; }  // design name
    // Built-in texture of the outline picture; empty for none.
    const std::string& OutlinePicture() const { return m_OutlinePicture; }

  private:
    friend class DataRow<DRCharacters>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_PrefabID = 0;
    int32_t m_Wardrobe = 0;
    std::string m_WardrobeHead;
    std::string m_WardrobeHeadLock;
    std::string m_PrefabPath;
    std::string m_BasePutUpHandSkin;
    std::string m_BaseEmptySkin;
    std::string m_HomeBgSprite;
    int32_t m_IsFemale = 0;
    int32_t m_SceneType = 0;
    int32_t m_IsHuman = 0;
    int32_t m_HasOwnFinishAnimation = 0;
    std::string m_CharacDirSysIcon;
    std::string m_CharacDirSysName;
    Engine::Vector3 m_PrefabScale;
    Engine::Vector3 m_PrefabPos;
    Engine::Vector3 m_ChapterFinishPosition;
    Engine::Vector3 m_ChapterFinishScale;
    Engine::Vector3 m_DressUpCamreraPos;
    Engine::Vector3 m_MakeUpCameraPos;
    float m_DressUpBgScale = 0;
    float m_MakeUpBgScale = 0;
    Engine::Vector3 m_StarParticlePos;
    Engine::Vector3 m_EndParticlePos;
    Engine::Vector3 m_WardrobeCamreraPos;
    std::string m_OutlinePicture;
};

}  // namespace DrelkGame
