/*
 * Shows season rewards as a grid, with a block that offers the pass rewards while the pass is not
 * bought. A request goes from Open through the UI system to OnOpen, which copies it into m_Data,
 * and the later steps read it from there. AfterScaleAnimation may add backgrounds behind the items
 * once the opening scale is over. OnGetClick starts the exit: with the trail option the pictures
 * fly off first, and either way Finish closes the form and then runs the caller's close action.
 * Cells are pooled and hidden between uses, and a cell's index is also the index of its reward.
 */
#include "events/season/VelmoraSeasonRewardDialog.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/constant/Constant.h"
#include "player/item/RewardItem.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

using namespace EventUi;

namespace {

constexpr float kBgAlpha = 0.98039216f;
constexpr float kCellSpan = 200.0f;
constexpr size_t kCellsPerRow = 4;

// The server record as the cells show it: the picked item and its count.
RewardItem Shown(const OldItemData& item) {
    return RewardItem(item.RealId(), "", item.num);
}

void FillCell(Engine::GameObject& cell, const OldItemData& item, bool glow) {
    const RewardItem r = Shown(item);
    SetSprite(cell.transform(), "Icon", r.RewardImg());
    SetText(cell.transform(), "Count", r.RewardString());
    SetShown(cell.transform(), "Glow", glow);
}

// Both ends of each range count: 4, 12, 102 and 106 are in, while 101 and 200 are outside and have
// their own branches in FlyRewards.
bool IsBooster(int id) {
    return (id >= 4 && id <= 12) || (id >= 102 && id <= 106);
}

// Writes the whole colour back with a new alpha, so the graphic keeps its tint.
void SetAlpha(Engine::GameObject* go, float alpha) {
    if (!go) return;
    if (auto* g = go->GetComponent<Engine::Graphic>()) {
        Engine::Color c = g->color();
        c.a = alpha;
        g->SetColor(c);
    }
}

// A missing object or graphic reads as 0, so the exit fade then runs from 0 to 0.
float AlphaOf(Engine::GameObject* go) {
    auto* g = go ? go->GetComponent<Engine::Graphic>() : nullptr;
    return g ? g->color().a : 0.0f;
}

}  // namespace

// --- the pass-reward area ------------------------------------------------------------------------

void VelmoraSeasonVipRewardArea::Init() {
    // Both the dialog's Awake and RefreshData call this; the first call hides the template and
    // later ones do nothing.
    if (m_Init) return;
    m_Init = true;
    SetShown(transform(), cellTemplate, false);
}

// Reuses pooled cells, cloning the template when the rewards outnumber them, and sets each
// position by hand. With the default width of 170, three rewards sit at x 0, 186 and 372 in a row
// 3 * 170 + 2 * 16 = 542 wide; six use the narrower gap and need 6 * 170 + 5 * 12 = 1080.
void VelmoraSeasonVipRewardArea::RefreshData(const std::vector<OldItemData>& rewards) {
    Init();
    Engine::GameObject* temp = Find(transform(), cellTemplate);
    Engine::GameObject* row = Find(transform(), layout);
    // Old cells are hidden first, so a shorter list than last time leaves none of them showing.
    for (auto& cell : cellPool)
        if (cell) cell->SetActive(false);
    if (!temp || !row) return;
    const float spacing = rewards.size() < 4 ? 16.0f : 12.0f;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i >= cellPool.size()) cellPool.emplace_back(Engine::Instantiate(temp, row->transform(), false));
        Engine::GameObject* cell = cellPool[i].get();
        // An empty Ref keeps its slot, so the cells after it still match their rewards by index.
        if (!cell) continue;
        cell->SetActive(true);
        auto* rect = cell->rectTransform();
        // With anchor and pivot at the middle of the left edge, x is the distance from the row's
        // left end to the cell's.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({static_cast<float>(i) * (cellWidth + spacing), 0});
        FillCell(*cell, rewards[i], false);
    }
    // Up to five fit the row and sit centred; more start at the left and scroll.
    const float width = rewards.empty() ? 0.0f
                                        : static_cast<float>(rewards.size()) * cellWidth +
                                              static_cast<float>(rewards.size() - 1) * spacing;
    // Anchor and pivot share this x, so 0.5 centres the row in its parent and 0 lines up the left
    // edges.
    const float x = rewards.size() > 5 ? 0.0f : 0.5f;
    auto* rt = row->rectTransform();
    rt->SetAnchorMin({x, 1});
    rt->SetAnchorMax({x, 1});
    rt->SetPivot({x, 1});
    rt->SetSizeDelta({width, rt->sizeDelta().y});
    ResetPosition();
}

void VelmoraSeasonVipRewardArea::ResetPosition() {
    if (Engine::GameObject* row = Find(transform(), layout))
        row->rectTransform()->SetAnchoredPosition({0, 0});
    // Leftover scroll speed would carry the row away from its start again.
    if (Engine::GameObject* view = Find(transform(), scroll))
        if (auto* rect = view->GetComponent<Engine::ScrollRect>()) rect->StopMovement();
}

int VelmoraSeasonVipRewardArea::ShownCells() const {
    int n = 0;
    for (const auto& cell : cellPool)
        if (cell && cell->activeSelf()) ++n;
    return n;
}

// --- the dialog ------------------------------------------------------------------------------------

void VelmoraSeasonRewardDialog::Open(UIManager::SeasonRewardsRequest request) {
    // The payload is a shared_ptr, so copying the std::any copies a pointer and not the reward
    // lists. OnOpen has to ask for this exact type, because any_cast does not convert.
    auto data = std::make_shared<Data>();
    data->Title = std::move(request.title);
    data->VipTitle = std::move(request.vipTitle);
    data->SubText = std::move(request.subTitle);
    data->ItemDatas = std::move(request.rewards);
    data->VipItemDatas = std::move(request.vipRewards);
    data->CloseAction = std::move(request.close);
    data->Options = request.options;
    data->passType = request.type;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonRewardDialog, std::any(data),
                            request.isEnQueue, request.jumpTheQueue);
}

void VelmoraSeasonRewardDialog::Awake() {
    BaseDialog::Awake();
    SetShown(transform(), itemCellTemplate, false);
    if (Engine::GameObject* area = Find(transform(), vipRewardArea))
        if (auto* a = area->GetComponent<VelmoraSeasonVipRewardArea>()) a->Init();
    Engine::Ref<VelmoraSeasonRewardDialog> self(this);
    OnClick(transform(), "Panel/BtnGet", [self] {
        if (self) self->OnGetClick();
    });
    SetText(transform(), "Panel/BtnGet/Label", Localized("30475"));
    EventManager& events = EventManager::Instance();
    // These listeners stay registered until OnDestroy, through closing and reopening, so
    // OnVipChanged can be called while the dialog is not showing.
    events.AddEventListener(Constant::Event::VipSubscriptStatusChanged,
                            EventDelegate(this, &VelmoraSeasonRewardDialog::OnVipChanged));
    events.AddEventListener(Constant::Event::FantasyPassPurchasedStatusChanged,
                            EventDelegate(this, &VelmoraSeasonRewardDialog::OnVipChanged));
}

void VelmoraSeasonRewardDialog::OnDestroy() {
    // After a close the list is already empty and this does nothing; it matters when the dialog is
    // destroyed while open.
    ReturnItemEffects();
    if (!EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::VipSubscriptStatusChanged,
                               EventDelegate(this, &VelmoraSeasonRewardDialog::OnVipChanged));
    events.RemoveEventListener(Constant::Event::FantasyPassPurchasedStatusChanged,
                               EventDelegate(this, &VelmoraSeasonRewardDialog::OnVipChanged));
}

void VelmoraSeasonRewardDialog::OnOpen(const std::any& userData) {
    // Starting from an empty Data means that a null pointer or a payload of another type opens
    // with no items, options or close action, instead of those of the last opening.
    m_Data = {};
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        m_Data = **shared;
    else if (const auto* given = std::any_cast<Data>(&userData))
        m_Data = *given;
    // The exit leaves this flag set, the panel hidden and the background faded out, so all three
    // are put back for a reopened dialog.
    m_Leaving = false;
    BaseDialog::OnOpen(userData);
    Engine::Transform* t = transform();
    // Has to follow the filling of m_Data, since the choice of block depends on whether there are
    // pass rewards.
    UpdateVipStatus();
    SetText(t, title, m_Data.Title);
    SetText(t, subTitle, m_Data.SubText);
    SetText(t, vipRewardArea + "/Title", m_Data.VipTitle);
    SetShown(t, panel, true);
    SetAlpha(Find(t, bg), kBgAlpha);
    ShowItems();
    if (Engine::GameObject* area = Find(t, vipRewardArea))
        if (auto* a = area->GetComponent<VelmoraSeasonVipRewardArea>()) a->RefreshData(m_Data.VipItemDatas);
    SetText(t, purchaseBtnText, Localized("30279"));
}

void VelmoraSeasonRewardDialog::AfterScaleAnimation(const std::any&) {
    if (Engine::GameObject* area = Find(transform(), vipRewardArea))
        if (auto* a = area->GetComponent<VelmoraSeasonVipRewardArea>()) a->ResetPosition();
    // BuildItemEffects copies the cells' world positions, which keep changing until the scaling
    // ends. Three or more items get no backgrounds.
    if ((m_Data.Options & ParticalBg) && m_Data.ItemDatas.size() <= 2) StartCoroutine(BuildItemEffects());
}

void VelmoraSeasonRewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    // A fade still running would go on changing the background of the closed form.
    m_Fade.Kill();
    // At quit the trail screen they go back to may already be gone.
    if (isShutdown)
        m_ItemEffects.clear();
    else
        ReturnItemEffects();
    ClearItems();
    BaseDialog::OnClose(isShutdown, userData);
}

void VelmoraSeasonRewardDialog::OnVipChanged(const EventArgs&) {
    // Skipping a hidden dialog loses nothing, as OnOpen works the state out again.
    if (gameObject()->activeInHierarchy()) UpdateVipStatus();
}

void VelmoraSeasonRewardDialog::UpdateVipStatus() {
    const VelmoraSeasonManager* season = VelmoraSeasonManager::Instance();
    // Without a season manager the pass counts as not bought. A bought pass or an empty list of
    // pass rewards selects the other block.
    m_ShowVipItems = !(season && season->IsPassPurchased()) && !m_Data.VipItemDatas.empty();
    Engine::Transform* t = transform();
    Engine::GameObject* cells = Find(t, itemCells);
    Engine::GameObject* pos = Find(t, m_ShowVipItems ? posWithoutVip : posWithVip);
    if (cells && pos) cells->rectTransform()->SetAnchoredPosition(pos->rectTransform()->anchoredPosition());
    SetShown(t, blockWithoutVip, m_ShowVipItems);
    SetShown(t, blockWithVip, !m_ShowVipItems);
}

void VelmoraSeasonRewardDialog::ShowItems() {
    ClearItems();
    Engine::GameObject* temp = Find(transform(), itemCellTemplate);
    Engine::GameObject* root = Find(transform(), itemCells);
    if (!temp || !root) return;
    const bool glow = (m_Data.Options & GlowEffect) != 0;
    const size_t n = m_Data.ItemDatas.size();
    // Rounds up: 5 items give (5 + 3) / 4 = 2 rows.
    const size_t rows = (n + kCellsPerRow - 1) / kCellsPerRow;
    for (size_t i = 0; i < n; ++i) {
        if (i >= m_ItemCells.size())
            m_ItemCells.emplace_back(Engine::Instantiate(temp, root->transform(), false));
        Engine::GameObject* cell = m_ItemCells[i].get();
        if (!cell) continue;
        cell->SetActive(true);
        const size_t row = i / kCellsPerRow;
        // Full rows hold four cells and the last row holds the rest, so each row is centred on its
        // own count. With five items the first row has x -300, -100, 100 and 300 at y 100, and the
        // second has a single cell at x 0, y -100.
        const size_t inRow = row + 1 < rows ? kCellsPerRow : n - row * kCellsPerRow;
        const float x =
            (static_cast<float>(i % kCellsPerRow) - static_cast<float>(inRow - 1) / 2.0f) * kCellSpan;
        const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kCellSpan;
        cell->rectTransform()->SetAnchoredPosition({x, y});
        FillCell(*cell, m_Data.ItemDatas[i], glow);
    }
}

void VelmoraSeasonRewardDialog::ClearItems() {
    for (auto& cell : m_ItemCells)
        if (cell) cell->SetActive(false);
}

int VelmoraSeasonRewardDialog::ShownItemCells() const {
    int n = 0;
    for (const auto& cell : m_ItemCells)
        if (cell && cell->activeSelf()) ++n;
    return n;
}

// Adds one background per frame behind the visible cells, which spreads the work over several
// frames.
Engine::Coroutine VelmoraSeasonRewardDialog::BuildItemEffects() {
    Engine::Ref<VelmoraSeasonRewardDialog> self(this);
    for (size_t i = 0; i < m_ItemCells.size(); ++i) {
        // Once the exit has begun the backgrounds have been handed back, and new ones would lie
        // over the flights.
        if (!self || m_Leaving) co_return;
        Engine::GameObject* cell = m_ItemCells[i].get();
        if (!cell || !cell->activeSelf()) continue;
        TrailPlayUI* trails = TrailPlayUI::Instance();
        Engine::GameObject* root = Find(transform(), itemEffectRoot);
        if (!trails || !root) co_return;
        Engine::GameObject* effect = trails->TakeItemBg(root->transform());
        if (!effect) co_return;
        effect->transform()->SetLocalScale({0.5f, 0.5f, 1});
        // The background has another parent than the cell, so the world position is copied and not
        // the local one.
        effect->transform()->SetPosition(cell->transform()->position());
        m_ItemEffects.emplace_back(effect);
        co_await Engine::NextFrame();
    }
}

// Gives the borrowed backgrounds back to TrailPlayUI. The list is emptied afterwards, so a
// repeated call returns nothing twice.
void VelmoraSeasonRewardDialog::ReturnItemEffects() {
    TrailPlayUI* trails = TrailPlayUI::Instance();
    for (auto& effect : m_ItemEffects)
        if (effect && trails) trails->ReturnItemBg(effect.get());
    m_ItemEffects.clear();
}

void VelmoraSeasonRewardDialog::OnGetClick() {
    if (m_Leaving) return;
    // Set before the flights start, so a second tap during the wait can neither repeat them nor
    // finish the dialog twice.
    m_Leaving = true;
    ReturnItemEffects();
    if (!(m_Data.Options & TrailAnimation)) {
        Finish();
        return;
    }
    Engine::GameObject* back = Find(transform(), bg);
    Engine::Ref<Engine::GameObject> backRef(back);
    m_Fade = Engine::Tween::Value<float>(AlphaOf(back), 0.0f, 0.3f, [backRef](float a) {
        if (backRef) SetAlpha(backRef.get(), a);
    });
    // Hiding the panel leaves the cells' own activeSelf true, and FlyRewards tests that. With
    // activeInHierarchy no cell would pass and nothing would fly.
    SetShown(transform(), panel, false);
    const int started = FlyRewards();
    // With nothing in flight the form closes at once. Otherwise Finish follows after a fixed 1.2
    // seconds, whatever the flights report.
    if (started == 0) {
        Finish();
        return;
    }
    Engine::Ref<VelmoraSeasonRewardDialog> self(this);
    StartCoroutine(DelayAction(1.2f, [self] {
        if (self) self->Finish();
    }));
}

int VelmoraSeasonRewardDialog::FlyRewards() {
    Engine::Transform* t = transform();
    const bool home = UIExtension::HasUIForm(UIExtension::UI(), UIFormType::MainPageUI);
    int started = 0;
    // The pool can hold more cells than this opening has items, so both sizes limit the index.
    for (size_t i = 0; i < m_ItemCells.size() && i < m_Data.ItemDatas.size(); ++i) {
        Engine::GameObject* cell = m_ItemCells[i].get();
        if (!cell || !cell->activeSelf()) continue;
        Engine::GameObject* icon = Find(cell->transform(), "Icon");
        const int id = m_Data.ItemDatas[i].RealId();
        bool flew = false;
        // Ids without a branch below start no flight and are not counted.
        if (id == 2) {
            flew = EffectMoveManager::ShowDiamondAnimation(icon, Find(t, diamondCellIcon), false, [] {
                EventManager::Instance().NotifyEvent(Constant::Event::UserDataDiamondChangeNotify, {});
            });
        } else if (id == 3) {
            flew = EffectMoveManager::ShowCoinAnimation(icon, Find(t, coinCellIcon), false, [] {
                EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
            });
        } else if (id == 1 || id == 101) {
            flew = EffectMoveManager::ShowLiveAnimation(icon, Find(t, liveCellIcon), 0.7f);
        } else if (IsBooster(id)) {
            flew = EffectMoveManager::ShowBoosterAnim(icon, 0.8f, icon, true);
        } else if (id == 200) {
            // Draws nothing but counts while the home page is open.
            EffectMoveManager::ShowBlitzmaraCrushAnim(icon, 0.8f, icon, true);
            flew = home;
        }
        if (flew) ++started;
    }
    return started;
}

void VelmoraSeasonRewardDialog::Finish() {
    // The action is taken out first because it may open this form again, and OnOpen replaces
    // m_Data. The explicit null is needed since a moved-from std::function is left in an
    // unspecified state.
    auto close = std::move(m_Data.CloseAction);
    m_Data.CloseAction = nullptr;
    Close(true);
    if (close) close();
}

}  // namespace DrelkGame
