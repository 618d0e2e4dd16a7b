/*
 * Turns link markup into coloured text and inline image tags into child images, in two phases. A
 * text change or enabling runs UpdateQuadImage, which rebuilds the output text, the link records
 * and the image list; the mesh build then positions the images, measures the links and draws
 * underlines. The phases share vertex indices, which hold only for the output text they were
 * computed from. They count markup characters as well, because the layout gives those quads too.
 * Clicks are tested against the boxes of the latest mesh build.
 */
#include "ui/richtext/HyperlinkText.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf16.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame::RichText {

namespace {

// Both patterns match across line breaks: [\s\S] stands for "any unit".
const std::regex& ImageRegex() {
    // Group 1 is the sprite name and group 2 the size. Spacing must match exactly, or the tag
    // stays ordinary text. A size may end in "%", but only its number is read later, so "50%"
    // gives 50.
    static const std::regex re(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return re;
}

// The layout makes one quad per UTF-16 unit, so byte offsets would drift after non-ASCII text:
// U+1F600 is four bytes in UTF-8 but two units, hence eight vertices.
int Utf16Length(std::string_view utf8) {
    return int(Engine::Utf8ToUtf16(utf8).size());
}

Engine::Vector2 XY(const Engine::UIVertex& v) {
    return {v.position.x, v.position.y};
}

}  // namespace

const std::regex& HrefRegex() {
    // The shown text is matched lazily, so it stops at the nearest "</a>" and two links in a row
    // stay separate.
    static const std::regex re(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return re;
}

// Expects startIndex on a quad's first vertex, because line breaks are looked for only at
// multiples of four.
void FillLinkBoxes(const Engine::VertexHelper& vh, int startIndex, int endIndex,
                   std::vector<Engine::Rect>& boxes) {
    boxes.clear();
    const int count = vh.currentVertCount();
    // A link that starts past the end of the mesh, as when the text was cut short, is left without
    // boxes.
    if (startIndex < 0 || startIndex >= count) return;
    const auto& verts = vh.vertices();
    Engine::Vector2 p = XY(verts[size_t(startIndex)]);
    float x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
    float lastQuadLeft = p.x;
    // The last vertex is left out without loss: the other three corners of an upright quad already
    // span it.
    for (int v = startIndex; v < endIndex && v < count; ++v) {
        Engine::Vector2 q = XY(verts[size_t(v)]);
        // A character starting left of the one before it begins the next line. (Comparing with the
        // box's left edge instead would miss the break of a link that starts a line.)
        if (v % 4 == 0 && v > startIndex && q.x < lastQuadLeft - 0.01f) {
            // With quads whose left edges are at 40, 50, 0 and 10, the third lies left of 50 and
            // closes the first box; the fourth, right of 0, joins the second.
            boxes.push_back(Engine::Rect::MinMax(x0, y0, x1, y1));
            x0 = x1 = q.x, y0 = y1 = q.y;
        } else {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        if (v % 4 == 0) lastQuadLeft = q.x;
    }
    boxes.push_back(Engine::Rect::MinMax(x0, y0, x1, y1));
}

void HyperlinkText::OnEnable() {
    Engine::Text::OnEnable();
    UpdateQuadImage();
}

std::string HyperlinkText::GetOutputText(const std::string& outputText) {
    std::string builder;
    m_HrefInfos.clear();
    size_t p = 0;
    for (auto it = std::sregex_iterator(outputText.begin(), outputText.end(), HrefRegex());
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        builder.append(outputText, p, size_t(m.position()) - p);
        builder += kLinkColorTag;
        HyperlinkInfo info;
        // Measured after the colour tag is appended: "Go <a href=u>hi</a>" has 3 + 15 units before
        // "hi", so the record runs from vertex 72 to 79.
        const int len = Utf16Length(builder);
        info.startIndex = 4 * len;
        info.endIndex = 4 * (len + Utf16Length(m.str(2))) - 1;
        info.name = m.str(1);
        m_HrefInfos.push_back(std::move(info));
        builder += m.str(2);
        builder += "</color>";
        p = size_t(m.position() + m.length());
    }
    builder.append(outputText, p, std::string::npos);
    return builder;
}

void HyperlinkText::UpdateQuadImage() {
    m_OutputText = GetOutputText(text());
    m_ImagesVertexIndex.clear();
    size_t tags = 0;
    for (auto it = std::sregex_iterator(m_OutputText.begin(), m_OutputText.end(), ImageRegex());
         it != std::sregex_iterator(); ++it, ++tags) {
        const auto& m = *it;
        // Points at the last vertex of the quad for the tag's "<": a tag at unit 5 gives 4 x 5 + 3
        // = 23.
        m_ImagesVertexIndex.push_back(
            4 * Utf16Length(std::string_view(m_OutputText).substr(0, size_t(m.position()))) + 3);
        // Drops references to images that no longer exist, so that the slots line up with the tags
        // again.
        std::erase_if(m_ImagesPool, [](const Engine::Ref<Engine::Image>& r) { return !r; });
        // An empty pool first adopts images on active direct children, so existing ones are reused
        // before new ones are created.
        if (m_ImagesPool.empty())
            for (int c = 0; c < transform()->childCount(); ++c) {
                Engine::GameObject* child = transform()->GetChild(c)->gameObject();
                if (child->activeInHierarchy())
                    if (auto* img = child->GetComponent<Engine::Image>()) m_ImagesPool.emplace_back(img);
            }
        if (m_ImagesVertexIndex.size() > m_ImagesPool.size()) {
            Engine::GameObject* go = Engine::GameObject::CreateUI("Image", transform());
            go->SetLayer(gameObject()->layer());
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalScale({1, 1, 1});
            m_ImagesPool.emplace_back(go->AddComponent<Engine::Image>());
        }
        const std::string name = m.str(1);
        const float side = std::strtof(m.str(2).c_str(), nullptr);
        Engine::Image* image = m_ImagesPool[m_ImagesVertexIndex.size() - 1].get();
        if (!image) continue;
        // The sprite is loaded again only when its name differs from the tag's, so a loader should
        // return sprites named as requested to avoid repeated loads.
        if (!image->sprite() || image->sprite()->name() != name)
            image->SetSprite(funLoadSprite ? funLoadSprite(name) : AssetUtility::LoadSpriteSync(name));
        if (auto* rt = image->rectTransform()) {
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, side);
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, side);
        }
        image->SetEnabled(true);
    }
    // Surplus images are disabled, not destroyed, and stay in the pool for a later text with more
    // tags.
    for (size_t i = tags; i < m_ImagesPool.size(); ++i)
        if (auto* image = m_ImagesPool[i].get()) image->SetEnabled(false);
}

void HyperlinkText::OnPopulateMesh(Engine::VertexHelper& vh) {
    PopulateMeshFor(m_OutputText, vh);
    // The order matters: placeholders are collapsed before the link boxes are measured, so their
    // glyph size does not widen a box, and underlines come last because they need the boxes and
    // append vertices.
    PlaceImages(vh);
    for (auto& info : m_HrefInfos) FillLinkBoxes(vh, info.startIndex, info.endIndex, info.boxes);
    AddUnderlines(vh);
}

void HyperlinkText::PlaceImages(Engine::VertexHelper& vh) {
    const int count = vh.currentVertCount();
    for (size_t i = 0; i < m_ImagesVertexIndex.size() && i < m_ImagesPool.size(); ++i) {
        const int e = m_ImagesVertexIndex[i];
        Engine::Image* image = m_ImagesPool[i].get();
        // Skips images that are gone and placeholders whose quad did not make it into the mesh.
        if (!image || e >= count || e < 3) continue;
        Engine::UIVertex v;
        vh.PopulateUIVertex(v, e);
        Engine::Vector2 size =
            image->rectTransform() ? image->rectTransform()->rect().size() : Engine::Vector2{};
        // The quad's last vertex is its lower-left corner; half the size is added to reach the
        // middle of a centred image. A corner at (10, -20) with a 40 x 40 image gives (30, 0).
        image->transform()->SetLocalPosition({v.position.x + size.x / 2, v.position.y + size.y / 2, 0});
        // Collapse the placeholder quad to one point so only the image shows.
        Engine::UIVertex first;
        vh.PopulateUIVertex(first, e - 3);
        Engine::UIVertex collapsed = v;
        collapsed.position = first.position;
        for (int k = e - 2; k <= e; ++k) vh.SetUIVertex(collapsed, k);
    }
    m_ImagesVertexIndex.clear();  // one build consumes them
}

void HyperlinkText::AddUnderlines(Engine::VertexHelper& vh) {
    Engine::RectTransform* rt = rectTransform();
    Engine::Vector2 extents = rt ? rt->rect().size() : Engine::Vector2{};
    auto& gen = cachedTextGeneratorForLayout();
    // The underscore is generated only for its texture coordinates and other vertex data; its
    // positions and colour are replaced below. This overwrites what the layout generator held
    // before.
    gen.Populate(std::string("_"), GetGenerationSettings(extents));
    if (gen.vertexCount() < 4) return;
    // The bar rises from the bottom of the box by a fifth of the font size: 6 units at size 30.
    const float t = 0.2f * float(fontSize());
    for (const auto& info : m_HrefInfos) {
        for (const auto& box : info.boxes) {
            const float x = box.x, y = box.y, w = box.width;
            const Engine::Vector3 corners[4] = {{x, y + t, 0}, {x + w, y + t, 0}, {x + w, y, 0}, {x, y, 0}};
            for (int k = 0; k < 4; ++k) {
                m_UnderlineVerts[k] = gen.verts()[size_t(k)];
                m_UnderlineVerts[k].color = kLinkColor;
                m_UnderlineVerts[k].position = corners[k];
            }
            vh.AddUIVertexQuad(m_UnderlineVerts);
        }
    }
}

// The pointer leads into the link records and is valid only until the text is processed again.
const HyperlinkText::HyperlinkInfo* HyperlinkText::LinkAt(Engine::Vector2 localPoint) const {
    for (const auto& info : m_HrefInfos)
        for (const auto& box : info.boxes)
            if (box.Contains(localPoint)) return &info;
    return nullptr;
}

void HyperlinkText::OnPointerClick(Engine::PointerEventData& e) {
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position,
                                                                          e.pressEventCamera, local))
        return;
    if (const HyperlinkInfo* info = LinkAt(local)) {
        const std::string target = info->name;  // a listener may change the text
        m_OnHrefClick.Invoke(target);
    }
}

}  // namespace DrelkGame::RichText
