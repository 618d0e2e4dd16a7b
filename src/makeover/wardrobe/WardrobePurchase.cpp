// WardrobeManager's payment for a wardrobe cell's record.
#include <algorithm>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

// Backgrounds and parts are looked up in separate state records, so isBg decides which getter gets
// the id. A background is owned at state 1, a part only at UnlockPartState::Own.
bool WardrobeManager::IsOwned(const DressItemData& d) const {
    return d.isBg ? GetUnlockBgState(d.id) == 1
                  : GetUnlockPartState(d.id) == static_cast<int32_t>(UnlockPartState::Own);
}

// Makes its checks first and pays last: every return of false comes before the balance is touched,
// and true means the price is taken and the item recorded.
bool WardrobeManager::PayDressItem(const DressItemData& d) {
    auto user = ProxyManager::userProxy();
    if (!user || !Data()) return false;
    if (IsOwned(d)) {
        Engine::Log::Info(Engine::Str("WardrobeManager: ", d.id, " is owned already; nothing is paid"));
        return false;
    }
    if (d.priceType < 1 || d.priceType > 3) {
        // An item with no price (a task's look) is won, never sold.
        Engine::Log::Warning(Engine::Str("WardrobeManager: ", d.id, " has no price; it is not for sale"));
        return false;
    }
    const UserModel& m = user->Model();
    // The range check above leaves only types 1 to 3, so the last branch here and in the payment
    // below can only mean type 3, money.
    const int32_t balance = d.priceType == 1 ? m.DiamondCount : d.priceType == 2 ? m.CoinCount : m.MoneyCount;
    // A negative price would pass the balance test and, negated in the payment, be credited: -5
    // would add 5. A balance equal to the price is enough, so 30 pays for 30 and leaves 0.
    if (d.price < 0 || balance < d.price) return false;
    const DRWardrobe* row = nullptr;
    if (d.isBg) {
        PrepareBackgrounds();
        const auto& bgs = Data()->unlockWardrobeBg;
        if (std::none_of(bgs.begin(), bgs.end(), [&](const WardrobeBgItem& b) { return b.Id == d.id; })) {
            Engine::Log::Warning(
                Engine::Str("WardrobeManager: background ", d.id, " has no record; nothing is paid"));
            return false;
        }
    } else {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const auto* rows = tables ? tables->GetDataTable<DRWardrobe>() : nullptr;
        row = rows ? rows->GetDataRow(d.id) : nullptr;
        // The part branch of the payment dereferences row without a test. It relies on this check,
        // which runs for the same case, isBg being false.
        if (!row || !HasWardrobeId(d.id)) {
            Engine::Log::Warning(
                Engine::Str("WardrobeManager: item ", d.id, " is not listed; nothing is paid"));
            return false;
        }
    }
    {
        // The price and the item are stored together: a kill never keeps one without the other.
        ProgressSave::Batch batch;
        if (d.priceType == 1) {
            user->AddDiamond(-d.price, true);
        } else if (d.priceType == 2) {
            user->AddCoin(-d.price, true);
        } else {
            user->AddMoney(-d.price, true);
            GameEventTracker::TrackCashUse(d.price, ShowCharcterId, d.id);
        }
        if (d.isBg) {
            UpdateBgState(d.id);
            UpdateSelectBg(d.id);
        } else {
            UpdatePartOwnState(d.id);
            PurchaseSkin(*row);
            RecordCharacterSkin(row->CharacterID(), row->Part(), row->Id());
        }
    }
    // Runs after the batch's scope has ended, so the payment and the item are already recorded
    // when the character confirms its look. Without a current character the purchase still stands.
    if (!d.isBg && curCharacter) curCharacter->ConfirmWardrobeSkin(curCharacter->characterID);
    return true;
}

}  // namespace DrelkGame
