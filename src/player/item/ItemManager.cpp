/*
 * Routes an item id and a count to the part of the player state that holds it. HandleRewardStr
 * turns text into a list, GetRewards walks a list through GrantInList, and single rewards and
 * lists alike end in Grant, whose switch picks the user proxy, the lives countdown or the booster
 * store. Lists run inside a ProgressSave::Batch and catch exceptions per entry; a single GetReward
 * does neither, so its exceptions reach the caller. GetItem looks up table rows, which supply
 * names and icons but do not decide what may be granted.
 */
#include "player/item/ItemManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/item/BoosterStore.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRItem.h"
#include "player/util/IntText.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Null when the component or the table is absent, so callers check before they scan.
const Framework::DataTable<DRItem>* ItemTable() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRItem>() : nullptr;
}

// The first argument as text: the coin gain type.
std::string ArgText(const ItemManager::Args& args) {
    if (args.empty()) return {};
    const std::any& a = args.front();
    // The pointer form of any_cast returns null on another type instead of throwing. The match is
    // exact: a string literal is held as const char*, not as std::string, hence the separate test.
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    if (const auto* c = std::any_cast<const char*>(&a)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
    return {};
}

// The first argument as an int: the diamonds spent on a booster.
int ArgInt(const ItemManager::Args& args) {
    if (args.empty()) return 0;
    const std::any& a = args.front();
    if (const auto* i = std::any_cast<int>(&a)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&a)) return static_cast<int>(*l);
    // Text that is not an integer counts as 0 diamonds spent.
    if (const auto* s = std::any_cast<std::string>(&a)) return IntText::ParseInt32(*s).value_or(0);
    return 0;
}

int32_t Chapter(UserProxy& user) {
    return user.Model().ChapterID;
}

}  // namespace

std::optional<std::vector<RewardItem>> ItemManager::HandleRewardStr(
    std::optional<std::string_view> rewardStr) {
    // Missing or empty text is no error, so it returns none without a log line.
    if (!rewardStr || rewardStr->empty()) return std::nullopt;
    const std::string_view text = *rewardStr;
    std::vector<RewardItem> rewards;
    size_t start = 0;
    // For "3:300,2:20" the first pass finds the comma at 5 and takes "3:300"; the second starts at
    // 6, finds no comma, takes "2:20" and stops. A trailing comma leaves an empty entry, which has
    // no colon and so refuses the whole string.
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            Log::Error(Str("ItemManager: reward string \"", text, "\" has an entry without ':' (\"", entry,
                           "\"); nothing is granted"));
            return std::nullopt;
        }
        std::string_view countText = entry.substr(colon + 1);
        // "3:300:7" gives 300. Without a second colon find returns npos and substr keeps the whole
        // text.
        countText = countText.substr(0, countText.find(':'));  // parts after the second are ignored
        std::optional<int32_t> id = IntText::ParseInt32(entry.substr(0, colon));
        std::optional<int32_t> count = IntText::ParseInt32(countText);
        if (!id || !count) {
            Log::Error(Str("ItemManager: reward string \"", text,
                           "\" has an entry that is not two integers (\"", entry, "\"); nothing is granted"));
            return std::nullopt;
        }
        RewardItem reward(*id, std::string(), *count);
        // An id without a row stays in the list with an empty name.
        if (const DRItem* row = GetItem(*id)) reward.rewardName = row->IconM();
        rewards.push_back(std::move(reward));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return rewards;
}

void ItemManager::Grant(int32_t itemId, int32_t count, const std::string& source, bool notify,
                        const Args& args) {
    auto user = ProxyManager::userProxy();
    // This comes before the switch, so without a proxy even boosters and unlimited time, which do
    // not use it, are not granted.
    if (!user) {
        Log::Error(
            Str("ItemManager: no user proxy; the reward ", itemId, ":", count, " from ", source, " is lost"));
        return;
    }
    const int32_t level = ILevelProgress::Level();
    switch (itemId) {
        case Constant::Item::Live:
            user->AddLive(count);
            break;
        case Constant::Item::Diamond:
            user->AddDiamond(count, true);
            GameEventTracker::TrackDiamondGain(source, count, level, Chapter(*user));
            break;
        case Constant::Item::Coin:
            user->AddCoin(count, true);
            GameEventTracker::TrackCoinGain(source, count, level, Chapter(*user), ArgText(args));
            break;
        case Constant::Item::SliverCoin:
            user->AddSliverCoin(count, true);
            GameEventTracker::TrackSilverGain(source, count);
            break;
        case Constant::Item::Crystal:
            user->AddCrystal(count, true);
            break;
        case Constant::Item::Live_Limit:
            EnergyCDManager::Instance().StartLifeNotConsumeCountDown(static_cast<float>(count));
            break;
        // Only the gain report is sent; no player state changes here.
        case Constant::Item::BlitzmaraGift:
            GameEventTracker::TrackItemGain(source, count, level, Chapter(*user));
            break;
        case Constant::Item::Booster_Gloves:
        case Constant::Item::Booster_RollBack:
        case Constant::Item::Booster_Fan:
        case Constant::Item::Booster_Magnet:
        case Constant::Item::Booster_AddSlot:
            // Needs the five booster ids to run in BoosterType's order: the gloves' id gives 0,
            // and an id two higher gives 2, Fan. A new booster id must keep that spacing.
            BoosterStore::AddBoosterCount(static_cast<BoosterType>(itemId - Constant::Item::Booster_Gloves),
                                          count, source, notify, ArgInt(args));
            break;
        case Constant::Item::Booster_Limit_AddSlot:
            // The count is seconds here, not pieces: 600 extends the extra slot by ten minutes and
            // leaves the stock alone.
            BoosterStore::AddUnlimitedTime(BoosterType::Limit_AddSlot, count);
            break;
        default:
            // Other ids are passed over without a log line. A random entry without candidates
            // arrives as -1 and ends here.
            break;
    }
}

void ItemManager::GetReward(const RewardItem& reward, const std::string& source, bool notify,
                            const Args& args) {
    Grant(reward.rewardID, reward.rewardNum, source, notify, args);
}

// Every item a server reward can show is granted, as a reward of the same id would be.
void ItemManager::GetReward(const OldItemData& reward, const std::string& source, bool notify,
                            const Args& args) {
    // RealId makes the random pick if no earlier read has, so the item granted is the one already
    // shown.
    Grant(reward.RealId(), reward.num, source, notify, args);
}

void ItemManager::GrantInList(int32_t itemId, int32_t count, const std::string& source, bool notify) {
    // The change is saved before its event is raised, so a failing listener must not leave the
    // rest of the list ungranted.
    try {
        // List entries carry no arguments, so coins are reported with an empty gain type and
        // boosters with 0 diamonds spent.
        Grant(itemId, count, source, notify, {});
    } catch (const std::exception& e) {
        Log::Error(Str("ItemManager: announcing the reward ", itemId, ":", count, " from ", source,
                       " failed: ", e.what()));
    }
}

void ItemManager::GetRewards(const std::vector<RewardItem>* rewards, const std::string& source, bool notify,
                             const GetRewardDone& done) {
    // Only a missing list skips `done`; an empty one still runs it.
    if (!rewards) return;
    {
        // A list of rewards is stored whole or not at all.
        ProgressSave::Batch oneWrite;
        for (const RewardItem& reward : *rewards)
            GrantInList(reward.rewardID, reward.rewardNum, source, notify);
    }
    // The inner block has closed by now, so `done` runs after this batch has ended.
    if (done) done();
}

void ItemManager::GetRewards(const std::optional<std::vector<RewardItem>>& rewards, const std::string& source,
                             bool notify, const GetRewardDone& done) {
    // None becomes a null pointer, so the result of HandleRewardStr can be passed straight in: a
    // refused string grants nothing and does not run `done`.
    GetRewards(rewards ? &*rewards : nullptr, source, notify, done);
}

void ItemManager::GetRewards(const std::vector<OldItemData>* rewards, const std::string& source,
                             bool /*notify*/, const GetRewardDone& done) {
    if (!rewards) return;
    {
        ProgressSave::Batch oneWrite;
        // Although the list is const, RealId may store its pick in the entry, so later reads of
        // the same list agree with the grant.
        for (const OldItemData& reward : *rewards) GrantInList(reward.RealId(), reward.num, source, false);
    }
    if (done) done();
}

bool ItemManager::CheckReward(const std::vector<OldItemData>* rewards, int32_t itemId) {
    if (!rewards) return false;
    for (const OldItemData& reward : *rewards)
        if (reward.id == itemId) return true;
    return false;
}

int32_t ItemManager::RewardNum(int32_t itemId) {
    auto user = ProxyManager::userProxy();
    // A result of 0 can therefore mean no proxy as well as an empty balance.
    if (!user) return 0;
    const UserModel& m = user->Model();
    switch (itemId) {
        case Constant::Item::Live:
            return m.LiveCount;
        case Constant::Item::Diamond:
            return m.DiamondCount;
        case Constant::Item::Coin:
            return m.CoinCount;
        case Constant::Item::Money:
            return m.MoneyCount;
        default:
            return 0;
    }
}

const DRItem* ItemManager::GetItem(int32_t itemId) {
    const auto* table = ItemTable();
    if (!table) return nullptr;
    // The result points at the table's row and is not the caller's to free. RewardItem and
    // OldItemData copy the row before they keep it.
    for (const DRItem& row : *table)
        if (row.Id() == itemId) return &row;
    return nullptr;
}

const DRItem* ItemManager::GetItem(std::string_view itemName) {
    const auto* table = ItemTable();
    // An empty name is refused first, so it cannot match a row whose name is empty.
    if (!table || itemName.empty()) return nullptr;
    for (const DRItem& row : *table)
        if (row.Name() == itemName) return &row;
    return nullptr;
}

std::optional<std::string> ItemManager::GetItemImg(std::string_view itemName) {
    const DRItem* row = GetItem(itemName);
    // None means no such row; an empty string means the row exists but names no icon.
    return row ? std::optional<std::string>(row->IconM()) : std::nullopt;
}

}  // namespace DrelkGame
