/*
 * Adds one quad under a text whenever its mesh is rebuilt. Awake finds the text and listens for
 * material changes, so that the "*" glyph is requested again for the font in use; ModifyMesh then
 * takes the line's ends from the first and last character quads and its texture point from that
 * glyph. The glyph must be requested and looked up with the same size and style.
 */
#include "ui/effects/Underline.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColor.h"

namespace DrelkGame {

std::vector<Engine::UIVertex> Underline::s_Verts;
std::array<Engine::UIVertex, 4> Underline::s_Data;

namespace {
constexpr uint32_t kLineChar = '*';
}

void Underline::Reflect(Engine::FieldVisitor& v) {
    v.Field("UnderlineColor", UnderlineColor);
    v.Field("LineOffset", LineOffset);
    v.Field("LineThickness", LineThickness);
    if (v.reading()) SetGraphicDirty();
}

void Underline::Awake() {
    text = GetComponent<Engine::Text>();
    if (!text || !text->font()) {
        Engine::Log::Warning("Underline on " + gameObject()->name() + " has no text with a font; removed");
        // Cleared so that OnDestroy and OnFontMaterialChanged see there is no text to work with.
        text = nullptr;
        Destroy(this);
        return;
    }
    m_Listen = text->onMaterialDirty().Add([this] { OnFontMaterialChanged(); });
    OnFontMaterialChanged();
}

void Underline::OnDestroy() {
    // The listener captures `this`, so it must not outlive the component.
    if (text && m_Listen) text->onMaterialDirty().Remove(m_Listen);
    m_Listen = 0;
    BaseMeshEffect::OnDestroy();
}

void Underline::OnFontMaterialChanged() {
    if (!text) return;
    if (auto font = text->font()) font->RequestCharactersInTexture("*", text->fontSize(), text->fontStyle());
}

Engine::Vector2 Underline::GetUnderlineCharUV() const {
    std::shared_ptr<Engine::Font> font = text ? text->font() : nullptr;
    Engine::CharacterInfo info;
    if (font && font->HasCharacter(kLineChar) &&
        font->GetCharacterInfo(kLineChar, info, text->fontSize(), text->fontStyle())) {
        // The mean of the four corners is the middle of the glyph, however it is turned in the
        // atlas. All four line vertices use this one point, which gives the line an even fill.
        const Engine::Vector2 sum = info.uvBottomLeft + info.uvBottomRight + info.uvTopLeft + info.uvTopRight;
        return {sum.x * 0.25f, sum.y * 0.25f};
    }
    Engine::Log::Warning("GetCharacterInfo failed");
    return {0, 0};
}

void Underline::ModifyMesh(Engine::VertexHelper& vh) {
    // One whole character quad at least: the corners below are read from it.
    if (!IsActive() || vh.currentVertCount() < 4) return;
    vh.GetUIVertexStream(s_Verts);
    const int s = static_cast<int>(s_Verts.size());
    // The text's own quads (four vertices, six indices each), or, once a gradient or an outline
    // placed before this has reworked them, a stream of six vertices a quad (0 1 2 2 3 0).
    const bool stream = s == vh.currentVertCount() && s % 6 == 0;
    // Corner 3 is the lower left one; in the order 0 1 2 2 3 0 it sits at index 4.
    const int first = stream ? 4 : 3;
    // Both forms pick corner 2 of the last quad. Three characters give s = 18: as plain quads that
    // is 12 vertices and index 10, as a stream 18 vertices and index 14.
    const int last = stream ? s - 4 : (2 * s) / 3 - 2;
    if (last < 0 || last >= vh.currentVertCount()) return;
    Engine::UIVertex v;
    vh.PopulateUIVertex(v, first);  // lower left of the first character
    const float x1 = v.position.x, y1 = v.position.y;
    vh.PopulateUIVertex(v, last);  // lower right of the last character
    const float x2 = v.position.x, y2 = v.position.y;
    v.color = Engine::ToColor32Even(UnderlineColor);
    const Engine::Vector2 uv = GetUnderlineCharUV();
    v.uv0 = {uv.x, uv.y, 0, 0};
    // Averaging the two heights keeps the line level when the end characters differ. With y1 =
    // -10, y2 = -12, offset 1 and thickness 2, it runs from -12 down to -14.
    const float top = (y1 + y2) * 0.5f - LineOffset;
    const float bottom = top - LineThickness;
    const float xs[4] = {x1, x2, x2, x1}, ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        // Copying `v` carries over the last character's remaining vertex data; only colour, uv0
        // and position are the line's own.
        s_Data[static_cast<size_t>(i)] = v;
        s_Data[static_cast<size_t>(i)].position = {xs[i], ys[i], 0};
    }
    vh.AddUIVertexQuad(s_Data.data());
}

}  // namespace DrelkGame
