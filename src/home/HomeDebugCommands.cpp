/*
 * Runs one line of text as a command that opens a home dialog, sets a debug switch or changes the
 * player's coins. Handle tries its prefixes and whole strings from top to bottom; the first that
 * fits does the work, fills reply and returns true. A line that was recognised but could not be
 * carried out also returns true, and only reply tells the difference.
 */
#include "home/HomeDebugCommands.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "home/CommonRewardsData.h"
#include "home/rewards/ChapterCompleteRewardDialog.h"
#include "home/rewards/CommonRewardDialog.h"
#include "home/rewards/NextStoryTipsDialog.h"
#include "home/tasks/TaskLockPick.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

bool HomeDebugCommands::Handle(const std::string& command, std::string& reply) {
    static const std::string coins = "home coins ";
    static const std::string reward = "home reward ";
    if (command.rfind(reward, 0) == 0) {
        // "home reward DIAMONDS COINS": the coin and diamond reward dialog, paid as the game pays it.
        char* end = nullptr;
        // For "home reward 5 200" the first strtol reads 5 and leaves end at " 200", from which
        // the second reads 200. A missing number reads as 0, so "home reward 5" pays no coins.
        const long diamonds = std::strtol(command.c_str() + reward.size(), &end, 10);
        const long coinCount = std::strtol(end, nullptr, 10);
        CommonRewardDialog::ShowDialog(static_cast<int32_t>(std::clamp(diamonds, 0L, 100000L)),
                                       static_cast<int32_t>(std::clamp(coinCount, 0L, 100000L)), "debug");
        reply = "ok";
        return true;
    }
    // The "s" stands where the earlier prefix has its space, so "home rewards 3" does not match
    // "home reward " and gets here.
    static const std::string rewards = "home rewards ";
    if (command.rfind(rewards, 0) == 0) {
        // "home rewards COUNT OPTIONS": the reward list dialog with the first COUNT sample rewards;
        // it only shows them (its callers pay).
        static const std::vector<RewardItem> sample = {{3, "coin", 100},
                                                       {2, "diamond", 10},
                                                       {101, "live_limit", 1800},
                                                       {1001, "booster_gloves", 1},
                                                       {1002, "booster_rollback", 2},
                                                       {1003, "booster_fan", 1},
                                                       {1004, "booster_magnet", 1}};
        char* end = nullptr;
        // The clamp to 0..7, the sample's size, keeps begin() + count inside the list. "home
        // rewards 3 10" shows the first three rewards with options 10, which is GlowEffect (2)
        // plus TrailAnimation (8).
        const long count = std::clamp(std::strtol(command.c_str() + rewards.size(), &end, 10), 0L,
                                      static_cast<long>(sample.size()));
        UIManager::CommonRewardsRequest request;
        request.items.assign(sample.begin(), sample.begin() + count);
        request.options = static_cast<int32_t>(std::strtol(end, nullptr, 10));
        CommonRewardsData::Open(std::move(request));
        reply = "ok";
        return true;
    }
    if (command == "home chapter-skins on" || command == "home chapter-skins off") {
        // The chapter reward shows and flies the worn skins as if the wardrobe were open already.
        const bool on = command == "home chapter-skins on";
        ChapterCompleteRewardDialog::SetWardrobeActiveCheck(on ? std::function<bool()>([] { return true; })
                                                               : std::function<bool()>());
        // Cuts off "home ", so the reply reads "chapter-skins on" or "chapter-skins off".
        reply = command.substr(5);
        return true;
    }
    static const std::string lockLook = "home lock-look ";
    if (command.rfind(lockLook, 0) == 0) {
        // "home lock-look INDEX|none|seed S": which look a finished task locks behind a price.
        const std::string arg = command.substr(lockLook.size());
        if (arg == "none") {
            TaskLockPick::SetFixed(TaskLockPick::kNone);
        } else if (arg.rfind("seed ", 0) == 0) {
            TaskLockPick::Seed(static_cast<uint32_t>(std::strtoul(arg.c_str() + 5, nullptr, 10)));
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            // Only plain digits get here: the "-" of "-1" fails the test above, so a negative
            // index ends in the error reply.
            TaskLockPick::SetFixed(std::atoi(arg.c_str()));
        } else {
            reply = "error: home lock-look INDEX|none|seed S";
            return true;
        }
        reply = "lock-look " + arg;
        return true;
    }
    if (command == "home comingsoon" || command == "home comingsoon update") {
        NextStoryTipsDialog::ShowComingSoon(command == "home comingsoon update");
        reply = "ok";
        return true;
    }
    // The last test, and the only place that returns false.
    if (command.rfind(coins, 0) != 0) return false;
    auto user = ProxyManager::userProxy();
    if (!user) {
        reply = "no player";
        return true;
    }
    const long value = std::strtol(command.c_str() + coins.size(), nullptr, 10);
    // Text without a number gives 0, and the limits keep the value inside int32_t.
    user->Model().CoinCount = static_cast<int32_t>(std::max(0L, std::min(value, 100000000L)));
    user->Save();
    // Sent after the model has its new count, because listeners such as SimpleValueAreaUI read the
    // balance from the model again.
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    reply = std::to_string(user->Model().CoinCount);
    return true;
}

}  // namespace DrelkGame
