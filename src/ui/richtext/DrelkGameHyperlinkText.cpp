/*
 * Strips link markup from the label's text and keeps a record per link, which the mesh build later
 * fills with hit boxes. A text change or enabling redoes the output text and the records; their
 * boxes stay empty until the next mesh build, so clicks find no link before then. Link indices
 * count visible characters, while the mesh has quads for markup too, so they are translated before
 * the boxes are taken. A click only raises the event; opening an address is a separate call.
 */
#include "ui/richtext/DrelkGameHyperlinkText.h"

#include <algorithm>
#include <regex>

#include "engine/log/Log.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf16.h"
#include "services/device/DeviceInfo.h"
#include "ui/richtext/HyperlinkText.h"

namespace DrelkGame {

namespace {

const std::regex& ColorRegex() {
    static const std::regex re(R"(<[\s\S]*?>)");
    return re;
}

// Counts UTF-16 units, not bytes, to match the units that LayoutIndexOfVisible walks.
int PlainLength(const std::string& s) {
    return int(Engine::Utf8ToUtf16(std::regex_replace(s, ColorRegex(), "")).size());
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

void HyperlinkText::OnEnable() {
    Engine::Text::OnEnable();
    m_OutputText = GetOutputText(text());
}

// For "Hi <b>x</b> <a href=u>go</a>" the visible text before the link is "Hi x ", 5 characters,
// and "go" has 2, so the record runs from 20 to 27.
std::string HyperlinkText::GetOutputText(const std::string& outputText) {
    std::string builder;
    m_HrefInfos.clear();
    size_t p = 0;
    const auto& re = RichText::HrefRegex();
    for (auto it = std::sregex_iterator(outputText.begin(), outputText.end(), re);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        builder.append(outputText, p, size_t(m.position()) - p);
        const int before = PlainLength(builder), length = PlainLength(m.str(2));
        m_HrefInfos.push_back({m.str(1), 4 * before, 4 * (before + length) - 1, {}});
        builder += m.str(2);
        p = size_t(m.position() + m.length());
    }
    builder.append(outputText, p, std::string::npos);
    return builder;
}

int HyperlinkText::LayoutIndexOfVisible(int visible) const {
    // Walk the output text as the layout does (one character per UTF-16 unit) and skip what the
    // tag pattern removes when counting.
    const std::u16string units = Engine::Utf8ToUtf16(m_OutputText);
    int seen = 0;
    size_t i = 0;
    while (i < units.size()) {
        if (units[i] == u'<') {
            size_t close = units.find(u'>', i + 1);
            // A "<" that is never closed falls through and counts as visible, just as the tag
            // pattern leaves it in place in PlainLength.
            if (close != std::u16string::npos) {
                i = close + 1;
                continue;
            }
        }
        if (seen == visible) return int(i);
        ++seen;
        ++i;
    }
    return int(units.size()) + (visible - seen);
}

void HyperlinkText::OnPopulateMesh(Engine::VertexHelper& vh) {
    PopulateMeshFor(m_OutputText, vh);
    for (auto& info : m_HrefInfos) {
        // In the example of GetOutputText, visible characters 5 and 6 sit at layout characters 12
        // and 13, because "<b>" and "</b>" take seven places; the boxes then come from vertices 48
        // to 55.
        const int first = LayoutIndexOfVisible(info.startIndex / 4);
        const int last = LayoutIndexOfVisible((info.endIndex + 1) / 4 - 1);
        RichText::FillLinkBoxes(vh, 4 * first, 4 * (last + 1) - 1, info.boxes);
    }
}

std::string HyperlinkText::TargetAt(Engine::Vector2 localPoint) const {
    // Padded boxes of neighbouring links can overlap; the earlier link in the text then wins.
    for (const auto& info : m_HrefInfos) {
        for (Engine::Rect box : info.boxes) {
            Engine::Vector2 c = box.center();
            const float w = std::max(box.width, kMinHitWidth), h = std::max(box.height, kMinHitHeight);
            if (Engine::Rect(c.x - w / 2, c.y - h / 2, w, h).Contains(localPoint)) return info.name;
        }
    }
    return {};
}

void HyperlinkText::OnPointerClick(Engine::PointerEventData& e) {
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position,
                                                                          e.pressEventCamera, local))
        return;
    // The target is held by value, so a listener that changes the text and thereby clears the
    // records does not invalidate it.
    std::string target = TargetAt(local);
    if (target.empty()) return;
    Engine::Log::Debug("herf:" + target);
    OnHrefClick.Invoke(target);
}

bool HyperlinkText::OnClickHyperlinkText(const std::string& url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "mailto:")) {
        Engine::Log::Warning("HyperlinkText: refusing to open a link that is neither https nor mailto: " +
                             url);
        return false;
    }
    return Services::DeviceInfo::Default().OpenURL(url);
}

}  // namespace DrelkGame
