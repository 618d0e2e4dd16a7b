/*
 * Lays out a string with a font and turns the result into quads in the label's local units.
 * Setters store a value and mark the text dirty; a later rebuild calls OnPopulateMesh, which fills
 * m_Generator and copies its vertices out, scaled. Measuring goes through m_LayoutGenerator, so it
 * leaves the layout of the drawn mesh alone. While enabled, the text also listens to its font,
 * because a rebuilt atlas makes the quads' texture coordinates stale.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"

namespace Engine {

Text::Text() = default;

Text::~Text() {
    // The font can outlive this text, and its callback holds a raw this, so it must be removed
    // first.
    Listen(false);
}

void Text::Reflect(FieldVisitor& v) {
    MaskableGraphic::Reflect(v);
    std::string oldFont = m_FontName;
    v.Field("text", m_Text);
    v.Field("font", m_FontName);
    v.Field("fontSize", m_FontSize);
    v.Enum("fontStyle", m_FontStyle);
    v.Enum("alignment", m_Alignment);
    v.Field("alignByGeometry", m_AlignByGeometry);
    v.Field("richText", m_RichText);
    v.Field("lineSpacing", m_LineSpacing);
    v.Enum("horizontalOverflow", m_HorizontalOverflow);
    v.Enum("verticalOverflow", m_VerticalOverflow);
    v.Field("bestFit", m_BestFit);
    v.Field("minSize", m_MinSize);
    v.Field("maxSize", m_MaxSize);
    if (v.reading()) {
        if (oldFont != m_FontName) {
            // Dropping the cached font makes font() look up the new name; Listen then moves the
            // subscription to it.
            m_Font.reset();
            if (isActiveAndEnabled()) Listen(true);
        }
        MarkTextDirty();
    }
}

void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    Listen(true);
}

void Text::OnDisable() {
    Listen(false);
    MaskableGraphic::OnDisable();
}

void Text::Listen(bool on) {
    std::shared_ptr<Font> want = on ? font() : nullptr;
    // Makes repeated calls harmless: the same font never gets a second callback. m_ListenedFont is
    // kept apart from m_Font, which may already have changed by the time the old callback has to
    // be removed.
    if (want == m_ListenedFont) return;
    if (m_ListenedFont) m_ListenedFont->textureRebuilt.Remove(m_ListenHandle);
    m_ListenedFont = want;
    m_ListenHandle = want ? want->textureRebuilt.Add([this] { FontTextureChanged(); }) : 0;
}

void Text::FontTextureChanged() {
    // Set while this text fills its own generator: an atlas rebuild caused by that would otherwise
    // mark the mesh dirty in the middle of its build.
    if (m_DisableFontTextureRebuiltCallback) return;
    SetVerticesDirty();
    m_OnMaterialDirty.Invoke();
}

void Text::MarkTextDirty(bool layoutToo) {
    SetVerticesDirty();
    // An inactive text asks for no layout pass, though its vertices are still marked.
    if (layoutToo && isActiveAndEnabled())
        if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
    OnTextDirty();
}

void Text::SetText(const std::string& t) {
    if (t == m_Text) return;
    m_Text = t;
    m_VisibleUnits = -1;
    MarkTextDirty();
}

void Text::SetVisibleUnits(int count) {
    // Every negative count becomes -1, so they compare as equal. Only the vertices are marked
    // below, since the text's size does not depend on how much of it shows.
    count = std::max(count, -1);
    if (count == m_VisibleUnits) return;
    m_VisibleUnits = count;
    SetVerticesDirty();
}

std::shared_ptr<Font> Text::font() const {
    // Looked up on first use and cached; setters reset m_Font to force a new lookup.
    if (!m_Font) m_Font = FontManager::Get(m_FontName);
    return m_Font;
}

void Text::SetFont(std::shared_ptr<Font> f) {
    if (f && f == m_Font) return;
    m_Font = f;
    m_FontName = f ? f->name() : std::string();
    // Registering the font lets a later lookup by its name find it. A font already listed under
    // that name is not replaced.
    if (f && !FontManager::Has(m_FontName)) FontManager::Register(m_FontName, f);
    if (isActiveAndEnabled()) Listen(true);
    MarkTextDirty();
    m_OnMaterialDirty.Invoke();
}

void Text::SetFontName(const std::string& name) {
    // The same name still goes on when no font has been looked up yet.
    if (name == m_FontName && m_Font) return;
    m_FontName = name;
    m_Font.reset();
    if (isActiveAndEnabled()) Listen(true);
    MarkTextDirty();
    m_OnMaterialDirty.Invoke();
}

// Generates the setters whose change can alter the layout. An equal value returns early and so
// costs no rebuild; floats are compared exactly.
#define TEXT_SETTER(Name, field, Type) \
    void Text::Name(Type value) {      \
        if (field == value) return;    \
        field = value;                 \
        MarkTextDirty();               \
    }
TEXT_SETTER(SetFontSize, m_FontSize, int)
TEXT_SETTER(SetFontStyle, m_FontStyle, FontStyle)
TEXT_SETTER(SetAlignment, m_Alignment, TextAnchor)
TEXT_SETTER(SetAlignByGeometry, m_AlignByGeometry, bool)
TEXT_SETTER(SetSupportRichText, m_RichText, bool)
TEXT_SETTER(SetLineSpacing, m_LineSpacing, float)
TEXT_SETTER(SetHorizontalOverflow, m_HorizontalOverflow, HorizontalWrapMode)
TEXT_SETTER(SetVerticalOverflow, m_VerticalOverflow, VerticalWrapMode)
TEXT_SETTER(SetResizeTextForBestFit, m_BestFit, bool)
TEXT_SETTER(SetResizeTextMinSize, m_MinSize, int)
TEXT_SETTER(SetResizeTextMaxSize, m_MaxSize, int)
#undef TEXT_SETTER

void Text::SetColor(Color c) {
    if (c == m_Color) return;
    MaskableGraphic::SetColor(c);
    // Colour does not affect size, so the vertices are marked but no layout pass is requested.
    SetVerticesDirty();
    OnTextDirty();
}

void Text::SetMaterial(std::shared_ptr<Material> m) {
    MaskableGraphic::SetMaterial(std::move(m));
    m_OnMaterialDirty.Invoke();
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.0f;
    // A zero or negative scale falls back to 1, because callers divide by the result.
    return s > 0 ? s : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    // EnsureLayout compares this result with the generator's last settings, so a new property that
    // affects layout must be copied here to reach the generator and to be noticed there.
    TextGenerationSettings s;
    s.font = font();
    s.color = m_Color;
    s.fontSize = m_FontSize;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = m_FontStyle;
    s.textAnchor = m_Alignment;
    s.alignByGeometry = m_AlignByGeometry;
    s.resizeTextForBestFit = m_BestFit;
    s.resizeTextMinSize = m_MinSize;
    s.resizeTextMaxSize = m_MaxSize;
    s.horizontalOverflow = m_HorizontalOverflow;
    s.verticalOverflow = m_VerticalOverflow;
    s.generationExtents = extents;
    if (RectTransform* rt = rectTransform()) s.pivot = rt->pivot();
    return s;
}

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    int a = int(anchor);
    // The anchors run row by row from the top left, three to a row: number 5 is column 2, row 1,
    // which gives (1, 0.5).
    return {float(a % 3) * 0.5f, 1.0f - float(a / 3) * 0.5f};
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    PopulateMeshFor(m_Text, vh);
}

void Text::PopulateMeshFor(const std::string& text, VertexHelper& vh) {
    // Clearing comes first, so a text without a font ends up with an empty mesh.
    vh.Clear();
    if (!font()) return;
    RectTransform* rt = rectTransform();
    Vector2 extents = rt ? rt->rect().size() : Vector2{};
    // The former value is put back afterwards, so a subclass that had already set the flag keeps
    // it set.
    bool guard = m_DisableFontTextureRebuiltCallback;
    m_DisableFontTextureRebuiltCallback = true;
    m_Generator.Populate(text, GetGenerationSettings(extents));
    m_DisableFontTextureRebuiltCallback = guard;
    // The generator works in layout pixels: at a scale of 2, a vertex at 30 lands at 15 local
    // units.
    float inv = 1.0f / pixelsPerUnit();
    const auto& verts = m_Generator.verts();
    // Four vertices per unit, in unit order.
    const size_t end = m_VisibleUnits < 0 ? verts.size() : std::min(verts.size(), size_t(m_VisibleUnits) * 4);
    UIVertex quad[4];
    for (size_t i = 0; i + 3 < end; i += 4) {
        for (int k = 0; k < 4; ++k) {
            quad[k] = verts[i + size_t(k)];
            quad[k].position = quad[k].position * inv;
        }
        vh.AddUIVertexQuad(quad);
    }
}

void Text::EnsureLayout() {
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->rect().size() : Vector2{};
    // Comparing settings catches changes that may not have marked the vertices, such as another
    // rect size or canvas scale.
    if (verticesDirty() || !(GetGenerationSettings(size) == m_Generator.settings())) Rebuild();
}

std::string Text::displayedText() const {
    return m_RichText ? RichText::StripMarkup(m_Text) : m_Text;
}

std::shared_ptr<Texture2D> Text::mainTexture() const {
    if (auto f = font()) return f->texture();
    return MaskableGraphic::mainTexture();
}

float Text::preferredWidth() const {
    // Zero extents are passed because the width is wanted without wrapping; the division turns
    // layout pixels into local units.
    return m_LayoutGenerator.GetPreferredWidth(m_Text, GetGenerationSettings({})) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float w = rt ? rt->rect().width : 0.0f;
    // The height depends on the rect's present width, so the width has to be settled before this
    // is asked.
    return m_LayoutGenerator.GetPreferredHeight(m_Text, GetGenerationSettings({w, 0})) / pixelsPerUnit();
}

}  // namespace Engine
