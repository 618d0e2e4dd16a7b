/*
 * Draws one sprite as world quads and reports the space it covers. LocalRect gives the rectangle
 * around the pivot, which bounds transforms for culling and Emit fills with one quad or up to
 * nine. The sprite comes either from reference text or directly from code, and m_SpriteRef is
 * non-empty only in the first case.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/WorldQuads.h"

namespace Engine {

std::shared_ptr<Sprite> SpriteRenderer::LoadSpriteRef(const std::string& ref) {
    return UIAssetResolver::ResolveSprite(ref);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
    m_Sprite = std::move(s);
    m_SpriteRef.clear();
}

void SpriteRenderer::SetSpriteRef(const std::string& ref) {
    m_Sprite = LoadSpriteRef(ref);
    m_SpriteRef = ref;
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
    WorldRenderer::Reflect(v);
    std::string ref = m_SpriteRef;
    // A sprite set directly has no text, so a key for it is written in its place.
    if (!v.reading() && ref.empty() && m_Sprite) ref = UIAssetResolver::TransientKey(m_Sprite);
    v.Field("sprite", ref);
    // Unchanged text does not load again, so reading empty text keeps a sprite that was set
    // directly.
    if (v.reading() && ref != m_SpriteRef) SetSpriteRef(ref);
    v.Field("color", m_Color);
    v.Field("flipX", m_FlipX);
    v.Field("flipY", m_FlipY);
    v.Enum("drawMode", m_DrawMode);
    v.Field("size", m_Size);
}

Vector2 SpriteRenderer::size() const {
    if (m_DrawMode == SpriteDrawMode::Sliced || !m_Sprite) return m_Size;
    return m_Sprite->boundsSize();
}

Rect SpriteRenderer::LocalRect() const {
    if (!m_Sprite) return {};
    float ppu = m_Sprite->pixelsPerUnit() > 0 ? m_Sprite->pixelsPerUnit() : 100.0f;
    Rect r = m_Sprite->rect();
    Vector2 pivotPx = m_Sprite->pivot();
    // A 200x100 sprite with pivot (100,50) at 100 pixels per unit gives (-1, -0.5) with size 2x1.
    Rect simple(-pivotPx.x / ppu, -pivotPx.y / ppu, r.width / ppu, r.height / ppu);
    if (m_DrawMode == SpriteDrawMode::Simple) return simple;
    // Sliced: the same pivot, stretched to `size`.
    Vector2 pn = m_Sprite->pivotNormalized();
    return {-pn.x * m_Size.x, -pn.y * m_Size.y, m_Size.x, m_Size.y};
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!m_Sprite || !t) return Bounds(t ? t->position() : Vector3{}, {});
    return WorldQuads::TransformedBounds(*t, LocalRect());
}

void SpriteRenderer::Emit(const WorldDrawContext& ctx, DrawList& out) {
    if (!m_Sprite || !transform()) return;
    Rect r = LocalRect();
    if (r.width == 0 || r.height == 0) return;
    WorldQuads::Builder b(ctx, *transform(), m_Sprite->texture(), materialForDrawing());
    Vector4 uv = m_Sprite->outerUV();
    Color32 c = m_Color;
    Vector4 border = m_Sprite->border();
    // Without a border there is nothing to keep unstretched, so one quad is enough.
    bool sliced = m_DrawMode == SpriteDrawMode::Sliced &&
                  (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    if (!sliced) {
        b.AddQuad(r, uv, c, m_FlipX, m_FlipY);
    } else {
        float ppu = m_Sprite->pixelsPerUnit() > 0 ? m_Sprite->pixelsPerUnit() : 100.0f;
        Rect sr = m_Sprite->rect();
        float tw = m_Sprite->texture() ? float(m_Sprite->texture()->width()) : sr.width;
        float th = m_Sprite->texture() ? float(m_Sprite->texture()->height()) : sr.height;
        // Borders in units, shrunk evenly when the drawn size is smaller than both borders.
        float bl = border.x / ppu, bb = border.y / ppu, br = border.z / ppu, bt = border.w / ppu;
        // Left and right borders of 0.3 on a width of 0.3 give a factor of 0.5: each becomes 0.15
        // and the middle column vanishes.
        float sx = (bl + br) > r.width ? r.width / (bl + br) : 1.0f;
        float sy = (bb + bt) > r.height ? r.height / (bb + bt) : 1.0f;
        bl *= sx, br *= sx, bb *= sy, bt *= sy;
        float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
        // Texture cuts use the full border whatever the shrinking above, so small sprites squeeze
        // their corners instead of cropping them. A 16 pixel border on a 256 pixel texture is
        // 0.0625.
        float us[4] = {uv.x, uv.x + border.x / tw, uv.z - border.z / tw, uv.z};
        float vs[4] = {uv.y, uv.y + border.y / th, uv.w - border.w / th, uv.w};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Skips cells without area, which come from a zero border or a middle that was
                // shrunk away.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                b.AddQuad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                          {us[i], vs[j], us[i + 1], vs[j + 1]}, c, m_FlipX, m_FlipY);
            }
    }
    b.Finish(out);
}

}  // namespace Engine
