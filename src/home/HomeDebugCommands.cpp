#include "home/HomeDebugCommands.h"

#include <algorithm>
#include <cstdlib>

#include "home/rewards/CommonRewardDialog.h"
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
        const long diamonds = std::strtol(command.c_str() + reward.size(), &end, 10);
        const long coinCount = std::strtol(end, nullptr, 10);
        CommonRewardDialog::ShowDialog(static_cast<int32_t>(std::clamp(diamonds, 0L, 100000L)),
                                       static_cast<int32_t>(std::clamp(coinCount, 0L, 100000L)), "debug");
        reply = "ok";
        return true;
    }
    if (command.rfind(coins, 0) != 0) return false;
    auto user = ProxyManager::userProxy();
    if (!user) {
        reply = "no player";
        return true;
    }
    const long value = std::strtol(command.c_str() + coins.size(), nullptr, 10);
    user->Model().CoinCount = static_cast<int32_t>(std::max(0L, std::min(value, 100000000L)));
    user->Save();
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    reply = std::to_string(user->Model().CoinCount);
    return true;
}

}  // namespace DrelkGame
