/*
 * Swaps "{key}" tags in a text for runs of spaces and puts a sprite over the first run of each
 * key. SetText stores the dictionary, clears old pictures and starts Run; Run gets the new text
 * and the shifted positions from Replace, writes the label, waits a frame and calls PlaceImages.
 * Replace touches neither label nor component, so it can be called by itself. The dictionary must
 * be stored before the run starts, since Run reads it from the component.
 */
#include "ui/richtext/TextEmbeddedImg.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/util/TransformHelper.h"

namespace DrelkGame {

void TextEmbeddedImg::Reflect(Engine::FieldVisitor& v) {
    v.Field("size", size);
    v.Field("offset", offset);
    v.Field("imageCharLength", imageCharLength);
}

void TextEmbeddedImg::Awake() {
    targetText = gameObject()->GetComponent<Engine::Text>();
}

void TextEmbeddedImg::Start() {
    // Removes children the object already has. A text set earlier in the same frame loses nothing,
    // as its pictures are created only after the wait in Run.
    TransformHelper::DestroyAllChildren(transform());
}

// Positions are first taken in the source text and then shifted to the new one. With length 4, "a
// {x} b {y}" has its tags at 2 and 8; {x} stays at 2, and {y} moves by 4 - 3 to 9, where its
// spaces begin. A negative length counts as 0 and simply removes the tags.
TextEmbeddedImg::Layout TextEmbeddedImg::Replace(const std::string& inputString,
                                                 const std::map<std::string, std::string>& imgDict,
                                                 int imageCharLength) {
    const std::u16string source = Engine::Utf8ToUtf16(inputString);
    const std::u16string emptyStr(size_t(std::max(imageCharLength, 0)), u' ');
    struct Occurrence {
        size_t start, length;
    };
    std::vector<Occurrence> occurrences;  // every place a known tag is written, to shift positions by
    Layout out;
    for (const auto& [key, path] : imgDict) {
        const std::u16string tag = Engine::Utf8ToUtf16("{" + key + "}");
        size_t idx = source.find(tag);
        if (idx == std::u16string::npos) continue;
        // The search resumes behind each hit. A tag has at least its two braces, so the position
        // always advances, even for an empty key.
        for (size_t at = idx; at != std::u16string::npos; at = source.find(tag, at + tag.size()))
            occurrences.push_back({at, tag.size()});
        out.replacements.push_back({int(idx), "{" + key + "}", path});
    }
    // The dictionary yields hits in key order, but the copy loop below moves through the source
    // once and needs them from left to right.
    std::sort(occurrences.begin(), occurrences.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.start < b.start; });
    std::u16string w;
    size_t copied = 0;
    for (const auto& o : occurrences) {
        if (o.start < copied) continue;  // overlaps a tag already replaced
        w.append(source, copied, o.start - copied);
        w += emptyStr;
        copied = o.start + o.length;
    }
    // Adds what follows the last tag, or the whole source if no tag was found.
    w.append(source, copied, std::u16string::npos);
    out.text = Engine::Utf16ToUtf8(w);
    // PlaceImages stops at the first position beyond the layout, so it depends on this order.
    std::sort(out.replacements.begin(), out.replacements.end(),
              [](const ImageReplacement& a, const ImageReplacement& b) { return a.position < b.position; });
    for (auto& r : out.replacements) {
        // The shift is summed apart from r.position, which must keep its source value while it is
        // compared with the source starts.
        long shift = 0;
        for (const auto& o : occurrences)
            if (o.start < size_t(r.position)) shift += long(emptyStr.size()) - long(o.length);
        r.position = int(r.position + shift);
    }
    return out;
}

void TextEmbeddedImg::SetText(const std::string& s, const std::map<std::string, std::string>& dict) {
    imgDict = dict;
    TransformHelper::DestroyAllChildren(transform());
    if (m_Pending.valid() && m_Pending.running()) Engine::CoroutineScheduler::Stop(m_Pending);
    auto* host = CoroutineHelper::Instance();
    if (!host) return;  // the shared host is being replaced this frame
    m_Pending = host->StartCoroutine(SetUITextThatHasImg(targetText, s));
}

// Uses the imgDict stored last, so a direct caller has to set that first. The new serial makes any
// earlier run give up after its wait.
Engine::Coroutine TextEmbeddedImg::SetUITextThatHasImg(Engine::Text* textToEdit, std::string inputString) {
    return Run(Engine::Ref<TextEmbeddedImg>(this), Engine::Ref<Engine::Text>(textToEdit),
               std::move(inputString), ++m_RunSerial);
}

Engine::Coroutine TextEmbeddedImg::Run(Engine::Ref<TextEmbeddedImg> self, Engine::Ref<Engine::Text> label,
                                       std::string inputString, uint64_t serial) {
    if (!self || !label) co_return;
    Layout layout = Replace(inputString, self->imgDict, self->imageCharLength);
    label->SetText(layout.text);
    Engine::Canvas::ForceUpdateCanvases();
    co_await Engine::NextFrame();
    if (!self || !label || self->m_RunSerial != serial) co_return;
    self->PlaceImages(*label, layout.replacements);
}

void TextEmbeddedImg::PlaceImages(Engine::Text& label, const std::vector<ImageReplacement>& replacements) {
    if (replacements.empty()) return;
    label.EnsureLayout();
    const auto& gen = label.cachedTextGenerator();
    const float p = label.pixelsPerUnit();
    // The first line's height serves for every picture, and h / 2 below drops the half: 25 gives
    // 12.
    const int h = gen.lineCount() > 0 ? gen.lines()[0].height : 0;
    const float L = float(std::max(imageCharLength, 0));
    auto tpl = AssetUtility::LoadGameobjecSync(kImageTemplate);
    if (!tpl) return;
    for (const auto& r : replacements) {
        if (r.position >= gen.characterCount()) break;  // cut off by the label
        Engine::GameObject* clone = Engine::Instantiate(tpl, label.transform(), true);
        if (!clone) return;
        const auto& c = gen.characters()[size_t(r.position)];
        // Half the run's width leads to its middle: cursor x 30 with spaces 5 wide and L = 4 gives
        // 40 before the offset and the division by p.
        clone->transform()->SetLocalPosition({(c.cursorPos.x + c.charWidth * L * 0.5f + offset.x) / p,
                                              (offset.y + c.cursorPos.y - float(h / 2)) / p, 0});
        clone->transform()->SetLocalScale({1, 1, 1});
        if (auto* image = clone->GetComponent<Engine::Image>()) {
            if (auto* rt = image->rectTransform()) {
                rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
                rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
            }
            image->SetSprite(AssetUtility::LoadSpriteSync(r.imagePath));
        }
    }
}

void TextEmbeddedImgSample::Start() {
    auto* target = gameObject()->GetComponent<TextEmbeddedImg>();
    if (!target) return;
    std::map<std::string, std::string> dict{{"bomb", "Sprites/Item/IconM/Wrapped"},
                                            {"vertical", "Sprites/Item/IconM/StripedHorizontal"}};
    // With the default length of 4, the tags at 11 and 27 end up at 11 and 25, because "{bomb}" is
    // two units longer than its spaces.
    target->SetText("Let's play {bomb} game, so {vertical} want me", dict);
}

}  // namespace DrelkGame
