#pragma once
// A UI text label: a graphic that lays its text out with a TextGenerator and draws one quad per
// layout character from its font's glyph atlas.
//
// Layout read-back (cachedTextGenerator(), after a rebuild) is in layout pixels; divide by
// pixelsPerUnit() for the text's local units. See TextGenerator.h for the full conventions. The
// ones rich-text code needs:
// - Markup stays in the layout: every UTF-16 unit of text() is one layout character and one quad
//   (four vertices), markup included. So character i, and vertices 4i..4i+3, belong to unit i of
//   the text as set, tags and all. A surrogate pair is two characters, the second of width 0.
// - Markup and other invisible units (line breaks, controls) give quads collapsed to a point on the
//   baseline; spaces (U+2001 included, an em wide) give zero-height quads over their advance. Only
//   glyphs with ink draw.
// - Code that counts visible characters only (tags skipped) must map its indices through the markup
//   first; RichText::Parse flags which units are markup.
// - A shaped cluster (a Thai consonant and its marks, a letter and its combining accents) is one
//   place: each of its units reports the cluster's pen position and whole advance; the first unit's
//   quad draws the cluster, the others are collapsed to that pen point.
// - A truncated text stops its characters at the first line that did not fit.
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextDisplay.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

class Text : public MaskableGraphic, public PreferredSizeElement, public ITextDisplay {
  public:
    Text();
    ~Text() override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& text() const { return m_Text; }
    // A new text shows whole (any visible-units limit is dropped).
    virtual void SetText(const std::string& t);
    // Draws only the first `count` UTF-16 units of the laid-out text (markup counts); -1 draws all.
    // The layout stays that of the whole text and is not redone, so revealing a long line step by
    // step costs the quads shown, not a new layout each step.
    void SetVisibleUnits(int count);
    int visibleUnits() const { return m_VisibleUnits; }

    // The font by its name in the font list; an unknown name draws with the default font.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> f);
    const std::string& fontName() const { return m_FontName; }
    void SetFontName(const std::string& name);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a);
    bool alignByGeometry() const { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool on);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool on);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return m_MinSize; }
    void SetResizeTextMinSize(int s);
    int resizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextMaxSize(int s);

    // Layout pixels per local unit: the canvas scale factor (1 outside a canvas).
    float pixelsPerUnit() const;
    // The settings this text lays out with, for a rectangle of `extents` local units.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout of the last mesh build, and a second generator for measuring.
    TextGenerator& cachedTextGenerator() { return m_Generator; }
    const TextGenerator& cachedTextGenerator() const { return m_Generator; }
    TextGenerator& cachedTextGeneratorForLayout() const { return m_LayoutGenerator; }
    // Rebuilds the mesh now when it is out of date, so the read-back is current.
    void EnsureLayout();
    // Pivot of the rect that puts text at an anchor: UpperLeft (0, 1) ... LowerRight (1, 0).
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);

    std::string displayedText() const override;
    std::shared_ptr<Texture2D> mainTexture() const override;
    void SetColor(Color c) override;
    void SetMaterial(std::shared_ptr<Material> m) override;
    // Raised whenever the text's material or font atlas changes (effects that sample glyph UVs
    // request their glyphs again).
    Action<>& onMaterialDirty() { return m_OnMaterialDirty; }

    // Preferred width: the widest line unwrapped; preferred height: the lines wrapped at the
    // rect's width. Both in local units.
    float preferredWidth() const override;
    float preferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Lays out `text` (in place of text()) with this label's settings into vh and the cached
    // generator; subclasses that show a processed text build their mesh with it.
    void PopulateMeshFor(const std::string& text, VertexHelper& vh);
    // Called after the text marks its mesh dirty through one of its own setters.
    virtual void OnTextDirty() {}
    // Set while a subclass builds, so an atlas re-pack it causes does not mark the text dirty again.
    bool m_DisableFontTextureRebuiltCallback = false;

  private:
    void MarkTextDirty(bool layoutToo = true);
    void Listen(bool on);
    void FontTextureChanged();

    std::string m_Text;
    std::string m_FontName;
    mutable std::shared_ptr<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    bool m_RichText = true;
    float m_LineSpacing = 1.0f;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10, m_MaxSize = 40;
    int m_VisibleUnits = -1;

    TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
    Action<> m_OnMaterialDirty;
    std::shared_ptr<Font> m_ListenedFont;
    Action<>::Handle m_ListenHandle = 0;
};

}  // namespace Engine
