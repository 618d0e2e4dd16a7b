/*
 * Makes sprites and turns their rects into texture coordinates, keeping the pivot both normalised
 * and in pixels.
 */
#include "engine/render/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    s->m_Texture = std::move(texture);
    s->m_Rect = rect;
    s->m_PivotNorm = pivot;
    s->m_Pivot = {pivot.x * rect.width, pivot.y * rect.height};
    // Zero, negative or NaN falls back to 100, since boundsSize() divides by this.
    s->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->m_Border = border;
    if (s->m_Texture) s->m_Name = s->m_Texture->name();
    return s;
}

Vector4 Sprite::outerUV() const {
    // Without a sized texture there is nothing to divide by, so the whole unit square is returned.
    if (!m_Texture || m_Texture->width() <= 0 || m_Texture->height() <= 0) return {0, 0, 1, 1};
    float w = float(m_Texture->width()), h = float(m_Texture->height());
    return {m_Rect.x / w, m_Rect.y / h, (m_Rect.x + m_Rect.width) / w, (m_Rect.y + m_Rect.height) / h};
}

}  // namespace Engine
