#pragma once
// Table "SpecialClickTaskSkin". The clickable objects of the differ-click task.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRSpecialClickTaskSkin final : public DataRow<DRSpecialClickTaskSkin> {
  public:
    int32_t Id() const override { return m_Id; }
    // Sub-task the object belongs to.
    int32_t TaskSubType() const { return m_TaskSubType; }
    // Skin applied when clicked.
    const std::string& SkinPath() const { return m_SkinPath; }
    // Picture of the object.
    const std::string& SpriteName() const { return m_SpriteName; }
    // Its position.
    Engine::Vector3 SpritePosition() const { return m_SpritePosition; }
    // Its size.
    Engine::Vector2 SpriteSize() const { return m_SpriteSize; }
    // Its rotation.
    Engine::Vector3 SpriteRotation() const { return m_SpriteRotation; }
    // Title of the task dialog ("-1.0" none).
    const std::string& DialogTitle() const { return m_DialogTitle; }
    // Localization key of the title.
    int32_t DialogTitleLocalId() const { return m_DialogTitleLocalId; }

  private:
    friend class DataRow<DRSpecialClickTaskSkin>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    int32_t m_TaskSubType = 0;
    std::string m_SkinPath;
    std::string m_SpriteName;
    Engine::Vector3 m_SpritePosition;
    Engine::Vector2 m_SpriteSize;
    Engine::Vector3 m_SpriteRotation;
    std::string m_DialogTitle;
    int32_t m_DialogTitleLocalId = 0;
};

}  // namespace DrelkGame
