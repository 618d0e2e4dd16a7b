#pragma once
// A sprite drawn in the world: its image, tint, flips and draw mode. Simple mode draws the sprite at
// its own size (pixels / pixelsPerUnit, around its pivot); sliced mode stretches it to `size` keeping
// the nine-slice borders. A renderer without a sprite draws nothing.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

class SpriteRenderer : public WorldRenderer {
  public:
    void Reflect(FieldVisitor& v) override;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Sets the sprite from reference text (see LoadSpriteRef) and remembers the text for copies.
    void SetSpriteRef(const std::string& ref);
    const std::string& spriteRef() const { return m_SpriteRef; }

    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool f) { m_FlipX = f; }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool f) { m_FlipY = f; }
    SpriteDrawMode drawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode m) { m_DrawMode = m; }
    // Drawn size in local units for sliced mode; simple mode reports the sprite's own size.
    Vector2 size() const;
    void SetSize(Vector2 s) { m_Size = s; }

    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

    // Sprite reference text, as images name sprites (UIAssetResolver): "atlas:sprite",
    // "atlas/sprite", "image:path", or the key of a sprite made at run time. Empty text gives null;
    // a missing sprite gives a placeholder.
    static std::shared_ptr<Sprite> LoadSpriteRef(const std::string& ref);

  private:
    // The local rectangle the sprite covers (before flips), in units.
    Rect LocalRect() const;
    std::shared_ptr<Sprite> m_Sprite;
    std::string m_SpriteRef;
    Color m_Color = Color::white();
    bool m_FlipX = false, m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size{1, 1};
};

}  // namespace Engine
