/*
 * Completes purchases locally by granting the row's rewards directly. Install makes Purchase the
 * handler of IAPManager; each purchase then follows the current Outcome, one value for the whole
 * process that starts as Complete and is changed by SetOutcome or the store debug command.
 */
#include "shop/StandInStore.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRShop.h"
#include "shop/IAPManager.h"

namespace DrelkGame {

namespace {

StandInStore::Outcome& Current() {
    static StandInStore::Outcome outcome = StandInStore::Outcome::Complete;
    return outcome;
}

const DRShop* RowOfProduct(const std::string& productId) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
    if (!shop) return nullptr;
    const DRShop* found = nullptr;
    // The loop does not stop at a match, so if several rows share a product id the last one wins.
    for (const DRShop* row : shop->GetAllDataRows())
        if (row && (row->PurchaseId() == productId || row->Ios_PurchaseId() == productId)) found = row;
    return found;
}

void Purchase(const std::string& productId, int source, std::function<void()> onGranted,
              std::function<void()> onSuccessDialogClosed, std::function<void()> onFailed) {
    const DRShop* row = RowOfProduct(productId);
    // A product without a row fails under each outcome, before anything is granted.
    if (!row || Current() == StandInStore::Outcome::Fail) {
        Engine::Log::Warning(Engine::Str("StandInStore: the purchase of \"", productId, "\" failed",
                                         row ? "" : " (no shop row sells it)"));
        if (onFailed) onFailed();
        return;
    }
    Engine::Log::Info(Engine::Str("StandInStore: \"", productId, "\" bought (source ", source, ")"));
    ItemManager::Instance().GetRewards(ItemManager::Instance().HandleRewardStr(row->Reward()), "store", true);
    // Called after the rewards are granted, so the callback already sees them.
    if (onGranted) onGranted();
    if (Current() == StandInStore::Outcome::KillAfterGrant) {
        Engine::Log::Warning("StandInStore: killed after the grant callback");
        // Ends the process without destructors or exit handlers, as a kill would: the grant and
        // its callback have run, the closing callback has not.
        std::_Exit(137);
    }
    if (onSuccessDialogClosed) onSuccessDialogClosed();
}

}  // namespace

void StandInStore::Install() {
    IAPManager::Instance().purchaseHandler = &Purchase;
}

void StandInStore::SetOutcome(Outcome outcome) {
    Current() = outcome;
}

StandInStore::Outcome StandInStore::GetOutcome() {
    return Current();
}

bool StandInStore::HandleDebug(const std::string& command, std::string& reply) {
    // The space in the prefix keeps words such as storefront from matching. True means the command
    // was taken, even when its argument is unknown.
    if (command != "store" && command.rfind("store ", 0) != 0) return false;
    // The prefix with its space is 6 characters, so "store fail" leaves "fail"; a bare "store"
    // leaves nothing, changes nothing and just reports the outcome.
    const std::string arg = command.size() > 6 ? command.substr(6) : std::string();
    if (arg == "complete")
        SetOutcome(Outcome::Complete);
    else if (arg == "fail")
        SetOutcome(Outcome::Fail);
    else if (arg == "kill")
        SetOutcome(Outcome::KillAfterGrant);
    else if (!arg.empty()) {
        reply = "store: complete, fail or kill";
        return true;
    }
    const Outcome o = Current();
    reply = o == Outcome::Complete ? "store complete" : o == Outcome::Fail ? "store fail" : "store kill";
    return true;
}

}  // namespace DrelkGame
