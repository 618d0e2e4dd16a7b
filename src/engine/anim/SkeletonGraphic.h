#pragma once
// The UI view of a skeleton: a graphic whose mesh is the current attachments, placed around the
// rect transform's pivot (1 skeleton unit = data scale * 100 canvas units, so 1:1 at the usual
// 0.01). It plays its animation state on game time in Update and rebuilds the mesh when what shows
// changes. A graphic draws one texture: attachments on several textures are packed into one.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAccess.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class SkeletonGraphic : public SkeletonAccess<MaskableGraphic> {
  public:
    // A new UI object under `parent` showing `data`, drawn with `material` (may be null).
    static SkeletonGraphic* NewSkeletonGraphicGameObject(std::shared_ptr<SkeletonData> data,
                                                         Transform* parent,
                                                         std::shared_ptr<Material> material = nullptr);

    bool WantsUpdates() const override { return true; }
    void Reflect(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    void Initialize(bool overwrite);
    std::shared_ptr<Texture2D> mainTexture() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    struct Shown {
        const Attachment* attachment;
        Color32 color;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> CurrentLook() const;
    // Makes sure `m_Texture` holds every sprite in `quads`; fills `uvs` with each quad's UVs in it.
    void PrepareTexture(const std::vector<AttachmentQuad>& quads, std::vector<Vector4>& uvs);

    std::vector<Shown> m_LastLook;
    std::shared_ptr<Texture2D> m_Texture;
    std::vector<const Sprite*> m_PackedSprites;
    std::vector<Vector4> m_PackedUVs;
    Vector4 m_WhiteUV{0, 0, 1, 1};
};

}  // namespace Engine
