#pragma once
// A texture (not a sprite) drawn over the graphic's rect through a UV rectangle.
#include <memory>
#include <string>

#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class RawImage : public MaskableGraphic {
  public:
    void Reflect(FieldVisitor& v) override;

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture2D> t);
    // In texture UVs: (0, 0, 1, 1) is the whole texture.
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect r);

    std::shared_ptr<Texture2D> mainTexture() const override;
    void SetNativeSize() override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::shared_ptr<Texture2D> m_Texture;
    std::string m_TextureKey;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace Engine
