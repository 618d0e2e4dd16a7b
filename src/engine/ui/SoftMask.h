#pragma once
// A soft mask: graphics below this object that carry a SoftMaskable are drawn through the alpha of
// `sprite` stretched over this object's rect, so their edges fade where the picture fades. Unlike
// Mask it needs no graphic of its own and draws nothing itself; graphics without a SoftMaskable
// ignore it.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Sprite;
class RectTransform;

class SoftMask : public MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    RectTransform* rectTransform() const;

  private:
    std::shared_ptr<Sprite> m_Sprite;
    std::string m_SpriteKey;
};

// Makes the graphic on its object respect the nearest enabled SoftMask above it.
class SoftMaskable : public MonoBehaviour {
  public:
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Off: the soft mask stands in for the stencil masks above, which then leave this graphic be.
    bool useStencil() const { return m_UseStencil; }
    void SetUseStencil(bool on);
    MaskInteraction maskInteraction() const { return m_Interaction; }
    void SetMaskInteraction(MaskInteraction m);

  private:
    bool m_UseStencil = false;
    MaskInteraction m_Interaction = MaskInteraction::VisibleInsideMask;
};

}  // namespace Engine
