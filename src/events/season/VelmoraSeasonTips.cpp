/*
 * Fills, places and fades a tips bubble that holds a text or a row of reward cells. The refresh
 * methods set the content and leave the background and position to SetBg. Filling does not make
 * the bubble appear: ShowHide switches it on and off. Reward cells are pooled and reused from one
 * call to the next.
 */
#include "events/season/VelmoraSeasonTips.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "events/EventUi.h"
#include "player/item/ItemManager.h"

namespace DrelkGame {

using namespace EventUi;

void VelmoraSeasonTips::Reflect(Engine::FieldVisitor& v) {
    v.Field("tipsTopSprite", tipsTopSprite);
    v.Field("tipsDownSprite", tipsDownSprite);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
}

void VelmoraSeasonTips::Init() {
    if (isInit) return;
    isInit = true;
    SetShown(transform(), m_GiftTemp, false);
}

void VelmoraSeasonTips::RefreshContext(const std::string& text, bool free, bool top, Engine::Vector2 position,
                                       std::function<void()> closeAction) {
    // Leaves the visibility of the text and the gift row as it was; OnlyRefreshContext is the
    // variant that switches from gifts to text.
    SetText(transform(), m_Content, text);
    m_ClosePageAction = std::move(closeAction);
    SetBg(free, top, false, position);
}

void VelmoraSeasonTips::OnlyRefreshContext(const std::string& text, bool free, bool top,
                                           Engine::Vector2 position, std::function<void()> closeAction) {
    // An empty text skips the switch, so whatever was visible before stays visible.
    if (!text.empty()) {
        SetShown(transform(), m_Content, true);
        SetShown(transform(), m_GiftHorizonRoot, false);
    }
    RefreshContext(text, free, top, position, std::move(closeAction));
}

void VelmoraSeasonTips::RefreshContext(const std::vector<RewardItem>& rewards, const std::string& text,
                                       bool free, bool top, Engine::Vector2 position,
                                       std::function<void()> closeAction) {
    Init();
    Engine::Transform* t = transform();
    SetText(t, m_Content, text);
    m_ClosePageAction = std::move(closeAction);
    SetShown(t, m_GiftHorizonRoot, true);
    SetShown(t, m_Content, !text.empty());
    SetBg(free, top, false, position);
    // Hides the cells of the last call, so a shorter list shows no leftovers.
    for (auto& cell : m_GiftsTips)
        if (cell) cell->SetActive(false);
    Engine::GameObject* temp = Find(t, m_GiftTemp);
    Engine::GameObject* row = Find(t, m_GiftHorizonRoot);
    if (!temp || !row) return;
    const float spacing = 100.0f;
    // Centres the cells around 0: two rewards sit at -50 and 50, three at -100, 0 and 100.
    const float left = -spacing * static_cast<float>(rewards.size() - 1) / 2.0f;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i >= m_GiftsTips.size())
            m_GiftsTips.emplace_back(Engine::Instantiate(temp, row->transform(), false));
        Engine::GameObject* cell = m_GiftsTips[i].get();
        if (!cell) continue;
        cell->SetActive(true);
        cell->rectTransform()->SetAnchoredPosition({left + spacing * static_cast<float>(i), 0});
        const RewardItem& r = rewards[i];
        SetSprite(cell->transform(), "Icon", r.RewardImg());
        SetText(cell->transform(), "Count", r.RewardString());
    }
}

int VelmoraSeasonTips::ShownGifts() const {
    int n = 0;
    for (const auto& cell : m_GiftsTips)
        if (cell && cell->activeSelf()) ++n;
    return n;
}

void VelmoraSeasonTips::SetBg(bool free, bool top, bool, Engine::Vector2 position) {
    Engine::Transform* t = transform();
    if (auto* bg = gameObject()->GetComponent<Engine::Image>())
        bg->SetSprite(Engine::UIAssetResolver::ResolveSprite(top ? tipsTopSprite : tipsDownSprite));
    if (auto* rect = gameObject()->rectTransform()) {
        // The pivot picks the corner that is pinned to the position, so the bubble grows away from
        // it. For position (100, 200) with free and top set, the upper left corner lands at (25,
        // 169) and the bubble extends right and down. With neither set, the lower right corner
        // lands at (175, 225) and it extends left and up.
        rect->SetPivot({free ? 0.0f : 1.0f, top ? 1.0f : 0.0f});
        const Engine::Vector2 offset{free ? -75.0f : 75.0f, top ? -31.0f : 25.0f};
        rect->SetAnchoredPosition({position.x + offset.x, position.y + offset.y});
    }
    t->SetLocalScale({1, 1, 1});
}

void VelmoraSeasonTips::ShowHide(bool show) {
    // Without this, a hide still running would end by switching off a bubble that has just been
    // shown again.
    m_Fade.Kill();
    if (show) gameObject()->SetActive(true);
    auto* group = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (!group) {
        // With no CanvasGroup there is no alpha to fade, so the bubble switches at once.
        gameObject()->SetActive(show);
        return;
    }
    // Each fade starts from its full end value, even when it interrupts another one halfway.
    group->SetAlpha(show ? 0.0f : 1.0f);
    Engine::Ref<VelmoraSeasonTips> self(this);
    m_Fade = Engine::Tween::Value<float>(show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, 0.2f, [self](float a) {
                 if (!self) return;
                 if (auto* g = self->gameObject()->GetComponent<Engine::CanvasGroup>()) g->SetAlpha(a);
             }).OnComplete([self, show] {
        // A hidden bubble stays active until its fade has ended, or the fade would not be seen.
        if (self && !show) self->gameObject()->SetActive(false);
    });
}

void VelmoraSeasonTips::UpdatePosition(Engine::Vector3 position) {
    // Sets the world position, replacing the place that SetBg worked out; the pivot stays as it
    // was.
    transform()->SetPosition(position);
}

}  // namespace DrelkGame
