/*
 * Shows a list of rewards and, on the claim tap, optionally flies them to icon targets below the
 * dialog before it closes. OnOpen stores the caller's data, fills the grid and starts a coroutine
 * that puts particle backgrounds behind the cells once the opening animation is done. That
 * coroutine and FlyRewards walk the same pooled rows in m_Cells, which Awake must have found
 * first. Backgrounds are borrowed from TrailPlayUI, recorded in m_ItemEffects and handed back on
 * claim or close. Finish ends both claim paths: it closes the dialog, then runs the caller's
 * action.
 */
#include "home/rewards/CommonRewardsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "home/CommonRewardsData.h"
#include "home/RewardItemCellV1.h"
#include "home/rewards/ItemCells.h"
#include "home/tasks/HomeText.h"
#include "shell/event/EventManager.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame {

namespace {

// Options is a bit set, so several options can be on at once and each is tested by its own bit.
bool Has(const CommonRewardsData& data, CommonRewardsOptions option) {
    return (data.Options & static_cast<int32_t>(option)) != 0;
}

// A null object or one without a Text is skipped, so callers can pass the result of Obj unchecked.
void SetText(Engine::GameObject* go, const std::string& s) {
    if (auto* text = go ? go->GetComponent<Engine::Text>() : nullptr) text->SetText(s);
}

void Notify(int eventId) {
    EventManager::Instance().NotifyEvent(eventId, {});
}

}  // namespace

Engine::GameObject* CommonRewardsDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CommonRewardsDialog::Awake() {
    BaseDialog::Awake();
    // Once the grid was found, a repeated call stops here; otherwise the pool would be set up
    // again and one tap would run OnGetClick twice.
    if (m_Cells) return;
    if (auto* grid = Obj(itemCells)) m_Cells = grid->GetComponent<ItemCells>();
    if (m_Cells)
        m_Cells->Init();
    else
        Engine::Log::Error("CommonRewardsDialog: the reward grid is missing");
    if (auto* button = Obj(getButton))
        if (auto* b = button->GetComponent<Engine::Button>()) b->onClick().Add([this] { OnGetClick(); });
    SetText(Obj(getButton + "/Label"), HomeText::Localized("30056"));
}

void CommonRewardsDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null on another type instead of throwing. The caller must
    // pass exactly a shared_ptr to CommonRewardsData; a wrong type or a null pointer ends in the
    // empty data below, so m_Data is set for the rest of the method.
    if (const auto* given = std::any_cast<std::shared_ptr<CommonRewardsData>>(&userData); given && *given)
        m_Data = *given;
    else {
        Engine::Log::Error("CommonRewardsDialog: opened without its data; shows no reward");
        m_Data = std::make_shared<CommonRewardsData>();
    }
    const std::string heading = m_Data->TitleStr.empty() ? HomeText::Localized("30049") : m_Data->TitleStr;
    SetText(Obj(title), heading);
    SetText(Obj(titleCopy), heading);
    SetText(Obj(subTitle), m_Data->SubTitleStr);
    // A claim with the trail option hides the panel and fades the background to 0, so a dialog
    // opened again needs both put back here.
    if (auto* p = Obj(panel)) p->SetActive(true);
    if (auto* b = Obj(bg))
        if (auto* image = b->GetComponent<Engine::Image>()) {
            image->CrossFadeAlpha(1.0f, 0, true);
            Engine::Color c = image->color();
            c.a = 250.0f / 255.0f;
            image->SetColor(c);
        }
    if (m_Cells) m_Cells->SetData(m_Data->ItemDatas, Has(*m_Data, CommonRewardsOptions::GlowEffect));
    StartCoroutine(ShowParticleBgs());
}

// Runs over several frames, during which the dialog can close or be destroyed. The Ref tells
// whether the object still exists, and a null m_Data tells that OnClose has run.
Engine::Coroutine CommonRewardsDialog::ShowParticleBgs() {
    Engine::Ref<CommonRewardsDialog> self(this);
    // A named predicate: g++ 12 may destroy a co_await expression's temporaries twice, and a
    // temporary lambda would release its reference twice.
    const auto settled = [self] { return !self || self->AnimationFinish; };
    co_await Engine::WaitUntil(settled);
    if (!self || !self->m_Data || !self->m_Cells) co_return;
    // Counts the rewards as given, before the grid groups them: two still get backgrounds, three
    // get none.
    if (!Has(*self->m_Data, CommonRewardsOptions::ParticalBg) || self->m_Data->ItemDatas.size() > 2)
        co_return;
    TrailPlayUI* trails = TrailPlayUI::Instance();
    Engine::GameObject* root = self->Obj(self->itemEffectRoot);
    if (!trails || !root) co_return;
    auto& rows = self->m_Cells->HorizonCellList();
    for (int32_t r = 0; r < rows.Count(); ++r) {
        HorizontalCell* row = rows.GetItem(r);
        if (!row) continue;
        for (int32_t c = 0; c < row->SlotRewards.Count(); ++c) {
            RewardItemCellBase* cell = row->SlotRewards.GetItem(c);
            if (!self || !cell) co_return;
            Engine::GameObject* effect = trails->TakeItemBg(root->transform());
            if (!effect) co_return;
            effect->transform()->SetLocalScale({0.65f, 0.65f, 0.65f});
            // The effect hangs below itemEffectRoot, not below the cell, so the world position is
            // copied. The local z is then set to 0, which keeps x and y over the cell but puts the
            // effect in the root's plane.
            effect->transform()->SetPosition(cell->transform()->position());
            Engine::Vector3 local = effect->transform()->localPosition();
            effect->transform()->SetLocalPosition({local.x, local.y, 0});
            UIDepth* depth = effect->GetComponent<UIDepth>();
            if (!depth) depth = effect->AddComponent<UIDepth>();
            depth->order = 1;
            depth->isUI = false;
            depth->Refresh();
            // Recorded before the wait, so a close during that frame finds the effect and hands it
            // back. The wait spreads the effects out, one a frame.
            self->m_ItemEffects.push_back(effect);
            co_await Engine::EndOfFrame();
        }
    }
}

// Empties the list even without a trail screen. That makes a second call harmless, which matters
// because a claim returns the effects and the following OnClose asks again.
void CommonRewardsDialog::ReturnParticleBgs() {
    TrailPlayUI* trails = TrailPlayUI::Instance();
    for (Engine::GameObject* effect : m_ItemEffects)
        if (trails && effect) trails->ReturnItemBg(effect);
    m_ItemEffects.clear();
}

void CommonRewardsDialog::OnGetClick() {
    if (!m_Data) return;
    const bool trail = Has(*m_Data, CommonRewardsOptions::TrailAnimation);
    // Copied out now because OnClose drops m_Data, and the delayed path needs the action after
    // this method has returned.
    std::function<void()> closeAction = m_Data->CloseAction;
    ReturnParticleBgs();
    if (!trail) return Finish(std::move(closeAction));
    if (auto* b = Obj(bg))
        if (auto* image = b->GetComponent<Engine::Image>()) image->CrossFadeAlpha(0, 0.3f, false);
    // The claim button lies below the panel, so hiding the panel also takes the button away while
    // the rewards fly.
    if (auto* p = Obj(panel)) p->SetActive(false);
    // With no flight under way there is nothing to wait for, so the dialog closes at once instead
    // of after kExitSeconds.
    if (!FlyRewards()) return Finish(std::move(closeAction));
    Engine::Ref<CommonRewardsDialog> self(this);
    // The callback holds its own copy of the action. If the dialog is gone when the delay ends, it
    // does nothing, and the action is not run either.
    StartCoroutine(DelayAction(kExitSeconds, [self, closeAction] {
        if (self) self->Finish(closeAction);
    }));
}

// Taking the action by value keeps it alive through Close, whatever happens to the data it came
// from.
void CommonRewardsDialog::Finish(std::function<void()> closeAction) {
    Close(true);
    if (closeAction) closeAction();
}

bool CommonRewardsDialog::FlyRewards() {
    if (!m_Cells) return false;
    bool started = false;
    auto& rows = m_Cells->HorizonCellList();
    for (int32_t r = 0; r < rows.Count(); ++r) {
        HorizontalCell* row = rows.GetItem(r);
        if (!row) continue;
        for (int32_t c = 0; c < row->SlotRewards.Count(); ++c) {
            // Flights need the icon path and item data of RewardItemCellV1; cells of another type
            // are passed over.
            auto* cell = dynamic_cast<RewardItemCellV1*>(row->SlotRewards.GetItem(c));
            if (!cell) continue;
            Engine::GameObject* from = cell->gameObject();
            Engine::Transform* iconT = cell->transform()->Find(cell->m_icon);
            Engine::GameObject* icon = iconT ? iconT->gameObject() : from;
            using Item = Constant::Item;
            const int32_t id = cell->itemData().rewardID;
            // The |= operator evaluates its right side even when started is already true, so later
            // flights still start. A short-circuiting || would launch the first one and skip the
            // rest.
            if (id == Item::Live || id == Item::Live_Limit)
                started |= EffectMoveManager::ShowLiveAnimation(from, Obj(liveCellIcon), 0.7f);
            else if (id == Item::Diamond)
                started |= EffectMoveManager::ShowDiamondAnimation(from, Obj(diamondCellIcon), false, [] {
                    Notify(Constant::Event::UserDataDiamondChangeNotify);
                });
            else if (id == Item::Coin)
                started |= EffectMoveManager::ShowCoinAnimation(from, Obj(coinCellIcon), false, [] {
                    Notify(Constant::Event::UserDataCoinChangeNotify);
                });
            else if (id >= Item::Booster_Gloves && id <= Item::Booster_Limit_AddSlot)
                started |= EffectMoveManager::ShowBoosterAnim(icon, 0.8f, icon, true);
            else if (id == Item::BlitzmaraGift)
                started |= EffectMoveManager::ShowBlitzmaraCrushAnim(icon, 0.8f, icon, true);
        }
    }
    return started;
}

void CommonRewardsDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // At quit the trail screen they go back to may already be gone.
    if (isShutdown)
        m_ItemEffects.clear();
    else
        ReturnParticleBgs();
    if (m_Cells) m_Cells->Clear();
    // Also the signal for a ShowParticleBgs still waiting on the opening animation: it finds no
    // data and ends.
    m_Data.reset();
}

}  // namespace DrelkGame
