#pragma once
// Turns rewards into changes of the player state: currencies and lives through the user proxy,
// unlimited lives through the lives countdown, boosters through the booster store, with the
// tracker's gain reports. Parses reward strings ("3:300,2:20": item id and count pairs).
//
// A reward string that does not read is refused whole with a log line; a list is granted whole:
// a failure while one reward is announced is logged and the rest of the list still goes through.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "player/item/OldItemData.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class DRItem;

using GetRewardDone = std::function<void()>;

class ItemManager : public Singleton<ItemManager> {
  public:
    using Args = std::vector<std::any>;

    // The rewards of the string in its order; none for an empty or unreadable string.
    std::optional<std::vector<RewardItem>> HandleRewardStr(std::optional<std::string_view> rewardStr);

    // One reward. `args` may carry the coin gain type (text) or the diamonds spent on a booster
    // (int) as their first element.
    void GetReward(const RewardItem& reward, const std::string& source, bool notify, const Args& args = {});
    // One server reward, by its resolved id.
    void GetReward(const OldItemData& reward, const std::string& source, bool notify, const Args& args = {});
    // Each reward in order, then `done`; a missing list returns at once without `done`.
    void GetRewards(const std::vector<RewardItem>* rewards, const std::string& source, bool notify,
                    const GetRewardDone& done = {});
    void GetRewards(const std::optional<std::vector<RewardItem>>& rewards, const std::string& source,
                    bool notify, const GetRewardDone& done = {});
    // Server rewards are granted without notification.
    void GetRewards(const std::vector<OldItemData>* rewards, const std::string& source, bool notify,
                    const GetRewardDone& done = {});
    // An entry's raw id equals the item id (random entries are not resolved).
    bool CheckReward(const std::vector<OldItemData>* rewards, int32_t itemId);
    // The player's amount of lives, diamonds, coins or cash; 0 for any other id.
    int32_t RewardNum(int32_t itemId);

    // Item rows, by a scan of the whole table; none when absent or the table is not loaded.
    static const DRItem* GetItem(int32_t itemId);
    static const DRItem* GetItem(std::string_view itemName);
    static std::optional<std::string> GetItemImg(std::string_view itemName);

  private:
    void Grant(int32_t itemId, int32_t count, const std::string& source, bool notify, const Args& args);
    // Grants one reward of a list; a failure is logged and does not stop the list.
    void GrantInList(int32_t itemId, int32_t count, const std::string& source, bool notify);
};

}  // namespace DrelkGame
