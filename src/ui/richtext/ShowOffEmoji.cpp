/*
 * Replaces emoji in a label's text with placeholder characters and lays atlas pictures over them a
 * frame later. SetText clears the old pictures, converts the escape codes and starts Run, which
 * scans the text, writes the label, waits and calls PlacePictures with the recorded positions.
 * ScanEmoji does the matching for both Run and GetPlaceHolderString, so the two agree on what
 * counts as an emoji. m_RunSerial tells a resumed run whether it is still the newest.
 */
#include "ui/richtext/ShowOffEmoji.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/text/StringUtility.h"
#include "foundations/util/TransformHelper.h"
#include "ui/emoji/EmojiAtlasInfo.h"

namespace DrelkGame {

void ShowOffEmoji::Reflect(Engine::FieldVisitor& v) {
    v.Field("size", size);
    v.Field("offset", offset);
}

std::u16string ShowOffEmoji::ScanEmoji(
    std::u16string_view text, const std::function<void(std::u16string&, std::u16string_view)>& emit) {
    const auto& table = EmojiAtlasInfo::Instance().GetRectTable();
    auto known = [&](std::u16string_view key) {
        return !key.empty() && table.count(std::u16string(key)) > 0;
    };
    std::u16string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // The bounds are written as sums because n - 3 would wrap around for short texts. A window
        // that does not fit stays empty, and known() rejects empty keys.
        std::u16string_view four = i + 3 < n ? text.substr(i, 4) : std::u16string_view();
        std::u16string_view two = i + 1 < n ? text.substr(i, 2) : std::u16string_view();
        std::u16string_view one = text.substr(i, 1);
        // Longest key first: if a short key is also the start of a longer one, trying the short
        // one first would split the longer emoji and leave its tail in the text.
        if (known(four)) {
            emit(out, four);
            i += 4;
        } else if (known(two)) {
            emit(out, two);
            i += 2;
        } else if (known(one)) {
            emit(out, one);
            i += 1;
        } else {
            out.push_back(text[i]);
            i += 1;
        }
    }
    return out;
}

// Works on the raw text, before conversion. In "\U0001F600" the match is at index 1, after the
// backslash, so the result is true; a text that begins with "U000" gives false, even if another
// code follows. Emoji written directly are not detected.
bool ShowOffEmoji::HasEmoji(std::string_view inputString) {
    size_t at = inputString.find("U000");
    return at != std::string_view::npos && at > 0;
}

std::string ShowOffEmoji::GetPlaceHolderString(std::string_view inputString) {
    std::u16string converted = Engine::Utf8ToUtf16(StringUtility::UnicodeRegexToString(inputString));
    return Engine::Utf16ToUtf8(
        ScanEmoji(converted, [](std::u16string& out, std::u16string_view) { out += u"XX"; }));
}

void ShowOffEmoji::DestroyAllChildren() {
    TransformHelper::DestroyAllChildren(transform());
}

void ShowOffEmoji::SetText(const std::string& s) {
    DestroyAllChildren();
    // A run still waiting for its second step would lay pictures out for an old text.
    if (m_Pending.valid() && m_Pending.running()) Engine::CoroutineScheduler::Stop(m_Pending);
    std::string converted = StringUtility::UnicodeRegexToString(s);
    auto* host = CoroutineHelper::Instance();
    if (!host) return;  // the shared host is being replaced this frame
    m_Pending = host->StartCoroutine(
        SetUITextThatHasEmoji(gameObject()->GetComponent<Engine::Text>(), std::move(converted)));
}

// The serial goes up for every run, including one started by calling this directly. m_Pending does
// not track such a run, so SetText cannot stop it, but the serial check makes it give up.
Engine::Coroutine ShowOffEmoji::SetUITextThatHasEmoji(Engine::Text* textToEdit, std::string inputString) {
    return Run(Engine::Ref<ShowOffEmoji>(this), Engine::Ref<Engine::Text>(textToEdit), std::move(inputString),
               ++m_RunSerial);
}

// Static, with references and a string by value, because the coroutine outlives the call that made
// it: the component or label may be destroyed during the wait, and the references can be tested
// afterwards.
Engine::Coroutine ShowOffEmoji::Run(Engine::Ref<ShowOffEmoji> self, Engine::Ref<Engine::Text> label,
                                    std::string inputString, uint64_t serial) {
    if (!label) co_return;
    std::vector<EmojiReplacement> emojiReplacements;
    // A label drawn through a soft mask hands the mask on to its pictures.
    const bool softMasked = label->gameObject()->GetComponent<Engine::SoftMaskable>() != nullptr;
    std::u16string text =
        ScanEmoji(Engine::Utf8ToUtf16(inputString), [&](std::u16string& out, std::u16string_view key) {
            // The placeholder is pushed first, so its index is the new size minus one: an emoji
            // after "Hi" is recorded at position 2. The key is copied because the view points into
            // a temporary string that ends with this statement.
            out.push_back(EmojiAtlasInfo::PlaceholderChar);
            emojiReplacements.emplace_back(int(out.size()) - 1, std::u16string(key));
        });
    label->SetText(Engine::Utf16ToUtf8(text));
    Engine::Canvas::ForceUpdateCanvases();
    co_await Engine::NextFrame();
    // The label (or this component) may have gone, or a newer text may have taken over.
    if (!self || !label || self->m_RunSerial != serial) co_return;
    self->PlacePictures(*label, emojiReplacements, softMasked);
}

void ShowOffEmoji::PlacePictures(Engine::Text& label, const std::vector<EmojiReplacement>& replacements,
                                 bool softMasked) {
    if (replacements.empty()) return;
    label.EnsureLayout();
    const auto& layout = label.cachedTextGenerator();
    const auto& chars = layout.characters();
    const float p = label.pixelsPerUnit();
    auto tpl = AssetUtility::LoadGameobjecSync(kPictureTemplate);
    if (!tpl) return;  // logged by the loader
    const auto& table = EmojiAtlasInfo::Instance().GetRectTable();
    // Positions ascend because the scan runs left to right, which is what lets the first one
    // beyond the layout end the loop.
    for (const auto& r : replacements) {
        // The label cut the text off: this emoji and all later ones stay hidden.
        if (r.position >= layout.characterCount()) break;
        Engine::GameObject* clone = Engine::Instantiate(tpl, label.transform(), true);
        if (!clone) return;
        const auto& c = chars[size_t(r.position)];
        const float cx = c.cursorPos.x, cy = c.cursorPos.y, cw = c.charWidth;
        // Centres the picture on the placeholder, using half the character width downwards as
        // well, then divides layout pixels by p to get local units. With cursor (20, 0), width 10,
        // no offset and p = 2, the result is (12.5, -2.5).
        clone->transform()->SetLocalPosition(
            {(cx + cw * 0.5f + offset.x) / p, (offset.y + cy - cw * 0.5f) / p, 0});
        if (auto* raw = clone->GetComponent<Engine::RawImage>()) {
            if (auto* rt = raw->rectTransform()) {
                rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
                rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
            }
            auto scale = clone->transform()->localScale();
            clone->transform()->SetLocalScale({1, 1, scale.z});
            auto it = table.find(r.emoji);
            // The key came from this same table during the scan; should it not be found now, the
            // picture keeps the template's UV rect.
            if (it != table.end()) raw->SetUvRect(it->second);
        }
        if (softMasked) {
            auto* soft = clone->GetComponent<Engine::SoftMaskable>();
            if (!soft) soft = clone->AddComponent<Engine::SoftMaskable>();
            soft->SetUseStencil(true);
            soft->SetMaskInteraction(Engine::SoftMaskable::MaskInteraction::VisibleInsideMask);
        }
    }
}

}  // namespace DrelkGame
