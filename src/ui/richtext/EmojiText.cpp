#include "ui/richtext/EmojiText.h"

#include <charconv>
#include <regex>

#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf16.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/resource/Asset.h"

namespace DrelkGame {

namespace {

const std::regex& TagRegex() {
    static const std::regex re(EmojiText::kTagPattern);
    return re;
}

// Empty fields are kept, so column numbers stay fixed; even an empty line gives one field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = line.find('\t', start);
        out.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

bool ReadFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole field must be a number: "0.5x" parses up to the "x" and is rejected.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// Rows go into the table as they are read, so those before a bad or repeated row remain after a
// false return. Fields beyond the sixth are ignored, and the error text is written only on
// failure.
bool EmojiText::ParseTable(const std::string& text, std::unordered_map<std::string, EmojiInfo>& table,
                           std::string* error) {
    size_t pos = 0;
    int lineNo = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // Stepping to size + 1 is what ends the loop after the last line; a text ending in a line
        // break gives one more empty line, which is skipped.
        pos = end == std::string::npos ? text.size() + 1 : end + 1;
        if (++lineNo == 1) continue;  // header
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto f = SplitTabs(line);
        EmojiInfo info;
        bool ok =
            f.size() >= 6 && ReadFloat(f[3], info.x) && ReadFloat(f[4], info.y) && ReadFloat(f[5], info.size);
        if (ok && table.count(f[1])) {
            if (error)
                *error = "line " + std::to_string(lineNo) + " gives the tag " + f[1] + " a second time";
            return false;
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(lineNo) + " is malformed";
            return false;
        }
        table[f[1]] = info;
    }
    return true;
}

const std::unordered_map<std::string, EmojiInfo>& EmojiText::EmojiTable() {
    if (s_EmojiTable) return *s_EmojiTable;
    // The empty table is put in place before loading, so a failed load is reported once and not
    // tried again on each mesh build.
    s_EmojiTable.emplace();
    auto asset = AssetUtility::LoadAssetSync(kTableAsset, Framework::AssetKind::Text);
    if (!asset) {
        Engine::Log::Error(std::string("EmojiText: the emoji table ") + kTableAsset + " does not load");
        return *s_EmojiTable;
    }
    std::string error;
    if (!ParseTable(std::string(asset->Text()), *s_EmojiTable, &error))
        Engine::Log::Error("EmojiText: " + error + "; the table keeps " +
                           std::to_string(s_EmojiTable->size()) + " tags");
    return *s_EmojiTable;
}

void EmojiText::Awake() {
    Engine::Text::Awake();
    // The label draws its emoji quads through an emoji material; give it one when the template
    // did not.
    auto mat = material();
    // A material is kept only if its shader name contains "Emoji" and it already has an atlas
    // texture; otherwise a new one replaces it, even when the atlas picture fails to load.
    if (!mat || mat->shader().find("Emoji") == std::string::npos || !mat->GetTexture("_EmojiTex")) {
        auto emoji = Engine::Material::Create("UI/Emoji");
        if (auto tex = Engine::TextureLoader::TryLoad(std::string(kAtlasPicture)))
            emoji->SetTexture("_EmojiTex", tex);
        SetMaterial(emoji);
    }
}

std::string EmojiText::emojiText() const {
    return std::regex_replace(text(), TagRegex(), "%%");
}

std::unordered_map<int, EmojiInfo> EmojiText::KeyPositions() const {
    std::unordered_map<int, EmojiInfo> positions;
    if (!supportRichText()) return positions;
    const auto& table = EmojiTable();
    const std::string& s = text();
    // Every tag, known or not, is two characters of emojiText(), so later tags are counted from
    // where their percent signs really are.
    long removed = 0;
    // In "a[ok]b[no]" the first tag is at 1 and gets key 1. It shrinks from 4 characters to 2, so
    // the second tag, at 6, gets key 4, its place in "a%%b%%".
    for (auto it = std::sregex_iterator(s.begin(), s.end(), TagRegex()); it != std::sregex_iterator(); ++it) {
        // Tags are ASCII, but the text before them may not be: count UTF-16 units.
        long index = long(Engine::Utf8ToUtf16(std::string_view(s).substr(0, size_t(it->position()))).size());
        auto found = table.find(it->str());
        if (found != table.end()) positions[int(index - removed)] = found->second;
        removed += long(it->length()) - 2;
    }
    return positions;
}

void EmojiText::OnPopulateMesh(Engine::VertexHelper& vh) {
    if (!font()) return;
    EmojiTable();
    auto keys = KeyPositions();
    // Font texture callbacks are held off while the generator is filled, since that can itself
    // rebuild the texture. The former value is put back on both ways out; a new return below must
    // do the same.
    bool guard = m_DisableFontTextureRebuiltCallback;
    m_DisableFontTextureRebuiltCallback = true;
    Engine::RectTransform* rt = rectTransform();
    Engine::Vector2 extents = rt ? rt->rect().size() : Engine::Vector2{};
    auto& gen = cachedTextGenerator();
    gen.Populate(emojiText(), GetGenerationSettings(extents));
    const auto& verts = gen.verts();
    // The generator works in pixels; this factor brings its positions to local units.
    const float u = 1.0f / pixelsPerUnit();
    vh.Clear();
    if (verts.empty()) {
        m_DisableFontTextureRebuiltCallback = guard;
        return;
    }
    Engine::Vector2 first{verts[0].position.x * u, verts[0].position.y * u};
    Engine::Vector2 snapped = Engine::RectTransformUtility::PixelAdjustPoint(first, transform());
    // The offset that puts the first vertex on the pixel grid is applied to all vertices, so the
    // text moves as a whole and its spacing is kept.
    Engine::Vector2 r{snapped.x - first.x, snapped.y - first.y};
    size_t i = 0;
    while (i < verts.size()) {
        int k = int(i / 4);
        auto key = keys.find(k);
        // Both percent quads must be present, eight vertices in all. If the mesh ends earlier, the
        // glyph is drawn as ordinary text.
        if (key != keys.end() && i % 4 == 0 && i + 7 < verts.size()) {
            AppendEmojiQuad(vh, verts, i, key->second, u, r);
            i += 8;  // the two percent glyphs are not drawn
            continue;
        }
        Engine::UIVertex& v = tempVerts[i % 4];
        v = verts[i];
        v.position = v.position * u;
        v.position.x += r.x;
        v.position.y += r.y;
        if (i % 4 == 3) vh.AddUIVertexQuad(tempVerts);
        ++i;
    }
    m_DisableFontTextureRebuiltCallback = guard;
}

// Builds the picture from the first percent quad alone, whose vertices run upper-left,
// upper-right, lower-right, lower-left. They are taken in reverse, starting at the lower-left, so
// that they pair with the UV corners below.
void EmojiText::AppendEmojiQuad(Engine::VertexHelper& vh, const std::vector<Engine::UIVertex>& verts,
                                size_t i, const EmojiInfo& info, float u, Engine::Vector2 r) {
    const float w = verts[i + 1].position.x - verts[i].position.x;
    const float h = verts[i + 1].position.y - verts[i + 2].position.y;
    // For a percent glyph 20 wide and 18 high, W is 28, P 8.4 and F 5: the quad runs from 8.4 to
    // 36.4 right of the glyph's left edge and grows by 5 above and below, a 28 x 28 square centred
    // on the glyph's height.
    const float W = w * 2 * EmojiScale, P = W * 0.3f, F = (W - h) * 0.5f;
    tempVerts[0] = verts[i + 3];
    tempVerts[1] = verts[i + 2];
    tempVerts[2] = verts[i + 1];
    tempVerts[3] = verts[i];
    tempVerts[0].position.x += P, tempVerts[0].position.y -= F;
    tempVerts[1].position.x += W + P - w, tempVerts[1].position.y -= F;
    tempVerts[2].position.x += W + P - w, tempVerts[2].position.y += F;
    tempVerts[3].position.x += P, tempVerts[3].position.y += F;
    // Insets each side by 1/64 of the cell, so that filtering at the edges does not pick up
    // neighbouring cells. A cell at x 0.25 of size 0.125 is sampled from 0.251953125 to
    // 0.373046875.
    const float g = info.size * 0.03125f * 0.5f;
    const Engine::Vector4 uv[4] = {{info.x + g, info.y + g, 0, 0},
                                   {info.x + info.size - g, info.y + g, 0, 0},
                                   {info.x + info.size - g, info.y + info.size - g, 0, 0},
                                   {info.x + g, info.y + info.size - g, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        tempVerts[k].position = tempVerts[k].position * u;
        tempVerts[k].position.x += r.x;
        tempVerts[k].position.y += r.y;
        tempVerts[k].uv1 = uv[k];
        // The picture keeps its own colours: only the text's opacity carries over.
        tempVerts[k].color = Engine::Color32(255, 255, 255, tempVerts[k].color.a);
    }
    vh.AddUIVertexQuad(tempVerts);
}

float EmojiText::preferredWidth() const {
    Engine::RectTransform* rt = rectTransform();
    Engine::Vector2 size = rt ? rt->rect().size() : Engine::Vector2{};
    return cachedTextGeneratorForLayout().GetPreferredWidth(emojiText(), GetGenerationSettings(size)) /
           pixelsPerUnit();
}

// The current rectangle size goes into the settings, so where the text wraps, the height follows
// the present width.
float EmojiText::preferredHeight() const {
    Engine::RectTransform* rt = rectTransform();
    Engine::Vector2 size = rt ? rt->rect().size() : Engine::Vector2{};
    return cachedTextGeneratorForLayout().GetPreferredHeight(emojiText(), GetGenerationSettings(size)) /
           pixelsPerUnit();
}

}  // namespace DrelkGame
