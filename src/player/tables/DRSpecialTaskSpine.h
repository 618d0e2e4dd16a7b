#pragma once
// Table "SpecialTaskSpine". The animated object of a special task scene (SpecialSpineId of DRTasks).
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRSpecialTaskSpine final : public DataRow<DRSpecialTaskSpine> {
  public:
    int32_t Id() const override { return m_Id; }
    // Asset of the skeletal animation.
    const std::string& SpineAssetName() const { return m_SpineAssetName; }
    // Skin shown at first.
    const std::string& DefaultSkin() const { return m_DefaultSkin; }
    // Position.
    Engine::Vector3 Position() const { return m_Position; }
    // Scale.
    Engine::Vector3 Scale() const { return m_Scale; }
    // Animation played at first ("-1.0" none).
    const std::string& DefaultAnimation() const { return m_DefaultAnimation; }
    // Not read.
    bool AnimationLoop() const { return m_AnimationLoop; }
    // Background picture under SpecialIcons/ ("-1.0" none).
    const std::string& HomeBg() const { return m_HomeBg; }
    // Background colour.
    Engine::Color32 HomeBgColor() const { return m_HomeBgColor; }

  private:
    friend class DataRow<DRSpecialTaskSpine>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_SpineAssetName;
    std::string m_DefaultSkin;
    Engine::Vector3 m_Position;
    Engine::Vector3 m_Scale;
    std::string m_DefaultAnimation;
    bool m_AnimationLoop = false;
    std::string m_HomeBg;
    Engine::Color32 m_HomeBgColor;
};

}  // namespace DrelkGame
