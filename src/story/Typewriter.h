#pragma once
// Reveals a line on its text one step a frame, as if typed, or shows it at once. The whole line is
// set and laid out once and each step draws more of it (the text's visible units), so the layout
// is that of the finished line from the first step, colour tags keep working while it types, and a
// step costs the same on a long line as on a short one. Positions count 16-bit text units.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

struct TypewriterColorSpan {
    int colorBeginIndex = 0;
    int colorEndIndex = 0;
    std::u16string color;
};

class Typewriter : public Engine::MonoBehaviour {
  public:
    static constexpr float TypeInterval = 0.008f;

    bool WantsUpdates() const override { return false; }
    void Awake() override;

    void ShowText(const std::string& text, std::function<void()> endAction, bool animation);
    void StopTextAnim();
    void ClearText();
    // The colour fade; the caller runs it on its own object.
    Engine::Coroutine BeforeFadeText();

    // design names
    const std::vector<TypewriterColorSpan>& colorSpans() const { return m_ColorSpans; }
    const std::string& fullText() const { return m_FullText; }
    bool isCleared() const { return m_IsCleared; }
    Engine::Text* textComponent() const { return m_Text; }

  private:
    Engine::Coroutine Typing(int length, std::function<void()> endAction);
    void SetText(const std::u16string& text);
    void SetText(const std::string& text);
    void SetVisibleUnits(int count);

    Engine::Text* m_Text = nullptr;
    std::string m_FullText;
    std::function<void()> m_EndAction;
    std::vector<TypewriterColorSpan> m_ColorSpans;
    bool m_IsCleared = false;
};

}  // namespace DrelkGame
