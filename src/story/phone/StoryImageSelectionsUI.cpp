/*
 * Runs a story talk in which the player picks one of several pictures. Awake finds the parts by
 * name, and StartPrefab then fills the screen from the talk's data and makes one cell per option.
 * A cell's tap travels through its stored action to OnClickSelections, which remembers the choice;
 * the confirm button starts the fade and the wait, after which the talk UI gets the next talk and
 * the end action runs. Choices are passed around as pointers into the story data, so that data has
 * to outlive the screen.
 */
#include "story/phone/StoryImageSelectionsUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryPhoneSprites.h"

namespace DrelkGame {

void StoryImageSelectionUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("Desc", Desc);
    v.Field("Icon", Icon);
    v.Field("SelectedBg", SelectedBg);
    v.Field("button", button);
}

void StoryImageSelectionUI::Awake() {
    // The click handler can outlive this component, so it holds a reference it can test instead of
    // the bare pointer.
    Engine::Ref<StoryImageSelectionUI> self(this);
    if (auto* b = StoryPhoneSprites::Get<Engine::Button>(transform(), button))
        b->onClick().Add([self] {
            if (self) self->OnClick();
        });
}

// The selection must not be null, and its address is kept rather than a copy: the same address
// comes back through the click action and serves to tell the cells apart.
void StoryImageSelectionUI::Init(const StoryImageSelection* selection,
                                 std::function<void(const StoryImageSelection*)> clickAction) {
    m_Selection = selection;
    m_ClickAction = std::move(clickAction);
    StoryPhoneSprites::Set(StoryPhoneSprites::Get<Engine::Image>(transform(), Icon), selection->Icon);
    if (auto* t = StoryPhoneSprites::Get<Engine::Text>(transform(), Desc))
        t->SetText(selection->LocalizationDesc());
}

void StoryImageSelectionUI::OnClick() {
    if (m_ClickAction) m_ClickAction(m_Selection);
}

void StoryImageSelectionUI::SetSelected(bool isSelected) {
    if (Engine::GameObject* go = StoryPhoneSprites::Find(transform(), SelectedBg)) go->SetActive(isSelected);
}

void StoryImageSelectionsUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("ConfirmBtn", ConfirmBtn);
    v.Field("Img", Img);
    v.Field("SelectionPrefab", SelectionPrefab);
    v.Field("ParticleObj", ParticleObj);
    v.Field("SelectionsHGroup", SelectionsHGroup);
    v.Field("SelectionsBanner", SelectionsBanner);
}

// Looks every part up once; a part that is not found stays null, which later methods test before
// use. The template is switched off so that only its copies are seen.
void StoryImageSelectionsUI::Awake() {
    m_Confirm = StoryPhoneSprites::Find(transform(), ConfirmBtn);
    m_Img = StoryPhoneSprites::Get<Engine::Image>(transform(), Img);
    m_CellTemplate = StoryPhoneSprites::Find(transform(), SelectionPrefab);
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
    m_Particle = StoryPhoneSprites::Find(transform(), ParticleObj);
    m_CellGroup = StoryPhoneSprites::Rect(transform(), SelectionsHGroup);
    m_Banner = StoryPhoneSprites::Rect(transform(), SelectionsBanner);
    Engine::Ref<StoryImageSelectionsUI> self(this);
    if (auto* b = m_Confirm ? m_Confirm->GetComponent<Engine::Button>() : nullptr)
        b->onClick().Add([self] {
            if (self) self->OnConfirmBtnClick();
        });
}

void StoryImageSelectionsUI::OnDestroy() {
    m_Fade.Kill();
}

// Scales the picture to cover the canvas, letting the longer direction run over the edge. A 1000 x
// 2000 sprite on a 1080 x 1920 canvas at factor 1 is relatively taller than the canvas, so the
// width is fitted: 1080 x 2160. On a 1080 x 2400 canvas the height is fitted instead: 1200 x 2400.
// A factor of zero or less counts as 1.
Engine::Vector2 StoryImageSelectionsUI::FitSize(Engine::Vector2 sprite, Engine::Vector2 canvas, float f) {
    if (f <= 0) f = 1;
    if (canvas.y / canvas.x > sprite.y / sprite.x) {
        float h = canvas.y / f;
        return {h * sprite.x / sprite.y, h};
    }
    float w = canvas.x / f;
    return {w, w * sprite.y / sprite.x};
}

// With a reference height of 1920 and a canvas 2400 pixels high at factor 1, the result is -240:
// the banner moves down by half the extra height.
float StoryImageSelectionsUI::BannerY(float referenceHeight, float canvasPixelHeight, float f) {
    return (referenceHeight - canvasPixelHeight / (f > 0 ? f : 1)) * 0.5f;
}

void StoryImageSelectionsUI::AdjustBannerPosition() {
    auto* canvas = m_Img ? m_Img->gameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
    auto* scaler = canvas ? canvas->gameObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
    if (!canvas || !scaler || !m_Banner) return;
    float y = BannerY(scaler->referenceResolution().y, canvas->pixelRect().height, canvas->scaleFactor());
    m_Banner->SetAnchoredPosition({m_Banner->anchoredPosition().x, y});
    // The confirm button goes with the banner, just under it: left where it was, it covered the
    // cells of a banner moved down on a tall screen.
    if (auto* confirm = m_Confirm ? m_Confirm->rectTransform() : nullptr) {
        // Pivots are taken into account because an anchored position places the pivot, not an
        // edge. With y = -240, a banner 300 high and a button 100 high, both with pivot 0.5, the
        // banner ends at -390 and the button's centre goes to -390 - 10 - 50 = -450. This needs
        // both to be measured from the same anchor point.
        const float bannerBottom = y - m_Banner->pivot().y * m_Banner->sizeDelta().y;
        const float top = (1.0f - confirm->pivot().y) * confirm->sizeDelta().y;
        confirm->SetAnchoredPosition({confirm->anchoredPosition().x, bannerBottom - kConfirmGap - top});
    }
}

// Needs the sprite's own size, so StartPrefab calls it after the default picture has been set.
void StoryImageSelectionsUI::FitImageToScreen() {
    if (!m_Img || !m_Img->sprite()) return;
    auto* canvas = m_Img->gameObject()->GetComponentInParent<Engine::Canvas>();
    if (!canvas) return;
    Engine::Rect px = canvas->pixelRect();
    Engine::Vector2 size =
        FitSize(m_Img->sprite()->rect().size(), {px.width, px.height}, canvas->scaleFactor());
    m_Img->rectTransform()->SetSizeDelta(size);
}

void StoryImageSelectionsUI::StartPrefab(const StoryTalk* storyTalk, const StoryTalk* /*lastTalk*/,
                                         std::function<void()> endAction) {
    const StoryForeground* f = storyTalk && storyTalk->foreground ? &*storyTalk->foreground : nullptr;
    // The cast gives null for another prefab's data as well as for none, and the method stops
    // before it changes anything on the screen.
    m_Data = f ? dynamic_cast<const StoryImageSelections*>(f->prefabData) : nullptr;
    if (!m_Data) {
        Engine::Log::Error("Prefab Data格式不对，应该使用Image Selections");
        return;
    }
    m_Cells.clear();
    StoryPhoneSprites::Set(m_Img, m_Data->DefaultSprite);
    m_EndAction = std::move(endAction);
    if (m_Confirm) m_Confirm->SetActive(m_Chosen != nullptr);
    if (m_Particle) m_Particle->SetActive(false);
    AdjustBannerPosition();
    FitImageToScreen();
    if (m_Data->Selections.empty()) {
        Engine::Log::Error("Image Selections内的selections列表不能为空");
        return;
    }
    Engine::Ref<StoryImageSelectionsUI> self(this);
    // The loop variable has to stay a reference: its address goes into the cell and later into
    // m_Chosen, and the address of a copy would be dead after each round.
    for (const StoryImageSelection& option : m_Data->Selections) {
        if (!m_CellTemplate || !m_CellGroup) break;
        Engine::GameObject* go = Engine::Instantiate(m_CellTemplate, m_CellGroup);
        go->SetActive(true);
        auto* cell = go->GetComponent<StoryImageSelectionUI>();
        if (!cell) continue;
        m_Cells.push_back(cell);
        cell->Init(&option, [self](const StoryImageSelection* s) {
            if (self) self->OnClickSelections(s);
        });
        cell->SetSelected(false);
    }
    FadeBanner(true);
}

void StoryImageSelectionsUI::FadeBanner(bool in) {
    if (!m_Banner) return;
    // The earlier fade is stopped first, so that two fades never work on the banner at once. The
    // joined fades sit in an inner sequence so that one easing curve covers them together.
    m_Fade.Kill();
    Engine::Sequence inner = Engine::Sequence::Create();
    StoryPhoneSprites::JoinFade(inner, m_Banner->gameObject(), in, 0.3f);
    // A confirmed choice takes its button away with the banner, off the chosen picture.
    const bool confirm = !in && m_Confirm && m_Confirm->activeSelf();
    if (confirm) StoryPhoneSprites::JoinFade(inner, m_Confirm, false, 0.3f);
    m_Fade = Engine::Sequence::Create();
    m_Fade.Append(inner).SetEase(Engine::Ease::InOutCubic).SetTarget(Engine::Ref<Engine::Object>(this));
    // Only a fade out switches objects off at its end. The callback tests its references because
    // the objects may be gone by then.
    if (!in) {
        Engine::Ref<Engine::RectTransform> banner(m_Banner);
        Engine::Ref<Engine::GameObject> button(confirm ? m_Confirm : nullptr);
        m_Fade.OnComplete([banner, button] {
            if (banner) banner->gameObject()->SetActive(false);
            if (button) button->SetActive(false);
        });
    }
}

void StoryImageSelectionsUI::OnClickSelections(const StoryImageSelection* clicked) {
    m_Chosen = clicked;
    StoryPhoneSprites::Set(m_Img, clicked->Image);
    // Marks by address, so two options with the same text or icon are still distinct and just the
    // tapped one is marked.
    for (StoryImageSelectionUI* cell : m_Cells) cell->SetSelected(cell->Selection() == clicked);
    if (m_Confirm) m_Confirm->SetActive(true);
}

void StoryImageSelectionsUI::OnConfirmBtnClick() {
    // One confirmation per talk: a second tap within the wait would end the talk twice.
    if (!m_Chosen || m_Confirmed) return;
    m_Confirmed = true;
    for (StoryImageSelectionUI* cell : m_Cells) cell->SetSelected(false);
    if (m_Particle) m_Particle->SetActive(true);
    FadeBanner(false);
    StartCoroutine(FinishAfterConfirm());
}

Engine::Coroutine StoryImageSelectionsUI::FinishAfterConfirm() {
    co_await Engine::WaitForSeconds(3.0f);
    // The next talk is set before the end action runs, so the chosen branch is already in place
    // when the talk is ended.
    if (StoryTalkUI* t = talkUI.get()) t->SetNextTalk(m_Chosen ? m_Chosen->nextTalk : nullptr);
    if (m_EndAction) {
        // The local copy keeps the function alive during the call, even if the call replaces or
        // clears m_EndAction.
        auto action = m_EndAction;
        action();
    }
}

void StoryImageSelectionsUI::EndPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*nextTalk*/,
                                       std::function<void()> endCompletedAction) {
    // Stops a confirmation that is still waiting; otherwise it would set the next talk and run the
    // end action after this talk is over.
    StopAllCoroutines();
    if (endCompletedAction) endCompletedAction();
}

}  // namespace DrelkGame
