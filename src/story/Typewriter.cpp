#include "story/Typewriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace DrelkGame {

namespace {
const std::u16string kOpen = u"<color=#";
const std::u16string kClose = u"</color>";
const std::u16string kClear = u"#00000000";

void ReplaceAll(std::u16string& s, const std::u16string& from, const std::u16string& to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
}  // namespace

void Typewriter::Awake() {
    m_Text = GetComponent<Engine::Text>();
}

void Typewriter::SetText(const std::u16string& text) {
    SetText(Engine::Utf16ToUtf8(text));
}

void Typewriter::SetText(const std::string& text) {
    if (!m_Text) m_Text = GetComponent<Engine::Text>();
    if (m_Text) m_Text->SetText(text);
}

void Typewriter::ShowText(const std::string& text, std::function<void()> endAction, bool animation) {
    StopAllCoroutines();
    m_ColorSpans.clear();
    std::u16string line = Engine::Utf8ToUtf16(text);
    std::u16string rest = line;
    int offset = 0;
    while (rest.find(kOpen) != std::u16string::npos && rest.find(kClose) != std::u16string::npos) {
        size_t a = rest.find(kOpen);
        size_t b = rest.find(kClose);
        size_t hash = a + 7;
        size_t gt = rest.find(u'>', hash);
        std::u16string colour =
            rest.substr(hash, gt == std::u16string::npos ? std::u16string::npos : gt - hash);
        m_ColorSpans.push_back({offset + static_cast<int>(a), offset + static_cast<int>(b), colour});
        rest.erase(0, b + 8);
        offset += static_cast<int>(b + 8);
    }
    if (animation) {
        m_FullText = text;
        m_EndAction = endAction;
        StartCoroutine(Typing(std::move(line), std::move(endAction)));
    } else {
        SetText(text);
        if (endAction) endAction();
    }
}

Engine::Coroutine Typewriter::Typing(std::u16string line, std::function<void()> endAction) {
    SetText(std::string());
    co_await Engine::WaitForSeconds(TypeInterval);
    const int length = static_cast<int>(line.size());
    int position = 1;
    size_t span = 0;
    while (true) {
        std::u16string shown;
        if (position > length) {
            shown = line + u"<color=#00000000></color>";
        } else {
            std::u16string head = line.substr(0, static_cast<size_t>(position));
            std::u16string tail = line.substr(static_cast<size_t>(position));
            if (span < m_ColorSpans.size() &&
                m_ColorSpans[span].colorBeginIndex != m_ColorSpans[span].colorEndIndex) {
                const TypewriterColorSpan& s = m_ColorSpans[span];
                const int colourLength = static_cast<int>(s.color.size());
                auto cut = [&] {
                    position = std::min(position, length);
                    head = line.substr(0, static_cast<size_t>(position));
                    tail = line.substr(static_cast<size_t>(position));
                };
                if (s.colorBeginIndex <= position && position <= s.colorBeginIndex + colourLength + 8) {
                    position = s.colorBeginIndex + colourLength + 9;
                    cut();
                }
                if (s.colorBeginIndex < position && position < s.colorEndIndex) {
                    head += kClose;
                    tail = line.substr(static_cast<size_t>(position),
                                       static_cast<size_t>(s.colorEndIndex - position)) +
                           line.substr(std::min(line.size(), static_cast<size_t>(s.colorEndIndex) + 8));
                }
                if (s.colorEndIndex <= position && position < s.colorEndIndex + 8) {
                    position += 8;
                    cut();
                    ++span;
                }
            }
            for (const TypewriterColorSpan& s : m_ColorSpans) ReplaceAll(tail, s.color, kClear);
            shown = head + u"<color=#00000000>" + tail + kClose;
        }
        SetText(shown);
        co_await Engine::WaitForSeconds(TypeInterval);
        if (position >= length) {
            if (endAction) endAction();
            co_return;
        }
        ++position;
    }
}

void Typewriter::StopTextAnim() {
    StopAllCoroutines();
    SetText(m_FullText);
    if (m_EndAction) {
        auto action = m_EndAction;
        action();
    }
}

void Typewriter::ClearText() {
    SetText(std::string());
    m_IsCleared = true;
}

Engine::Coroutine Typewriter::BeforeFadeText() {
    if (m_ColorSpans.empty()) co_return;
    m_IsCleared = false;
    static const char* const kSuffixes[] = {"E6", "B3", "80", "33", "00"};
    int step = 0;
    while (true) {
        co_await Engine::WaitForSeconds(0.02f);
        for (const TypewriterColorSpan& s : m_ColorSpans) {
            std::string colour = Engine::Utf16ToUtf8(s.color);
            std::string from = "<color=" + colour + (step == 0 ? "" : kSuffixes[step - 1]) + ">";
            std::string to = "<color=" + colour + kSuffixes[step] + ">";
            for (size_t at = m_FullText.find(from); at != std::string::npos;
                 at = m_FullText.find(from, at + to.size()))
                m_FullText.replace(at, from.size(), to);
        }
        ++step;
        if (m_IsCleared) m_FullText.clear();
        SetText(m_FullText);
        if (m_IsCleared || step >= 5) co_return;
    }
}

}  // namespace DrelkGame
