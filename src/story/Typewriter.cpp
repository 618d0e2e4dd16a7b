/*
 * Shows a line of rich text at once or reveals it step by step, and can fade its coloured parts
 * out. ShowText parses the colour tags into spans, then either shows the line or starts Typing,
 * which uses the spans to jump over tags. StopTextAnim cuts a reveal short from the stored line
 * and end action. BeforeFadeText rewrites the tags of the stored line through the same spans, and
 * ClearText ends that fade through m_IsCleared.
 */
#include "story/Typewriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace DrelkGame {

namespace {
const std::u16string kOpen = u"<color=#";
const std::u16string kClose = u"</color>";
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
    SetVisibleUnits(-1);
}

void Typewriter::SetVisibleUnits(int count) {
    if (!m_Text) m_Text = GetComponent<Engine::Text>();
    if (m_Text) m_Text->SetVisibleUnits(count);
}

void Typewriter::ShowText(const std::string& text, std::function<void()> endAction, bool animation) {
    // The reveal of an earlier line stops here without running its end action.
    StopAllCoroutines();
    m_ColorSpans.clear();
    std::u16string line = Engine::Utf8ToUtf16(text);
    std::u16string rest = line;
    int offset = 0;
    while (rest.find(kOpen) != std::u16string::npos && rest.find(kClose) != std::u16string::npos) {
        size_t a = rest.find(kOpen);
        size_t b = rest.find(kClose);
        // This is the position of '#', so the colour keeps it: "<color=#FF0000>" gives "#FF0000".
        size_t hash = a + 7;
        size_t gt = rest.find(u'>', hash);
        std::u16string colour =
            rest.substr(hash, gt == std::u16string::npos ? std::u16string::npos : gt - hash);
        // rest loses its parsed front each round, so offset turns positions in it back into
        // positions in the whole line. The 8 is the length of "</color>".
        m_ColorSpans.push_back({offset + static_cast<int>(a), offset + static_cast<int>(b), colour});
        rest.erase(0, b + 8);
        offset += static_cast<int>(b + 8);
    }
    if (animation) {
        m_FullText = text;
        m_EndAction = endAction;
        SetText(text);
        StartCoroutine(Typing(static_cast<int>(line.size()), std::move(endAction)));
    } else {
        SetText(text);
        if (endAction) endAction();
    }
}

// The whole line is laid out once; each step only draws more of it, so a step's cost does not
// grow with the line.
Engine::Coroutine Typewriter::Typing(int length, std::function<void()> endAction) {
    // For "Hi <color=#FF0000>yes</color>!" the length is 30, the span runs from 3 to 21 and
    // openLength is 15. The steps draw 1, 2, 19 (tag and "y"), 20, 29 ("s" and closing tag) and 30
    // units.
    SetVisibleUnits(0);
    co_await Engine::WaitForSeconds(TypeInterval);
    int position = 1;
    size_t span = 0;
    while (true) {
        // A colour span's opening tag comes in one step with its first letter, its closing tag in
        // one step with the letter before it.
        while (span < m_ColorSpans.size() &&
               m_ColorSpans[span].colorBeginIndex == m_ColorSpans[span].colorEndIndex)
            ++span;
        if (position < length && span < m_ColorSpans.size()) {
            const TypewriterColorSpan& s = m_ColorSpans[span];
            const int openLength = static_cast<int>(s.color.size()) + 8;
            if (s.colorBeginIndex <= position && position <= s.colorBeginIndex + openLength)
                position = s.colorBeginIndex + openLength + 1;
            // Checked after the opening jump, so a span of one letter opens and closes in the same
            // step.
            if (s.colorEndIndex <= position && position < s.colorEndIndex + 8) {
                position += 8;
                ++span;
            }
            position = std::min(position, length);
        }
        SetVisibleUnits(std::min(position, length));
        co_await Engine::WaitForSeconds(TypeInterval);
        if (position >= length) {
            SetVisibleUnits(-1);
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
        // Called through a copy, since the action may start the next line with ShowText, which
        // replaces m_EndAction.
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
    // Alpha digits put after the colour: "#FF0000" becomes "#FF0000E6", then "#FF0000B3", down to
    // "00". Each step searches for the tag the step before has written.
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
