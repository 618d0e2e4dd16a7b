/*
 * Draws one flat image under each laid-out line of a label and fades those images for as long as a
 * press lasts. Start finds the label and measures its text; Update then polls the label's text
 * generator and calls Build on the first layout and on a changed character count. Build turns the
 * lines into records through GetLineInfos, hands them to CreateUnderlines and then evens out the
 * widths. m_Underlines is the shared state: CreateUnderlines refills it, and Build and ScaleAlpha
 * work on whatever it holds.
 */
#include "ui/richtext/LinkText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "foundations/util/TransformHelper.h"

namespace DrelkGame {

void LinkText::Start() {
    m_Label = gameObject()->GetComponent<Engine::Text>();
    if (!m_Label) {
        Engine::Log::Warning("LinkText: " + gameObject()->name() + " has no text label to underline");
        return;
    }
    m_TextWidth = GetTextWidth(m_Label->text(), *m_Label);
}

int LinkText::GetTextWidth(const std::string& message, Engine::Text& tex) {
    auto font = tex.font();
    if (!font) return 0;
    font->RequestCharactersInTexture(message, tex.fontSize(), tex.fontStyle());
    const std::u16string units = Engine::Utf8ToUtf16(message);
    int width = 0;
    // Walks code points rather than UTF-16 units, so a surrogate pair is measured once and skipped
    // as two units. The max with 1 keeps the loop moving even if n comes back as 0.
    for (size_t i = 0; i < units.size();) {
        int n = 1;
        uint32_t cp = Engine::CodePointAt(units, i, &n);
        Engine::CharacterInfo ci;
        if (font->GetCharacterInfo(cp, ci, tex.fontSize(), Engine::FontStyle::Normal)) width += ci.advance;
        i += size_t(std::max(n, 1));
    }
    return width;
}

void LinkText::Update() {
    if (!m_Label) return;
    const auto& gen = m_Label->cachedTextGenerator();
    // Without a line there is nothing to place underlines by, so the first build waits here.
    // Storing the count before Build keeps the check below from building again in the same call.
    if (gen.lineCount() >= 1 && !m_IsBuilt) {
        m_IsBuilt = true;
        m_CharacterCount = gen.characterCount();
        Build();
    }
    if (m_IsBuilt && gen.characterCount() != m_CharacterCount) {
        m_CharacterCount = gen.characterCount();
        Build();
    }
}

void LinkText::Build() {
    CreateUnderlines(GetLineInfos());
    if (m_Underlines.empty()) return;
    // Whole-number division: a text width of 100 over 3 underlines gives 33 each. This replaces
    // the rect width CreateUnderlines took from the line. The empty check above also keeps the
    // divisor from being zero.
    const int each = m_TextWidth / int(m_Underlines.size());
    for (auto& u : m_Underlines)
        if (auto* rt = u ? u->rectTransform() : nullptr)
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, float(each));
}

std::vector<LinkTextVertexInfo> LinkText::GetLineInfos() {
    std::vector<LinkTextVertexInfo> list;
    if (!m_Label) return list;
    const auto& gen = m_Label->cachedTextGenerator();
    const auto& chars = gen.characters();
    for (const auto& line : gen.lines()) {
        // A line whose start has no character entry is left out, so the list can be shorter than
        // the label's line count.
        if (line.startCharIdx < 0 || line.startCharIdx >= int(chars.size())) continue;
        const auto& c = chars[size_t(line.startCharIdx)];
        LinkTextVertexInfo info;
        info.color = m_Label->color();
        info.height = float(std::max(m_Label->fontSize() / 10, 1));
        info.width = GetLineWidth(line.startCharIdx, chars);
        info.position = {c.cursorPos.x, c.cursorPos.y - float(line.height), 0};
        info.pivot = GetPivot(m_Label->alignment());
        list.push_back(info);
    }
    return list;
}

// Finds the end of a line by the cursor jumping back to the left. With cursor x values 0, 10, 20,
// 0, 10, index 0 stops at the drop from 20 to 0 and returns 20; index 3 meets no drop and returns
// 10 from the last entry. The width runs to the last character's cursor, not past its glyph. An
// index out of range, or the very last one, gives 0.
float LinkText::GetLineWidth(int idx, const std::vector<Engine::UICharInfo>& info) {
    const int count = int(info.size());
    if (idx < 0 || idx >= count) return 0;
    const float start = info[size_t(idx)].cursorPos.x;
    float result = 0;
    while (idx < count - 1) {
        if (info[size_t(idx)].cursorPos.x > info[size_t(idx) + 1].cursorPos.x)
            return info[size_t(idx)].cursorPos.x - start;
        if (idx + 2 == count) result = info[size_t(idx) + 1].cursorPos.x - start;
        ++idx;
    }
    return result;
}

// The value modulo 3 picks x and the value divided by 3 picks y: 5 is column 2, row 1, hence {1,
// 0.5}.
Engine::Vector2 LinkText::GetPivot(Engine::TextAnchor anchor) {
    switch (int(anchor)) {
        case 0:
            return {0, 1};
        case 1:
            return {0.5f, 1};
        case 2:
            return {1, 1};
        case 3:
            return {0, 0.5f};
        case 4:
            return {0.5f, 0.5f};
        case 5:
            return {1, 0.5f};
        case 6:
            return {0, 0};
        case 7:
            return {0.5f, 0};
        case 8:
            return {1, 0};
        default:
            return {0, 0};
    }
}

void LinkText::CreateUnderlines(const std::vector<LinkTextVertexInfo>& list) {
    TransformHelper::DestroyAllChildren(transform());
    m_Underlines.clear();
    const int alignment = m_Label ? int(m_Label->alignment()) : 0;
    for (size_t a = 0; a < list.size(); ++a) {
        const auto& e = list[a];
        const int w = int(e.width), h = int(e.height);
        // A line too thin or too short for one pixel gets no underline.
        if (w <= 0 || h <= 0) continue;
        Engine::GameObject* go = Engine::GameObject::CreateUI("underline" + std::to_string(a), nullptr);
        go->transform()->SetParent(transform(), false);
        auto* image = go->AddComponent<Engine::Image>();
        m_Underlines.emplace_back(image);
        auto* rt = image->rectTransform();
        rt->SetPivot(e.pivot);
        auto tex = std::make_shared<Engine::Texture2D>(w, h, Engine::Color32(e.color));
        tex->Apply();
        auto sprite = Engine::Sprite::Create(tex, Engine::Rect(0, 0, float(w), float(h)), {0, 0});
        image->SetSprite(sprite);
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, float(w));
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, float(h));
        float x = e.position.x;
        // The x has to suit the pivot from GetPivot. A right-aligned line starting at -40 with
        // width 100 is anchored at 60, its right end, because its pivot x is 1; centred lines sit
        // at 0, and left-aligned ones keep their start.
        if (alignment == 1 || alignment == 4 || alignment == 7) x = 0;
        if (alignment == 2 || alignment == 5 || alignment == 8) x = e.position.x + e.width;
        rt->SetAnchoredPosition({x, e.position.y});
    }
}

void LinkText::ScaleAlpha(float factor) {
    for (auto& u : m_Underlines) {
        Engine::Image* image = u.get();
        if (!image || !image->sprite() || !image->sprite()->texture()) continue;
        auto& px = image->sprite()->texture()->mutablePixels();
        // Scales the stored alpha in place, so no original value is kept: 200 becomes 140 on a
        // press and 200 again on release. Rounding can overshoot, as 179 / 0.7 rounds to 256, and
        // without the clamp that would wrap to 0 in eight bits.
        for (auto& p : px) p.a = uint8_t(std::clamp(std::lround(p.a * factor), 0L, 255L));
        image->SetVerticesDirty();
    }
}

void LinkText::OnPointerDown(Engine::PointerEventData&) {
    ScaleAlpha(kPressedAlpha);
}

void LinkText::OnPointerUp(Engine::PointerEventData&) {
    ScaleAlpha(1.0f / kPressedAlpha);
}

}  // namespace DrelkGame
