/*
 * Builds a message row in two steps: Init fills it from the message data and fixes its size, then
 * Show fades it in and, where a hint is due, starts the delayed one. UpdateText swaps the text of
 * a built row and resizes it. Both text paths keep one order: SetLabel writes the string,
 * MeasureLabel reads that string back from the label, the bubble is sized, and LayEmoji comes
 * last. The message is held as a plain pointer, so it has to outlive the row, including the wait
 * before the hint.
 */
#include "story/phone/StoryMsgTalkUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/ui/Utf16.h"
#include "foundations/text/StringUtility.h"
#include "story/StoryLocalization.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryPhoneSprites.h"
#include "ui/emoji/EmojiAtlasInfo.h"
#include "ui/layout/TextSizeUtility.h"
#include "ui/richtext/ShowOffEmoji.h"

namespace DrelkGame {

namespace {
// Channels are 0-255 values scaled to 0-1, so 235 becomes about 0.92.
const Engine::Color kSelfTint{235 / 255.0f, 129 / 255.0f, 161 / 255.0f, 1};
const Engine::Color kOtherTint{231 / 255.0f, 229 / 255.0f, 231 / 255.0f, 1};
}  // namespace

void StoryMsgTalkUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("SendFailedSprite", SendFailedSprite);
    v.Field("NotDeliveredSprite", NotDeliveredSprite);
    v.Field("selectImg", selectImg);
    v.Field("normalImg", normalImg);
    v.Field("bg_msg_self_white", bg_msg_self_white);
    v.Field("GrayTextColor", GrayTextColor);
    v.Field("RedTextColor", RedTextColor);
    v.Field("Avatar", Avatar);
    v.Field("ContentRect", ContentRect);
    v.Field("ContentTxt", ContentTxt);
    v.Field("HintTxt", HintTxt);
    v.Field("ContentImg", ContentImg);
    v.Field("HintIcon", HintIcon);
    v.Field("horizontalPadding", horizontalPadding);
    v.Field("verticalPadding", verticalPadding);
    v.Field("maxContentWidth", maxContentWidth);
}

// The bubble's rect and its image come from the same path, so resizing m_ContentRect resizes what
// m_Bubble draws.
void StoryMsgTalkUI::Awake() {
    m_Avatar = StoryPhoneSprites::Get<Engine::Image>(transform(), Avatar);
    m_ContentRect = StoryPhoneSprites::Rect(transform(), ContentRect);
    m_Bubble = StoryPhoneSprites::Get<Engine::Image>(transform(), ContentRect);
    m_Text = StoryPhoneSprites::Get<Engine::Text>(transform(), ContentTxt);
    m_HintTxt = StoryPhoneSprites::Get<Engine::Text>(transform(), HintTxt);
    m_Picture = StoryPhoneSprites::Get<Engine::Image>(transform(), ContentImg);
    m_HintIcon = StoryPhoneSprites::Get<Engine::Image>(transform(), HintIcon);
}

// Stops a fade still running, so it can't go on changing graphics of a destroyed row.
void StoryMsgTalkUI::OnDestroy() {
    m_Fade.Kill();
}

// With a ShowOffEmoji on the label, the label gets the placeholder string, not the raw text;
// LayEmoji later hands the raw text to that component.
void StoryMsgTalkUI::SetLabel(const std::string& text) {
    if (!m_Text) return;
    bool emoji = m_Text->gameObject()->GetComponent<ShowOffEmoji>() != nullptr;
    m_Text->SetText(emoji ? ShowOffEmoji::GetPlaceHolderString(text) : text);
}

// Needs a label that SetLabel has already filled with the same content; both callers check m_Text
// first, as it is used here without a test.
Engine::Vector2 StoryMsgTalkUI::MeasureLabel(const std::string& content) const {
    const Engine::Vector2 size = TextSizeUtility::GetPreferredSize(m_Text->text(), m_Text, maxContentWidth);
    if (!m_Text->gameObject()->GetComponent<ShowOffEmoji>()) return size;
    // The "XX" measured for each emoji is wider than the placeholder laid out in its place: a text
    // that only its "XX" pushes onto another line is laid out on fewer lines, its last emoji out at
    // the bubble's round end. Such a bubble takes the lines as laid out, as wide as the "XX" line.
    bool any = false;
    // Builds the string a second time with a single placeholder character for each emoji, to
    // measure it as it will be laid out.
    const std::u16string laid =
        ShowOffEmoji::ScanEmoji(Engine::Utf8ToUtf16(StringUtility::UnicodeRegexToString(content)),
                                [&any](std::u16string& out, std::u16string_view) {
                                    out.push_back(EmojiAtlasInfo::PlaceholderChar);
                                    any = true;
                                });
    if (!any) return size;
    const Engine::Vector2 drawn =
        TextSizeUtility::GetPreferredSize(Engine::Utf16ToUtf8(laid), m_Text, maxContentWidth);
    // The lines as laid out count only when they are lower than the "XX" version; otherwise the
    // first measure already fits.
    if (drawn.y >= size.y) return size;
    // The huge width limit keeps the text from wrapping, which gives the full "XX" line. If size
    // is 160 x 40, drawn is 20 high and the unwrapped line is 172, the result is 172 x 20, so the
    // width may exceed maxContentWidth.
    const float unwrapped = TextSizeUtility::GetPreferredSize(m_Text->text(), m_Text, 100000).x;
    return {std::max(size.x, unwrapped), drawn.y};
}

void StoryMsgTalkUI::LayEmoji(const std::string& text) {
    if (!m_Text) return;
    if (auto* emoji = m_Text->gameObject()->GetComponent<ShowOffEmoji>()) emoji->SetText(text);
}

// The message's image decides the kind of row: a non-empty name shows the picture and hides the
// text, an empty one does the reverse. m_Talk is set first because ShouldShowHint reads it further
// down.
void StoryMsgTalkUI::Init(const StoryMessageTalk* talk) {
    m_Talk = talk;
    if (m_Avatar) StoryPhoneSprites::Set(m_Avatar, talk->avatar);
    const bool picture = !talk->image.empty();
    if (m_Text) m_Text->gameObject()->SetActive(!picture);
    if (m_Picture) {
        m_Picture->gameObject()->SetActive(picture);
        if (picture) StoryPhoneSprites::Set(m_Picture, talk->image);
    }
    const std::string content = talk->LocalizationContent();
    if (!picture) SetLabel(content);
    // Only a text without a size of its own is measured; pictures and messages flagged
    // readHeightandWidth keep the size in their data. The result is written back to the message,
    // so others who read it see the same size. A text of 100.3 x 33.2 gives 121 x 54 with padding
    // 20.
    if (!picture && !talk->readHeightandWidth && m_Text) {
        Engine::Vector2 size = MeasureLabel(content);
        talk->contentWidth = std::ceil(size.x) + horizontalPadding;
        talk->contentHeight = std::ceil(size.y) + verticalPadding;
    }
    if (m_Bubble) {
        m_Bubble->SetSprite(
            Engine::UIAssetResolver::ResolveSprite(talk->isSelf ? bg_msg_self_white : normalImg));
        m_Bubble->SetColor(talk->isSelf ? kSelfTint : kOtherTint);
    }
    if (m_ContentRect) m_ContentRect->SetSizeDelta({talk->contentWidth, talk->contentHeight});
    // The row is 20 units taller than the bubble when a hint will come, so the space is there
    // before the hint shows and the list doesn't shift.
    if (auto* root = dynamic_cast<Engine::RectTransform*>(transform()))
        StoryTweens::SetHeight(root, talk->contentHeight + (ShouldShowHint() ? 20.0f : 0.0f));
    // Both hint parts stay hidden until ShowHintDelayed turns them on.
    if (m_HintIcon) m_HintIcon->gameObject()->SetActive(false);
    if (m_HintTxt) m_HintTxt->gameObject()->SetActive(false);
    if (!picture) LayEmoji(content);
}

// Only an own message changes its bubble: id 1 keeps the plain sprite and tint, any other id takes
// the selectImg sprite. The new size goes to the rect alone; the message data keeps what Init
// stored.
void StoryMsgTalkUI::UpdateText(const std::string& str, bool isSelf, int32_t id) {
    if (isSelf && m_Bubble) {
        m_Bubble->SetSprite(Engine::UIAssetResolver::ResolveSprite(id == 1 ? bg_msg_self_white : selectImg));
        // White leaves the sprite's own colours as they are, and the current alpha is kept so a
        // bubble in mid-fade doesn't jump to opaque.
        m_Bubble->SetColor(id == 1 ? kSelfTint : Engine::Color{1, 1, 1, m_Bubble->color().a});
    }
    SetLabel(str);
    if (m_Text && m_ContentRect) {
        Engine::Vector2 size = MeasureLabel(str);
        const float height = size.y + verticalPadding;
        m_ContentRect->SetSizeDelta({size.x + horizontalPadding, height});
        // A longer text than the message's own (a chosen reply) grows its row, or its bubble would
        // run into the next one; the row never shrinks below what Init made it.
        if (auto* root = dynamic_cast<Engine::RectTransform*>(transform())) {
            // A text 37.5 high gives a bubble of 57.5 and a row of 58, or 78 with a hint.
            const float row = std::ceil(height) + (ShouldShowHint() ? 20.0f : 0.0f);
            if (row > root->sizeDelta().y) StoryTweens::SetHeight(root, row);
        }
    }
    LayEmoji(str);
}

// Besides the status this checks both hint parts, which is why ShowHintDelayed can use them
// without null tests.
bool StoryMsgTalkUI::ShouldShowHint() const {
    return m_Talk && m_Talk->isSelf && m_Talk->status != MessageTalkStatus::None && m_HintTxt && m_HintIcon;
}

void StoryMsgTalkUI::Show() {
    gameObject()->SetActive(true);
    m_Fade.Kill();
    m_Fade = Engine::Sequence::Create();
    for (auto* g : gameObject()->GetComponentsInChildren<Engine::Graphic>(false)) {
        // The alpha is read before it is zeroed, so each graphic fades back to its own value and a
        // half-transparent one doesn't end up opaque.
        float a = g->color().a;
        StoryTweens::SetAlpha(g, 0);
        m_Fade.Join(StoryTweens::Fade(g, a, 0.3f));
    }
    m_Fade.SetTarget(Engine::Ref<Engine::Object>(this));
    if (ShouldShowHint()) StartCoroutine(ShowHintDelayed());
}

// The status is read after the wait, so a change made during those two seconds decides which hint
// appears.
Engine::Coroutine StoryMsgTalkUI::ShowHintDelayed() {
    co_await Engine::WaitForSeconds(2.0f);
    auto seq = Engine::Sequence::Create();
    auto fadeIn = [&seq](Engine::Graphic* g) {
        StoryTweens::SetAlpha(g, 0);
        seq.Join(StoryTweens::Fade(g, 1, 0.2f));
    };
    switch (m_Talk->status) {
        case MessageTalkStatus::NotDelivered:
        case MessageTalkStatus::SendFailed: {
            bool failed = m_Talk->status == MessageTalkStatus::SendFailed;
            m_HintIcon->gameObject()->SetActive(true);
            m_HintTxt->gameObject()->SetActive(true);
            m_HintTxt->SetText(failed ? StoryLocalization::Text("Send Failed", 38413)
                                      : StoryLocalization::Text("Not Delivered", 38414));
            m_HintTxt->SetColor(failed ? GrayTextColor : RedTextColor);
            StoryPhoneSprites::Set(m_HintIcon, failed ? SendFailedSprite : NotDeliveredSprite);
            fadeIn(m_HintTxt);
            fadeIn(m_HintIcon);
            break;
        }
        case MessageTalkStatus::Read:
            // A read message shows text only, without an icon.
            m_HintIcon->gameObject()->SetActive(false);
            m_HintTxt->gameObject()->SetActive(true);
            m_HintTxt->SetText(StoryLocalization::Text("Read", 38415));
            m_HintTxt->SetColor(GrayTextColor);
            fadeIn(m_HintTxt);
            break;
        case MessageTalkStatus::None:
            break;
    }
    seq.SetTarget(Engine::Ref<Engine::Object>(this));
}

}  // namespace DrelkGame
