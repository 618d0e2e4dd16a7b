/*
 * Shows a ladder of charm rewards and lets the player collect them. CharacterCharmDialog reads the
 * charm level from WardrobeManager, fills one CharmRewardCell per table row and receives a cell's
 * claim through its ClickClaim callback. A claim that succeeds grants the reward, redraws the
 * ladder and opens CharmRewardDialog, which only displays the gain and animates it towards the
 * home page or the wardrobe. The dialogs share CharmFormBase for finding, filling and wiring
 * objects by path.
 */
#include "makeover/decoration/CharmDialogs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "match/PuzzleMatchManager.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRWardrobe.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/input/ScrollViewNevigation.h"

namespace DrelkGame {

namespace {

// The key is a character id, or 0 for the total ladder. The pointers lead into the table itself,
// so they are valid only as long as its rows are; a missing table gives an empty list.
std::vector<const DRCharmReward*> RowsOf(int key) {
    std::vector<const DRCharmReward*> rows;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    if (const auto* table = tables ? tables->GetDataTable<DRCharmReward>() : nullptr)
        for (const DRCharmReward& row : *table)
            if (row.Type() == key) rows.push_back(&row);
    // By level: the ladder reads from its start upwards.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DRCharmReward* a, const DRCharmReward* b) { return a->Level() < b->Level(); });
    return rows;
}

void TrackGain(const char* event, const std::string& source, int num) {
    auto user = ProxyManager::userProxy();
    // Without a user proxy the chapter is reported as 0.
    const int32_t level = PuzzleMatchManager::CurrentLevel(), chapter = user ? user->Model().ChapterID : 0;
    // Any event name other than "coin_gain" is reported as a diamond gain.
    if (std::string(event) == "coin_gain")
        GameEventTracker::TrackCoinGain(source, num, level, chapter);
    else
        GameEventTracker::TrackDiamondGain(source, num, level, chapter);
}

// What a tier gives, taken in the caller's one write.
void Grant(const DRCharmReward& row, const std::string& source) {
    auto user = ProxyManager::userProxy();
    // Without a user proxy nothing is given, the skins included.
    if (!user) return;
    if (row.Coin() > 0) {
        TrackGain("coin_gain", source, row.Coin());
        user->AddCoin(row.Coin(), true);
    }
    if (row.Diamond() > 0) {
        TrackGain("diamond_gain", source, row.Diamond());
        user->AddDiamond(row.Diamond(), true);
    }
    const auto& skins = row.Skin();
    // A list that starts with -1 means no skin, just as an empty list does.
    if (skins.empty() || skins.front() == -1) return;
    std::vector<int32_t> ids;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* wardrobe = tables ? tables->GetDataTable<DRWardrobe>() : nullptr;
    // Ids without a wardrobe row are dropped: if {11, 12} is listed and only 11 has a row, 11
    // alone is unlocked.
    for (int32_t id : skins)
        if (wardrobe && wardrobe->GetDataRow(id)) ids.push_back(id);
    if (!ids.empty()) WardrobeManager::Instance().UnlockPart(ids, UnlockPartState::Own);
}

}  // namespace

// --- shared

Engine::GameObject* CharmFormBase::Find(const std::string& path) const {
    // An empty path finds nothing, and the setters below then do nothing, so a layout may leave
    // parts out.
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CharmFormBase::Button(const std::string& path, std::function<void()> run) {
    // The listener tests a Ref before it runs, because the callbacks passed in capture the bare
    // form and must not be called once it is destroyed.
    Engine::Ref<CharmFormBase> self(this);
    if (Engine::GameObject* go = Find(path))
        if (auto* b = go->GetComponent<Engine::Button>())
            b->onClick().Add([self, run] {
                if (self) run();
            });
}

void CharmFormBase::SetText(const std::string& path, const std::string& text) const {
    if (Engine::GameObject* go = Find(path))
        if (auto* t = go->GetComponent<Engine::Text>()) t->SetText(text);
}

void CharmFormBase::SetActive(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(on);
}

// --- tier cell

Engine::GameObject* CharmRewardCell::Child(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CharmRewardCell::Awake() {
    // The listener is added once per cell, while SetData may fill the same cell many times;
    // claimReward looks up the current row at the moment of the click.
    Engine::Ref<CharmRewardCell> self(this);
    if (Engine::GameObject* go = Child(claimBtn))
        if (auto* b = go->GetComponent<Engine::Button>())
            b->onClick().Add([self] {
                if (self) self->claimReward();
            });
}

void CharmRewardCell::SetData(const DRCharmReward& data, bool isActive, int characterId, float slideValue,
                              int userlevel) {
    // Only the address is kept, so the row must outlive its use by this cell.
    rewardData = &data;
    WardrobeManager& manager = WardrobeManager::Instance();
    const bool claimed = manager.CheckCharmRewardIsHaveGot(characterId, data.Level());
    auto active = [this](const std::string& path, bool on) {
        if (Engine::GameObject* go = Child(path)) go->SetActive(on);
    };
    auto text = [this](const std::string& path, const std::string& value) {
        if (Engine::GameObject* go = Child(path))
            if (auto* t = go->GetComponent<Engine::Text>()) t->SetText(value);
    };
    // Tiers up to the player's level are full, the next one shows the progress and later ones are
    // empty. At level 2 with progress 0.4, tier 2 gets 1.0, tier 3 gets 0.4 and tier 4 gets 0.0.
    // The cap is needed because the caller passes the raw ratio.
    const float fill = data.Level() > userlevel + 1    ? 0.0f
                       : data.Level() == userlevel + 1 ? std::min(slideValue, 1.0f)
                                                       : 1.0f;
    if (Engine::GameObject* go = Child(ProgressSlider))
        if (auto* image = go->GetComponent<Engine::Image>()) image->SetFillAmount(fill);
    // Without a sprite name the old picture stays in the image, which is why itemIcon is switched
    // off for such a row below.
    if (!data.SpriteName().empty())
        if (Engine::GameObject* go = Child(SkinImage))
            if (auto* image = go->GetComponent<Engine::Image>())
                image->SetSprite(AssetUtility::LoadSpriteSync("DressUp/" + data.SpriteName()));
    // Levels count from 0 in the table and from 1 on screen: level 4 reads "5". Level 0 shows its
    // own picture in place of a number.
    text(LevelText, std::to_string(data.Level() + 1));
    active(LevelText, data.Level() != 0);
    active(initialImage, data.Level() == 0);
    active(progressFab, data.Level() != 0);
    active(startFab, data.Level() == 0);
    active(coinIcon, data.Coin() > 0);
    active(diamondIcon, data.Diamond() > 0);
    active(itemIcon, !data.SpriteName().empty());
    text(CoinText, std::to_string(data.Coin()));
    text(DiamondText, std::to_string(data.Diamond()));
    // A tier that gives nothing (the ladder's start) has nothing to claim.
    const bool gives = data.Coin() > 0 || data.Diamond() > 0 || !data.SpriteName().empty();
    // This flag decides both the look below and whether claimReward passes a click on, so the two
    // cannot disagree.
    m_Claimable = isActive && !claimed && gives;
    // A tier not yet reached shows suo and keeps its reward visible. Once claimed, it shows
    // claimIcon and hides the reward. A reached tier that gives nothing shows neither mark and
    // stays on the default background.
    active(suo, !isActive);
    active(claimIcon, isActive && claimed);
    active(bgDefault, !m_Claimable);
    active(bgCurret, m_Claimable);
    active(rewardObj, !(isActive && claimed));
    // The claim button shows only while the tier can be claimed.
    active(claimBtn, m_Claimable);
}

void CharmRewardCell::claimReward() {
    // The cell does not mark itself as claimed. The dialog does the claiming and fills the cells
    // again afterwards.
    if (rewardData && m_Claimable && ClickClaim) ClickClaim(*rewardData);
}

// --- charm dialog

void CharacterCharmDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Engine::Ref<CharacterCharmDialog> self(this);
    // Redraws the ladder when charm changes elsewhere while the dialog exists.
    AddEventListener(Constant::Event::UpdateWardrobeCharm,
                     EventDelegate(this, "charm",
                                   [self](const EventArgs&) {
                                       if (self) self->refreshView();
                                   }),
                     "charm");
    Button("Panel/BtnClose", [this] { OnCloseClick(); });
    Button("Panel/BtnTips", [this] { openTipsDialog(); });
    // The template is only a pattern for Instantiate. UpdateList switches each copy on or off
    // itself, so the hidden state does not carry over.
    SetActive(cellTemplate, false);
}

void CharacterCharmDialog::OnOpen(const std::any& userData) {
    // Openers may pass the dialog's own data or a plain pair of ints, taken in field order. Any
    // other payload leaves the previous openData in place.
    if (const auto* d = std::any_cast<CharacterCharmDialogData>(&userData))
        openData = *d;
    else if (const auto* p = std::any_cast<std::pair<int, int>>(&userData))
        openData = {p->first, p->second};
    BaseDialog::OnOpen(userData);
    refreshView();
}

void CharacterCharmDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
}

void CharacterCharmDialog::refreshView() {
    // The level is read afresh on every redraw, so calling this method is enough to show a claim
    // or a change of charm.
    charmData = WardrobeManager::Instance().CharmLevel(openData.characterId);
    currentLevel = charmData.level;
    SetText(Level, std::to_string(currentLevel + 1));
    SetText(progressTxt, std::to_string(charmData.nowValue) + "/" + std::to_string(charmData.value));
    if (Engine::GameObject* go = Find(progressSlider))
        if (auto* image = go->GetComponent<Engine::Image>())
            image->SetFillAmount(charmData.value > 0 ? std::min(1.0f, static_cast<float>(charmData.nowValue) /
                                                                          static_cast<float>(charmData.value))
                                                     : 1.0f);
    SetActive(initialImage, currentLevel == 0);
    SetActive(Level, currentLevel != 0);
    UpdateList();
}

void CharacterCharmDialog::UpdateList() {
    rewardRows = RowsOf(openData.characterId);
    Engine::GameObject* prototype = Find(cellTemplate);
    Engine::GameObject* parent = Find(itemParent);
    // Cells whose objects were destroyed go first. Left in, they would count towards the size
    // below and be used as null in the filling loop.
    std::erase_if(cells, [](const Engine::Ref<CharmRewardCell>& c) { return !c; });
    // The list only grows. With 5 cells and 8 rows three copies are made; with 3 rows later on,
    // five of the eight cells are hidden for reuse.
    while (prototype && parent && cells.size() < rewardRows.size()) {
        Engine::GameObject* copy = Engine::Instantiate(prototype, parent->transform(), false);
        copy->SetName("Cell" + std::to_string(cells.size()));
        if (auto* cell = copy->GetComponent<CharmRewardCell>())
            cells.emplace_back(cell);
        else
            break;
    }
    // Not capped at 1 here; SetData does that for the one tier that uses it.
    const float progress = charmData.value > 0
                               ? static_cast<float>(charmData.nowValue) / static_cast<float>(charmData.value)
                               : 1.0f;
    Engine::Ref<CharacterCharmDialog> self(this);
    Engine::Ref<Engine::RectTransform> target;
    for (size_t i = 0; i < cells.size(); ++i) {
        CharmRewardCell* cell = cells[i].get();
        const bool used = i < rewardRows.size();
        cell->gameObject()->SetActive(used);
        if (!used) continue;
        const DRCharmReward& row = *rewardRows[i];
        // The cell of the current level is where the first scroll goes. If no row has that level,
        // the target stays empty and no navigation takes place.
        if (row.Level() == charmData.level)
            target = Engine::Ref<Engine::RectTransform>(cell->gameObject()->rectTransform());
        // Whether a tier can be claimed depends on the charm gathered, not on its level; the level
        // only drives the fill of the progress bar.
        const bool reached = row.Charm() <= charmData.nowValue;
        cell->SetData(row, reached, openData.characterId, progress, currentLevel);
        // Set again on every pass, since a cell may show another row than before. The Ref covers a
        // click that comes after the dialog is gone.
        cell->ClickClaim = [self](const DRCharmReward& r) {
            if (self) self->getReward(r);
        };
    }
    // Once the delayed scroll has run, later redraws such as the one after a claim leave the
    // player's scroll position alone.
    if (scrollPending) StartCoroutine(DelayScroll(target));
}

// The rect is taken by value because a coroutine outlives the call that started it, and a
// reference to the caller's local would dangle after the first wait. As a Ref it can also be
// tested for a cell destroyed meanwhile.
Engine::Coroutine CharacterCharmDialog::DelayScroll(Engine::Ref<Engine::RectTransform> rect) {
    co_await Engine::WaitForSeconds(kFirstScrollDelay);
    scrollPending = false;
    Engine::GameObject* scroll = Find(scrollRect);
    if (auto* view = scroll ? scroll->GetComponent<Engine::ScrollRect>() : nullptr) view->SetVertical(true);
    // Puts the content back at its origin first, so the jump below is made from a known position.
    if (Engine::GameObject* parent = Find(itemParent))
        if (Engine::RectTransform* content = parent->rectTransform()) content->SetAnchoredPosition({0, 0});
    auto* nevi = scroll ? scroll->GetComponent<ScrollViewNevigation>() : nullptr;
    if (nevi && rect) {
        nevi->Init();
        nevi->NevigateImmediate(rect.get(), true, 0);
    }
}

bool CharacterCharmDialog::getReward(const DRCharmReward& item) {
    // Id 0 stands for the total ladder, and the tracking source tells the two kinds apart.
    const std::string source = openData.characterId != 0 ? "character_charm_reward" : "total_charm_reward";
    // Grant runs as a callback from inside the claim. It captures item and source by reference, so
    // it has to be called before ClaimCharmReward returns.
    const bool claimed = WardrobeManager::Instance().ClaimCharmReward(
        openData.characterId, item.Level(), [&item, &source] { Grant(item, source); });
    // When the claim is refused, the ladder is not redrawn and no reward dialog opens.
    if (!claimed) return false;
    // The ladder is redrawn before the reward dialog opens over it, so the tier already looks
    // claimed underneath.
    refreshView();
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {});
    // The payload carries the address of the table row, not a copy of its values.
    UIExtension::OpenUIForm(UIExtension::UI(), RewardDialog, std::any(CharmRewardDialogData{&item, source}),
                            true, false);
    return true;
}

void CharacterCharmDialog::openTipsDialog() {
    UIExtension::OpenUIForm(UIExtension::UI(), TipsDialog, {}, true, false);
}

void CharacterCharmDialog::OnCloseClick() {
    Close(true);
    // Sent on closing as well as after each claim, so listeners can bring their red dots up to
    // date.
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {});
}

// --- reward dialog

void CharmRewardDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Button("Background", [this] { OnTapToContinue(); });
}

void CharmRewardDialog::OnOpen(const std::any& userData) {
    // Cleared ahead of the base class's OnOpen, so it is already false while that runs.
    NeedAnimation = false;
    if (const auto* d = std::any_cast<CharmRewardDialogData>(&userData)) openData = *d;
    BaseDialog::OnOpen(userData);
    // The form may be opened more than once, and a flag left over from the last time would make it
    // ignore taps.
    tapped = false;
    const DRCharmReward* r = openData.reward;
    SetActive("TxtTapToContinue", true);
    // A missing reward reads "+0", but its row is hidden just below, as is any amount of 0.
    SetText("Panel/Coin/Text", "+" + std::to_string(r ? r->Coin() : 0));
    SetText("Panel/Diamond/Text", "+" + std::to_string(r ? r->Diamond() : 0));
    SetActive("Panel/Coin", r && r->Coin() > 0);
    SetActive("Panel/Diamond", r && r->Diamond() > 0);
    const bool item = r && !r->SpriteName().empty();
    SetActive("Panel/Skin", item);
    if (item)
        if (Engine::GameObject* go = Find("Panel/Skin"))
            if (auto* image = go->GetComponent<Engine::Image>())
                image->SetSprite(AssetUtility::LoadSpriteSync("DressUp/" + r->SpriteName()));
    StartCoroutine(HighlightTopBarLater());
}

namespace {
ILiveAndDiamondBar* HomeTopBar() {
    // The cast gives null both when the home page is not open and when that form has no such bar,
    // so callers need a single check.
    return dynamic_cast<ILiveAndDiamondBar*>(
        UIExtension::GetUIForm(UIExtension::UI(), CharmRewardDialog::kMainPageUI));
}
constexpr int kDiamondCell = 1, kCoinCell = 2;
}  // namespace

Engine::Coroutine CharmRewardDialog::HighlightTopBarLater() {
    co_await Engine::WaitForSeconds(0.2f);
    // The dialog may have been hidden during the wait, and raising the bar then would leave it
    // above whatever is shown next.
    if (gameObject()->activeInHierarchy()) HighlightTopBar();
}

void CharmRewardDialog::HighlightTopBar() {
    ILiveAndDiamondBar* bar = HomeTopBar();
    auto* canvas = gameObject()->GetComponent<Engine::Canvas>();
    if (!bar || !canvas) return;
    // One above the dialog's own order: with the canvas at 200 the two counters are drawn at 201,
    // in front of the dialog.
    bar->HighlightTopBarItem(canvas->sortingOrder() + 1, kDiamondCell);
    bar->HighlightTopBarItem(canvas->sortingOrder() + 1, kCoinCell);
}

void CharmRewardDialog::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    CharmFormBase::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The highlight is derived from the canvas order, so it is set again after the base class has
    // handled the new depth.
    HighlightTopBar();
}

void CharmRewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    CharmFormBase::OnClose(isShutdown, userData);
    // On shutdown the home page is not looked up, as it may be going away too. Otherwise both
    // counters return to their normal place.
    if (ILiveAndDiamondBar* bar = isShutdown ? nullptr : HomeTopBar()) {
        bar->RemoveHighlightTopBarItem(kDiamondCell);
        bar->RemoveHighlightTopBarItem(kCoinCell);
    }
}

void CharmRewardDialog::OnTapToContinue() {
    // A second tap would start the flights again and schedule another close.
    if (tapped) return;
    tapped = true;
    // The reward is the player's already; the flights only show it going home: to the home
    // page's counters while it is open, else to the dialog's own.
    UGuiForm* home = UIExtension::GetUIForm(UIExtension::UI(), kMainPageUI);
    // A home target counts only while it is active in the hierarchy. If the coin counter is
    // hidden, the coins fly to the dialog's own CoinTarget instead.
    auto homeOr = [this, home](const char* homePath, const char* own) {
        Engine::Transform* t = home ? home->transform()->Find(homePath) : nullptr;
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : Find(own);
    };
    if (TrailPlayUI* trail = TrailPlayUI::Instance()) {
        // The icon is inactive when its row was hidden for an amount of 0, so nothing flies for a
        // currency that was not given.
        if (Engine::GameObject* from = Find("Panel/Coin/Icon"); from && from->activeInHierarchy())
            trail->ShowCoin(from, homeOr("ValueArea/CoinCurrentCell/Coin", "CoinTarget"), false, nullptr,
                            true, -2.0f);
        if (Engine::GameObject* from = Find("Panel/Diamond/Icon"); from && from->activeInHierarchy())
            trail->ShowDiamond(from, homeOr("ValueArea/DiamondCurrentCell/Diamond", "DiamondTarget"), false,
                               nullptr, false, -2.0f);
        FlySkin(*trail);
    }
    Engine::Ref<CharmRewardDialog> self(this);
    // Outside the trail check, so the dialog closes after the same delay even when there is no
    // trail to play.
    StartCoroutine(DelayAction(CloseAfter, [self] {
        if (self) self->OnCloseClick();
    }));
}

void CharmRewardDialog::FlySkin(TrailPlayUI& trail) {
    const DRCharmReward* r = openData.reward;
    Engine::GameObject* skin = Find("Panel/Skin");
    // Without a sprite, or with the picture hidden, there is nothing to fly.
    if (!r || r->SpriteName().empty() || !skin || !skin->activeInHierarchy()) return;
    UGuiForm* wardrobe = UIExtension::GetUIForm(UIExtension::UI(), WardrobeDialog::FormId);
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* items = tables ? tables->GetDataTable<DRWardrobe>() : nullptr;
    // The first skin of the reward stands for all of them when the tab is chosen.
    const DRWardrobe* item = items && !r->Skin().empty() ? items->GetDataRow(r->Skin().front()) : nullptr;
    // The flight needs the wardrobe dialog as its destination; without it the picture stays where
    // it is until the dialog closes.
    if (!wardrobe || !item) return;
    // To the top tab that holds it: make-up items to make-up, the rest to clothing.
    Engine::Transform* tab =
        wardrobe->transform()->Find(item->Type() == 2 ? "TopTabs/Makeup" : "TopTabs/Cloth");
    if (tab) trail.ShowSkinImage(skin, tab->gameObject(), skin, kSkinFlySeconds);
}

void CharmRewardDialog::OnCloseClick() {
    // Also reached from the delayed action in OnTapToContinue, so the tap flag is cleared here for
    // the next opening.
    Close(true);
    tapped = false;
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshRedDot, {});
}

// --- tips

void CharmTipsDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    // Both buttons do nothing but close the tips.
    Button("Panel/BtnClose", [this] { OnCloseClick(); });
    Button("Panel/BtnOk", [this] { OnCloseClick(); });
}

}  // namespace DrelkGame
