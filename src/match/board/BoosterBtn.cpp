/*
 * Builds a booster button from code and keeps its badges in step with what the player can use.
 * Create makes the child objects and stores them in the component's fields, which the later calls
 * switch on and off. Start connects the tap and fills the badge for the first time. UsableAmount
 * is the one source of the number, for RefreshAmount as well as for ShowAmountGroup.
 */
#include "match/board/BoosterBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "match/BoosterStore.h"
#include "match/board/TileBoardHooks.h"

namespace DrelkGame {

namespace {

constexpr const char* kAtlas = "atlas/TileBoard/";

// Both anchors sit at the parent's centre, so `pos` is an offset from that centre and `size` is
// the full size, whatever the parent measures.
Engine::RectTransform* Rect(Engine::GameObject* go, Engine::Vector2 pos, Engine::Vector2 size) {
    auto* rt = go->rectTransform();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

Engine::Image* MakeImage(Engine::Transform* parent, const char* name, const std::string& sprite,
                         Engine::Vector2 pos, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    Rect(go, pos, size);
    auto* img = go->AddComponent<Engine::Image>();
    img->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
    // The pictures lie over the button's background; as raycast targets they would take the tap
    // themselves.
    img->SetRaycastTarget(false);
    return img;
}

}  // namespace

BoosterBtn* BoosterBtn::Create(Engine::Transform* parent, BoosterType type, float size) {
    Engine::GameObject* go =
        Engine::GameObject::CreateUI("Booster" + std::to_string(static_cast<int>(type)), parent);
    Rect(go, {0, 0}, {size, size});
    // AddSlot has a background of its own, which SetBg later leaves alone.
    const bool addSlot = type == BoosterType::AddSlot;
    const std::string bgName =
        addSlot ? std::string(kAtlas) + "booster_btn_add" : std::string(kAtlas) + "booster_btn_0";
    auto* bg = go->AddComponent<Engine::Image>();
    bg->SetSprite(Engine::UIAssetResolver::ResolveSprite(bgName));
    go->AddComponent<Engine::Button>();
    auto* icon = MakeImage(go->transform(), "icon",
                           std::string(kAtlas) + "icon_booster_" + std::to_string(static_cast<int>(type)),
                           {0, size * 0.04f}, {size * 0.6f, size * 0.6f});
    auto* fx = MakeImage(go->transform(), "effect", std::string(kAtlas) + "booster_hint", {0, 0},
                         {size * 1.25f, size * 1.25f});
    // The hint starts hidden until ShowEffect(true).
    fx->gameObject()->SetActive(false);
    // The badge overlaps the upper right corner: at size 100 its centre is at (36, 36) and it is
    // 40 wide, so it reaches 56, 6 units past the button's edge at 50.
    auto* amount = MakeImage(go->transform(), "amount", std::string(kAtlas) + "badge_count",
                             {size * 0.36f, size * 0.36f}, {size * 0.4f, size * 0.4f});
    Engine::GameObject* textGo = Engine::GameObject::CreateUI("count", amount->transform());
    auto* trt = textGo->rectTransform();
    // Anchors at the corners with no size delta stretch the text over the whole badge, so the
    // centred number follows the badge's size.
    trt->SetAnchorMin({0, 0});
    trt->SetAnchorMax({1, 1});
    trt->SetSizeDelta({0, 0});
    auto* text = textGo->AddComponent<Engine::Text>();
    text->SetFontSize(static_cast<int>(size * 0.24f));
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* more = MakeImage(go->transform(), "more", std::string(kAtlas) + "badge_more",
                           {size * 0.36f, size * 0.36f}, {size * 0.4f, size * 0.4f});
    auto* btn = go->AddComponent<BoosterBtn>();
    btn->boosterType = type;
    btn->bg = bg;
    btn->boosterIcon = icon;
    btn->effect = fx->gameObject();
    btn->amountGroup = amount->gameObject();
    btn->amountText = text;
    btn->moreGroup = more->gameObject();
    for (int p = 0; p < 3; ++p)
        btn->bgSprites.push_back(std::string(kAtlas) + "booster_btn_" + std::to_string(p));
    return btn;
}

void BoosterBtn::Awake() {
    m_Rect = gameObject()->rectTransform();
}

void BoosterBtn::Start() {
    if (auto* button = GetComponent<Engine::Button>()) {
        // The handler holds a Ref and tests it before the call, so it does not depend on a bare
        // `this` staying valid.
        Engine::Ref<BoosterBtn> self(this);
        button->onClick().Add([self] {
            if (self) self->OnButtonClick();
        });
    }
    RefreshAmount();
}

int BoosterBtn::UsableAmount() const {
    int amount = BoosterStore::GetStock(boosterType);
    // With an empty stock and two VIP free slots left this gives 2, so AddSlot shows the count
    // badge and not the buy badge.
    if (boosterType == BoosterType::AddSlot)
        amount += TileBoardHooks::Get().VipFreeSlotsLeft(startWithSliverVip);
    return amount;
}

void BoosterBtn::OnButtonClick() {
    if (onClick) onClick(boosterType);
}

void BoosterBtn::UpdateAmount(int amount) {
    // Exactly one of the two badges is left on. The old number stays in the hidden text and is
    // rewritten before the count badge is next filled here.
    if (amount < 1) {
        if (amountGroup) amountGroup->SetActive(false);
        if (moreGroup) moreGroup->SetActive(true);
        return;
    }
    if (amountGroup) amountGroup->SetActive(true);
    if (amountText) amountText->SetText(std::to_string(amount));
    if (moreGroup) moreGroup->SetActive(false);
}

// Switches the badges only and does not rewrite the number; after a change of stock RefreshAmount
// has to run for the text to follow.
void BoosterBtn::ShowAmountGroup(bool show) {
    const int amount = UsableAmount();
    if (moreGroup) moreGroup->SetActive(show && amount < 1);
    if (amountGroup) amountGroup->SetActive(show && amount > 0);
}

void BoosterBtn::ShowEffect(bool show) {
    if (!effect) return;
    if (!show && !effect->activeSelf()) return;
    effect->SetActive(show);
}

void BoosterBtn::SetBg(int spriteIndex) {
    if (boosterType == BoosterType::AddSlot || !bg) return;
    // An index outside the list keeps the current background; Create fills entries 0 to 2.
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(bgSprites.size())) return;
    bg->SetSprite(Engine::UIAssetResolver::ResolveSprite(bgSprites[static_cast<size_t>(spriteIndex)]));
}

}  // namespace DrelkGame
