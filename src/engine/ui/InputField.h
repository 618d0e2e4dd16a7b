#pragma once
// A one-line (or multi-line) text entry. Clicking (or selecting) it focuses it; while focused it
// takes the frame's typed text from Input::inputString() ('\b' or the backspace key deletes, return
// submits a single-line field, escape ends editing) and always edits at the end of the text. The
// content type filters what can be typed (and what SetText keeps); passwords and pins show masked.
// onValueChanged fires on every change, onEndEdit when focus is lost or the field submits.
#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    // 0: no limit; counted in UTF-16 units.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType t);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType t) { m_LineType = t; }
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool on) { m_ReadOnly = on; }
    const std::string& asteriskChar() const { return m_Asterisk; }
    void SetAsteriskChar(const std::string& c);
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float r) { m_CaretBlinkRate = r; }

    Text* textComponent() const;
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return m_Placeholder.Get(this); }
    void SetPlaceholder(Graphic* g);
    // Optional: a thin graphic shown blinking after the last character while focused.
    Graphic* caret() const { return m_Caret.Get(this); }
    void SetCaret(Graphic* g);

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Adds typed text at the end, through validation and the limit, as the keyboard does.
    void AppendTyped(const std::string& utf8);
    void Backspace();

    Action<const std::string&>& onValueChanged() { return m_OnValueChanged; }
    Action<const std::string&>& onEndEdit() { return m_OnEndEdit; }
    Action<const std::string&>& onSubmit() { return m_OnSubmit; }
    // Last say over each typed character: return it, another, or 0 to refuse.
    std::function<uint32_t(const std::string& text, int charIndex, uint32_t addedChar)> onValidateInput;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    // The content type's rule for one character appended to `text` (0: refused).
    static uint32_t ValidateChar(ContentType type, const std::u16string& text, uint32_t ch);

  private:
    void Set(const std::string& t, bool notify);
    bool Insert(uint32_t cp);
    void Submit();
    void UpdateLabel();
    void UpdateCaret();
    std::string Filtered(const std::string& t) const;

    std::string m_Text;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    bool m_ReadOnly = false;
    std::string m_Asterisk = "*";
    float m_CaretBlinkRate = 0.85f;
    PathRef<Text> m_TextComponent;
    PathRef<Graphic> m_Placeholder, m_Caret;
    bool m_Focused = false;
    float m_BlinkStart = 0;
    int64_t m_ActivatedFrame = -1;  // keys of the frame that focused the field are not typing
    Action<const std::string&> m_OnValueChanged, m_OnEndEdit, m_OnSubmit;
};

}  // namespace Engine
