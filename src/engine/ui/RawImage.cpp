/*
 * Draws a texture on one quad and stores it by key. The texture and its key must change together,
 * because Reflect writes the key whenever there is one and asks for a transient key only when it
 * is empty.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

void RawImage::Reflect(FieldVisitor& v) {
    MaskableGraphic::Reflect(v);
    std::string key =
        m_TextureKey.empty() && m_Texture ? UIAssetResolver::TransientKey(m_Texture) : m_TextureKey;
    const std::string before = key;
    v.Field("texture", key);
    v.Field("uvRect", m_UvRect);
    if (v.reading()) {
        // Resolves on a changed key, or when a key is there but its texture is not. Keys that
        // start with '#' are not kept, so the next write asks for a fresh one.
        if (key != before || (!key.empty() && !m_Texture)) {
            m_Texture = UIAssetResolver::ResolveTexture(key);
            m_TextureKey = !key.empty() && key[0] == '#' ? std::string() : key;
        }
        SetAllDirty();
    }
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> t) {
    if (m_Texture == t) return;
    m_Texture = std::move(t);
    // A key left here would be written in place of the new texture.
    m_TextureKey.clear();
    SetAllDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (m_UvRect == r) return;
    m_UvRect = r;
    SetVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::mainTexture() const {
    return m_Texture ? m_Texture : Texture2D::White();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!m_Texture || !rt) return;
    // Joins the anchors so that the size delta alone sets the size: 200 pixels at a UV width of
    // 0.5 give 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({m_Texture->width() * m_UvRect.width, m_Texture->height() * m_UvRect.height});
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = m_Color;
    int s = vh.currentVertCount();
    vh.AddVert({r.x, r.y, 0}, c, {m_UvRect.xMin(), m_UvRect.yMin(), 0, 0});
    vh.AddVert({r.x, r.yMax(), 0}, c, {m_UvRect.xMin(), m_UvRect.yMax(), 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {m_UvRect.xMax(), m_UvRect.yMax(), 0, 0});
    vh.AddVert({r.xMax(), r.y, 0}, c, {m_UvRect.xMax(), m_UvRect.yMin(), 0, 0});
    vh.AddTriangle(s, s + 1, s + 2);
    vh.AddTriangle(s + 2, s + 3, s);
}

}  // namespace Engine
