#include "home/HomeDebugCommands.h"

#include <algorithm>
#include <cstdlib>

#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

bool HomeDebugCommands::Handle(const std::string& command, std::string& reply) {
    static const std::string coins = "home coins ";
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
