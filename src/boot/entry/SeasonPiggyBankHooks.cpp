/*
 * Connects the season pass and the piggy bank to four callback tables: the event shop, the shop's
 * grant hooks, the level dialogs and the continue panel. A won level is booked first through
 * BookSeasonAndPiggyBankWin. The success dialog then reads the snapshots of the state before that
 * win, animates from them and has them dropped. Callbacks that read a snapshot also handle its
 * absence.
 */
#include "boot/entry/SeasonPiggyBankHooks.h"

#include "boot/entry/SeasonGuideHooks.h"
#include "debug/DebugDialogHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "events/EventShopServices.h"
#include "events/piggybank/PiggyBankContinueCell.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/piggybank/PiggyBankSuccessCell.h"
#include "events/season/VelmoraSeasonContinueCell.h"
#include "events/season/VelmoraSeasonLevelSuccessCell.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopEventHooks.h"

namespace DrelkGame {

namespace {

// Fetched anew at each use, so the stored callbacks keep no pointer to a manager.
PiggyBankManager& Bank() {
    return *PiggyBankManager::Instance();
}

VelmoraSeasonManager& Season() {
    return *VelmoraSeasonManager::Instance();
}

// Returns the cell already on the object or adds one, so updating the same object again does not
// stack a second component.
template <class Cell>
Cell& CellOn(Engine::GameObject& go) {
    Cell* cell = go.GetComponent<Cell>();
    return cell ? *cell : *go.AddComponent<Cell>();
}

void ConnectShop() {
    EventShopServices& shop = EventShopServices::Get();
    shop.localPrice = [](const DRShop& row) {
        return IAPManager::Instance()
            .GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice())
            .price_string;
    };
    shop.localOriginPrice = [](const DRShop& row) {
        return IAPManager::Instance()
            .GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice())
            .original_price_string;
    };
    // The caller chooses enQueue and gets BuyProductID's result back, unlike the level dialogs'
    // buyProduct, which passes true itself and returns nothing.
    shop.buyProduct = [](const DRShop& row, int source, bool enQueue, std::function<void()> granted,
                         std::function<void()> successClosed) {
        return IAPManager::Instance().BuyProductID(row.PurchaseId(),
                                                   [granted = std::move(granted)](const std::string&) {
                                                       if (granted) granted();
                                                   },
                                                   source, {}, std::move(successClosed), enQueue, {});
    };
    // The grant records the row's purchase in its own save.
    shop.recordPurchase = [](int) {};

    ShopEventHooks& hooks = ShopEventHooks::Get();
    // nullopt means the row is not the pass. An empty list means it is the pass but no reward was
    // waiting, so callers must not treat the two alike.
    hooks.passPurchased = [](const DRShop& row) -> std::optional<std::vector<RewardItem>> {
        VelmoraSeasonManager& season = Season();
        // Either id is enough: a row with another Id but the season's current PurchaseId still
        // counts as the pass.
        if (row.Id() != VelmoraSeasonManager::kPassShopId && row.PurchaseId() != season.PurchaseId())
            return std::nullopt;
        // Read before OnPurchasePassSuccess changes the season's state, so the list holds what had
        // been reached at the moment of purchase.
        std::vector<RewardItem> reached = season.GetVipRewardsWhichCouldClaim();
        season.OnPurchasePassSuccess();
        return reached;
    };
    hooks.afterPassGranted = [] {
        // Both events carry an empty payload, so listeners have to fetch the new pass state
        // themselves.
        EventManager::Instance().NotifyEvent(Constant::Event::FantasyPassInfoUpdate, {});
        EventManager::Instance().NotifyEvent(Constant::Event::FantasyPassPurchasedStatusChanged, {});
    };
    hooks.rowGranted = [](const DRShop& row) { Bank().OnShopRowGranted(row.Id()); };
}

// A cell of the open success dialog, copied from its template into its slot the first time.
// The bank's row and the season's row of the success dialog's activity bar; the bar stacks its
// shown rows one under the other.
template <class Cell>
Cell* SuccessCell(const char* slotPath, const char* templatePath, float y) {
    // Returns null when the dialog is not open, the slot is missing, the template does not load or
    // the copy has no Cell on its root. Callers must check for it.
    UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LevelSuccessDialogExp);
    Engine::Transform* slot = form ? form->transform()->Find(slotPath) : nullptr;
    if (!slot) return nullptr;
    // Searched before loading, so later calls return the first copy instead of adding another to
    // the slot.
    if (Cell* cell = slot->gameObject()->GetComponentInChildren<Cell>(true)) return cell;
    auto tpl = AssetUtility::LoadGameobjecSync(templatePath);
    Engine::GameObject* copy = tpl ? Engine::Instantiate(*tpl, slot, false) : nullptr;
    // Replaces the position saved in the template. The callers below pass y = 0, which puts the
    // copy at {0, 0} in its slot.
    if (copy) copy->rectTransform()->SetAnchoredPosition({0, y});
    return copy ? copy->GetComponent<Cell>() : nullptr;
}

constexpr const char* kPiggySlot = "Panel/ActivityBar/PiggyBank/Cell";
constexpr const char* kSeasonSlot = "Panel/ActivityBar/Season";

void ConnectLevelDialogs() {
    LevelDialogServices& s = LevelDialogServices::Get();
    // The success screen shows the booked win as it was before it.
    s.hasPiggyBank = [] { return Bank().WinSnapshot() != nullptr || Bank().HasPiggyBank(); };
    s.playPiggyBank = [](std::function<void()> done) {
        const PiggyBankData* before = Bank().WinSnapshot();
        PiggyBankSuccessCell* cell =
            SuccessCell<PiggyBankSuccessCell>(kPiggySlot, PiggyBankSuccessCell::TemplatePath, 0);
        // The animation needs both a cell to play on and the state before the win to start from.
        // If either is missing, done still runs so the dialog goes on.
        if (!cell || !before) {
            if (done) done();
            return;
        }
        cell->StartAnim(*before, std::move(done));
    };
    // The win went into the bank when it was booked, so only the snapshot is dropped here; adding
    // it again would count it twice.
    s.piggyBankAddWin = [] { Bank().ClearWinSnapshot(); };
    s.seasonCouldGetCrown = [] {
        // The booking may already have changed the live state, so a booked win answers from its
        // snapshot. The manager is asked only when nothing is booked.
        const auto* booked = Season().WinSnapshot();
        return booked ? booked->couldGetCrown : Season().CouldGetCrownOnLevelSuccess();
    };
    s.seasonOnLevelSucceed = [] { Season().OnLevelSucceed(); };
    s.refreshSeasonCell = [] {
        auto* cell = SuccessCell<VelmoraSeasonLevelSuccessCell>(
            kSeasonSlot, VelmoraSeasonLevelSuccessCell::TemplatePath, 0);
        if (!cell) return;
        // Must come before the slot is switched, since the slot copies the cell's own active flag.
        // A hidden cell in a shown slot would still take a row in the bar.
        cell->RefreshUI(false);
        if (Engine::Transform* slot = cell->transform()->parent())
            slot->gameObject()->SetActive(cell->gameObject()->activeSelf());
    };
    s.addSeasonCrowns = [](int level, std::function<void()> done) {
        auto* cell = SuccessCell<VelmoraSeasonLevelSuccessCell>(
            kSeasonSlot, VelmoraSeasonLevelSuccessCell::TemplatePath, 0);
        if (!cell) {
            // With no cell to show the crowns, the snapshot is dropped here; left in place, it
            // would keep answering seasonCouldGetCrown for a win already dealt with.
            Season().ClearWinSnapshot();
            if (done) done();
            return;
        }
        cell->AddCrownOnTargetLevel(level, std::move(done));
    };
}

void ConnectContinueCells() {
    RetainContinuePanel::Services& s = RetainContinuePanel::Seam();
    s.hasPiggyBank = [] { return Bank().HasPiggyBank(); };
    // No bank data gives 0 here, and likewise for the diamonds, so the panel needs no null check.
    s.piggyBankCoins = [] { return Bank().Data() ? Bank().Data()->coinPerWin : 0; };
    s.piggyBankDiamonds = [] { return Bank().Data() ? Bank().Data()->diamondPerWin : 0; };
    s.couldGetCrown = [] { return Season().CouldGetCrownOnLevelSuccess(); };
    s.crownsThisLevel = [] { return Season().GetCrownByLevel(PuzzleMatchManager::CurrentLevel(), false); };
    s.updatePiggyBankCell = [](Engine::GameObject& go) {
        auto& cell = CellOn<PiggyBankContinueCell>(go);
        // Runs before ItemName is read, so the returned name reflects what the update did.
        cell.UpdateUI();
        return cell.ItemName;
    };
    s.updateSeasonCell = [](Engine::GameObject& go) {
        auto& cell = CellOn<VelmoraSeasonContinueCell>(go);
        cell.UpdateUI();
        return cell.ItemName;
    };
}

}  // namespace

// The three connect steps only assign callbacks and do not depend on one another's order.
void ConnectSeasonAndPiggyBank() {
    ConnectShop();
    ConnectLevelDialogs();
    ConnectContinueCells();
    DebugDialogHooks::setCrownNum = [](int n) { Season().DirectSetCrownNum(n); };
    ConnectSeasonGuides();
}

void BookSeasonAndPiggyBankWin(int level) {
    // Init comes first so that the win is booked on a bank that has been set up. Both bookings
    // must be made before the success dialog opens, as its cells start from their snapshots.
    Bank().Init();
    Bank().BookLevelWin();
    Season().BookLevelWin(level);
}

void ClearSeasonAndPiggyBankWin() {
    // Only the snapshots go; crowns and bank fill from earlier wins are not undone.
    Bank().ClearWinSnapshot();
    Season().ClearWinSnapshot();
}

}  // namespace DrelkGame
