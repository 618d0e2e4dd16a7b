/*
 * Edits a UTF-8 string by converting it to UTF-16, changing its end and converting it back. Typed
 * input goes from Update through AppendTyped to Insert or Backspace, while text set from code is
 * rebuilt in one go by Filtered; ValidateChar supplies the rules of the content types. UpdateLabel
 * then pushes the result, masked if needed, to the text component and switches the placeholder.
 * m_Focused gates keyboard handling and the caret, and DeactivateInputField alone clears it and
 * raises m_OnEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <cstring>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace Engine {

namespace {

bool IsDigit(uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Masked(InputField::ContentType t) {
    return t == InputField::ContentType::Password || t == InputField::ContentType::Pin;
}

}  // namespace

uint32_t InputField::ValidateChar(ContentType type, const std::u16string& text, uint32_t ch) {
    // Control characters are refused for every type, but newline passes here because Standard,
    // Autocorrected and Password accept it; the other types refuse it further down.
    if (ch < 0x20 && ch != '\n') return 0;
    if (ch == 0x7F) return 0;
    char16_t last = text.empty() ? 0 : text.back();
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return ch;
        case ContentType::IntegerNumber:
            if (IsDigit(ch)) return ch;
            return ch == '-' && text.empty() ? ch : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(ch)) return ch;
            if (ch == '-' && text.empty()) return ch;
            // A comma is stored as a point, and only one point fits: "1" plus ',' gives "1.",
            // while "1.5" plus ',' is refused.
            if ((ch == '.' || ch == ',') && text.find(u'.') == std::u16string::npos) return '.';
            return 0;
        case ContentType::Pin:
            return IsDigit(ch) ? ch : 0;
        case ContentType::Alphanumeric:
            return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case ContentType::Name: {
            // Case is forced from the position in the word, so "ann LEE" typed letter by letter
            // becomes "Ann Lee". An apostrophe does not start a new word: the letter after it is
            // made lower case.
            bool wordStart = text.empty() || last == ' ';
            if (ch == ' ') return !text.empty() && last != ' ' && last != '\'' ? ch : 0;
            if (ch == '\'') return !text.empty() && last != ' ' && last != '\'' ? ch : 0;
            if (IsAsciiLetter(ch)) {
                bool upper = ch <= 'Z';
                if (wordStart && !upper) return ch - 32;
                if (!wordStart && upper) return ch + 32;
                return ch;
            }
            // Characters beyond ASCII are taken as they are, with no case change.
            return ch >= 0x80 ? ch : 0;
        }
        case ContentType::EmailAddress: {
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == '@') return text.find(u'@') == std::u16string::npos ? ch : 0;
            if (ch == '.') return !text.empty() && last != '.' ? ch : 0;
            // The range check comes first so that the cast to int only sees ASCII values.
            if (ch < 0x80 && std::strchr("!#$%&'*+-/=?^_`{|}~", int(ch))) return ch;
            return 0;
        }
    }
    return 0;
}

void InputField::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("text", m_Text);
    v.Field("characterLimit", m_CharacterLimit);
    v.Enum("contentType", m_ContentType);
    v.Enum("lineType", m_LineType);
    v.Field("readOnly", m_ReadOnly);
    v.Field("asteriskChar", m_Asterisk);
    v.Field("caretBlinkRate", m_CaretBlinkRate);
    m_TextComponent.Reflect(v, "textComponent", this);
    m_Placeholder.Reflect(v, "placeholder", this);
    m_Caret.Reflect(v, "caret", this);
    // Filtering waits until all fields are read because it depends on the limit, content type and
    // line type. Loading raises no m_OnValueChanged.
    if (v.reading()) {
        if (m_Asterisk.empty()) m_Asterisk = "*";
        m_Text = Filtered(m_Text);
        if (isActiveAndEnabled()) UpdateLabel();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
    UpdateCaret();
}

void InputField::OnDisable() {
    // Ends a running edit first, so listeners still get m_OnEndEdit when the field is disabled
    // while focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

// Rebuilds the text one code point at a time, passing what was kept so far to ValidateChar, so
// position rules see the accepted text and not the raw input.
std::string InputField::Filtered(const std::string& t) const {
    std::u16string in = Utf8ToUtf16(t), out;
    for (size_t i = 0; i < in.size();) {
        int n = 1;
        uint32_t cp = CodePointAt(in, i, &n);
        i += size_t(n);
        if (cp == '\n' && m_LineType != LineType::MultiLineNewline) continue;
        uint32_t ok =
            m_ContentType == ContentType::Standard && cp >= 0x20 ? cp : ValidateChar(m_ContentType, out, cp);
        if (!ok) continue;
        size_t before = out.size();
        std::string one;
        AppendUtf8(one, ok);
        out += Utf8ToUtf16(one);
        // Undoes the whole character, never half a surrogate pair: with a limit of 3, "ab" plus a
        // two-unit character would make 4, so "ab" stays. Nothing after it is tried.
        if (m_CharacterLimit > 0 && int(out.size()) > m_CharacterLimit) {
            out.resize(before);
            break;
        }
    }
    return Utf16ToUtf8(out);
}

void InputField::Set(const std::string& t, bool notify) {
    // The comparison uses the filtered text, so input that filters down to the current text
    // changes nothing and notifies nobody.
    std::string next = Filtered(t);
    if (next == m_Text) return;
    m_Text = next;
    UpdateLabel();
    if (notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::SetCharacterLimit(int n) {
    m_CharacterLimit = std::max(0, n);
    Set(m_Text, true);
}

void InputField::SetContentType(ContentType t) {
    m_ContentType = t;
    Set(m_Text, true);
    // Set returns early when the text survives unchanged, yet a switch to or from a masked type
    // must still redraw the label.
    UpdateLabel();
}

void InputField::SetAsteriskChar(const std::string& c) {
    m_Asterisk = c.empty() ? "*" : c;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* t) {
    m_TextComponent.Set(t);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_Placeholder.Set(g);
    UpdateLabel();
}

void InputField::SetCaret(Graphic* g) {
    m_Caret.Set(g);
    UpdateCaret();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent()) {
        if (Masked(m_ContentType)) {
            std::u16string units = Utf8ToUtf16(m_Text);
            std::string shown;
            // Skipping low surrogates gives one mask per code point: a letter and a surrogate pair
            // are three units but show two masks.
            for (size_t i = 0; i < units.size(); ++i)
                if (!IsLowSurrogate(units[i])) shown += m_Asterisk;
            t->SetText(shown);
        } else {
            t->SetText(m_Text);
        }
    }
    if (Graphic* p = placeholder()) p->SetEnabled(m_Text.empty());
}

// Shows or hides the caret for the current blink phase and, when visible, moves it behind the last
// character. Update calls it each frame while focused, which is what drives the blinking.
void InputField::UpdateCaret() {
    Graphic* c = caret();
    if (!c) return;
    // The rate counts full on-off cycles per second, and even half cycles are visible: at 0.85
    // each phase lasts about 0.59 s. A rate of 0 or less keeps the caret steady.
    bool blinkOn = m_CaretBlinkRate <= 0 ||
                   int(std::floor((Time::unscaledTime() - m_BlinkStart) * m_CaretBlinkRate * 2.0f)) % 2 == 0;
    bool show = m_Focused && !m_ReadOnly && blinkOn;
    if (c->enabled() != show) c->SetEnabled(show);
    if (!show) return;
    Text* t = textComponent();
    RectTransform* tr = t ? t->rectTransform() : nullptr;
    RectTransform* cr = c->rectTransform();
    if (!t || !tr || !cr || !cr->parent()) return;
    // The generator's characters and lines are read just below, so the layout has to be current
    // first.
    t->EnsureLayout();
    const TextGenerator& gen = t->cachedTextGenerator();
    float ppu = t->pixelsPerUnit();
    Rect r = tr->rect();
    Vector2 at;
    float lineH = 0;
    if (gen.characterCount() > 0 && gen.lineCount() > 0) {
        const UICharInfo& last = gen.characters().back();
        const UILineInfo& line = gen.lines().back();
        lineH = float(line.height) / ppu;
        // Generator values are divided by ppu to get local units; y is the middle of the last
        // line.
        at = {(last.cursorPos.x + last.charWidth) / ppu, (line.topY - float(line.height) * 0.5f) / ppu};
    } else {
        auto f = t->font();
        lineH = f ? float(f->LineHeight(t->fontSize(), t->fontStyle())) : float(t->fontSize());
        Vector2 pivot = Text::GetTextAnchorPivot(t->alignment());
        // With no characters, the caret goes where the alignment would put a first line. For r.y
        // -20, height 40 and lineH 20, a pivot.y of 1 gives -20 + 10 + 20 = 10, the centre of the
        // top line.
        at = {r.x + r.width * pivot.x, r.y + lineH * 0.5f + (r.height - lineH) * pivot.y};
    }
    // Goes through world space because the caret may have a different parent from the text.
    Vector3 world = tr->TransformPoint(Vector3(at.x, at.y, 0));
    cr->SetLocalPosition(cr->parent()->InverseTransformPoint(world));
    // sizeDelta.y equals the height only when both y anchors coincide; a vertically stretched
    // caret keeps its size.
    if (cr->anchorMin().y == cr->anchorMax().y) cr->SetSizeDelta({cr->sizeDelta().x, lineH});
}

void InputField::ActivateInputField() {
    if (m_Focused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection below, so that an OnSelect raised by it finds the field focused and
    // returns at once.
    m_Focused = true;
    m_BlinkStart = Time::unscaledTime();
    m_ActivatedFrame = Time::frameCount();
    if (EventSystem* es = EventSystem::current();
        es && !es->alreadySelecting() && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the callback, so a listener that deactivates the field again does not raise
    // m_OnEndEdit twice.
    m_Focused = false;
    UpdateCaret();
    m_OnEndEdit.Invoke(m_Text);
}

bool InputField::Insert(uint32_t cp) {
    std::u16string units = Utf8ToUtf16(m_Text);
    uint32_t ch = ValidateChar(m_ContentType, units, cp);
    // The hook sees only characters the content type accepted, and its replacement is not
    // validated again.
    if (ch && onValidateInput) ch = onValidateInput(m_Text, int(units.size()), ch);
    if (!ch) return false;
    std::string add;
    AppendUtf8(add, ch);
    if (m_CharacterLimit > 0 && int(units.size() + Utf8ToUtf16(add).size()) > m_CharacterLimit) return false;
    m_Text += add;
    UpdateLabel();
    m_OnValueChanged.Invoke(m_Text);
    return true;
}

void InputField::AppendTyped(const std::string& utf8) {
    std::u16string in = Utf8ToUtf16(utf8);
    for (size_t i = 0; i < in.size();) {
        int n = 1;
        uint32_t cp = CodePointAt(in, i, &n);
        i += size_t(n);
        if (cp == '\b') {
            Backspace();
        } else if (cp == '\n' || cp == '\r') {
            if (m_LineType == LineType::MultiLineNewline)
                Insert('\n');
            else {
                Submit();
                // Submitting drops whatever follows the line break in the same input.
                return;
            }
        } else {
            Insert(cp);
        }
    }
}

void InputField::Backspace() {
    if (m_Text.empty()) return;
    std::u16string units = Utf8ToUtf16(m_Text);
    size_t cut = units.size() - 1;
    // Removes a surrogate pair as a unit: a letter plus a pair is three units, cut moves from 2 to
    // 1 and the letter remains.
    if (cut > 0 && IsLowSurrogate(units[cut]) && IsHighSurrogate(units[cut - 1])) --cut;
    units.resize(cut);
    m_Text = Utf16ToUtf8(units);
    UpdateLabel();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::Submit() {
    // Listeners get m_OnSubmit first, then m_OnEndEdit if the field is still focused.
    m_OnSubmit.Invoke(m_Text);
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_Focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (!m_ReadOnly && m_ActivatedFrame != Time::frameCount()) {
        const std::string& typed = Input::inputString();
        // Noted before typing is applied, so a key reported both as a character and as a key press
        // acts only once.
        bool typedBackspace = typed.find('\b') != std::string::npos;
        bool typedReturn = typed.find('\n') != std::string::npos || typed.find('\r') != std::string::npos;
        if (!typed.empty()) AppendTyped(typed);
        // m_Focused is tested again because AppendTyped may have submitted and ended the edit.
        if (m_Focused && !typedBackspace && Input::GetKeyDown(KeyCode::Backspace)) Backspace();
        if (m_Focused && !typedReturn && Input::GetKeyDown(KeyCode::Return)) AppendTyped("\n");
    }
    // Escape keeps the edited text, and it works in read-only fields too.
    if (m_Focused && Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
    UpdateCaret();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnSubmit(BaseEventData&) {
    // Only starts editing; submitting the text happens through Update, which skips the activation
    // frame so the same key press cannot submit at once.
    if (!m_Focused) ActivateInputField();
}

Text* InputField::textComponent() const {
    return m_TextComponent.Get(this);
}

}  // namespace Engine
