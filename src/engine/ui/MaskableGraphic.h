#pragma once
// A graphic that stencil masks (Mask) and rect clipping (RectMask2D) apply to. The material it
// draws with comes from GetModifiedMaterial, which inside masks returns a stencil copy of the base
// material; subclasses may override it (an image drawn only outside its masks, for one).
#include "engine/ui/Graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic {
  public:
    ~MaskableGraphic() override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool on);
    std::shared_ptr<Material> materialForRendering() const override;
    // The material to draw with, given the base material (nullptr: the default UI material).
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial);
    // Masks changed above this graphic: the stencil depth is counted again before the next draw.
    void RecalculateMasking();
    int stencilDepth() const { return m_StencilValue; }

  protected:
    bool m_ShouldRecalculateStencil = true;
    int m_StencilValue = 0;
    bool m_Maskable = true;
    std::shared_ptr<Material> m_MaskMaterial;  // the stencil material held, if any

  private:
    friend class CanvasTree;
    int64_t m_MaskGeneration = -1;
};

}  // namespace Engine
