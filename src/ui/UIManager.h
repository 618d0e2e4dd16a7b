#pragma once
// Shortcuts the feature screens use instead of opening the common forms themselves: a toast, the
// loading overlay and the reward pop-ups. The toast and the overlay are always queued, the pop-ups
// as their callers say; the reward dialogs open through the openers their areas register.
#include <functional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"
#include "player/item/RewardItem.h"
#include "ui/FantasyPassType.h"

namespace DrelkGame {

class UIManager {
  public:
    // Form 10009 with the text.
    static void Toast(const std::string& toast);
    // The same with the text formatted, {0} standing for `arg`. A missing format throws
    // std::invalid_argument("Format is invalid.") and opens nothing.
    static void Toast(const char* toast, const std::string& arg);

    // Form 10013: the dog picture or the circle; it closes by itself after `duraing` seconds of
    // game time and then runs `timeOutBlock`.
    static void ShowLoading(bool dog, float duraing, std::function<void()> timeOutBlock);
    // Also when the overlay is still loading.
    static void CloseLoading();
    // An overlay is open and its object active.
    static bool IsLoading();

    // The common rewards dialog (10084) showing the server rewards, one per record with its
    // resolved id and count. Random records resolve in the caller's list.
    static void PopRewards(const std::string& title, const std::vector<OldItemData>& rewards,
                           std::function<void()> CloseCB, const std::string& subTitle = {}, int options = 0,
                           bool isEnQueue = true, bool jumpTheQueue = false);
    // The purchase success dialog (10073) in its congratulation mode. Title, subtitle and options
    // do not reach it, and it never jumps the queue.
    static void PopRewards(const std::string& title, std::vector<RewardItem> rewards,
                           std::function<void()> CloseCB, const std::string& subTitle = {}, int options = 0,
                           bool isEnQueue = true, bool jumpTheQueue = false);
    // One server reward, queued.
    static void PopRewards(const std::string& title, const OldItemData& reward, std::function<void()> CloseCB,
                           const std::string& subTitle = {}, int options = 0);

    // The season pass reward dialog (10110).
    static void PopFantasyPassRewards(FantasyPassType type, const std::string& title,
                                      std::vector<OldItemData> rewards, const std::string& vipTitle,
                                      std::vector<OldItemData> vipRewards, std::function<void()> CloseCB,
                                      const std::string& subTitle = {}, int options = 0,
                                      bool isEnQueue = true, bool jumpTheQueue = false);

    // The reward dialogs belong to the areas above (home, shop, events); each says at start-up how
    // its dialog opens. A pop-up whose dialog has no opener is logged and opens nothing.
    struct CommonRewardsRequest {
        std::string title;
        std::string subTitle;
        std::vector<RewardItem> items;
        int options = 0;
        std::function<void()> close;
        bool isEnQueue = true;
        bool jumpTheQueue = false;
    };
    struct PurchaseSuccessRequest {
        std::vector<RewardItem> rewards;
        std::function<void()> close;
        bool showFlyEffects = true;
        bool isEnQueue = true;
    };
    struct SeasonRewardsRequest {
        FantasyPassType type = FantasyPassType::V1;
        std::string title;
        std::string vipTitle;
        std::string subTitle;
        std::vector<OldItemData> rewards;
        std::vector<OldItemData> vipRewards;
        int options = 0;
        std::function<void()> close;
        bool isEnQueue = true;
        bool jumpTheQueue = false;
    };
    struct RewardDialogs {
        std::function<void(CommonRewardsRequest)> commonRewards;      // form 10084
        std::function<void(PurchaseSuccessRequest)> purchaseSuccess;  // form 10073
        std::function<void(SeasonRewardsRequest)> seasonRewards;      // form 10110
    };
    static void SetRewardDialogs(RewardDialogs dialogs);
};

}  // namespace DrelkGame
