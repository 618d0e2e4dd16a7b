/*
 * Turns text commands into calls on the club's data manager or on the player, then answers with
 * the club's state as JSON. Commands that succeed share one tail, where the manager catches up
 * through OnAppResumed before State reads it. Commands that fail return earlier with an error
 * text, still as handled.
 */
#include "shop/vip/VipDebugCommands.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/vip/GlobalVipDataManager.h"

namespace DrelkGame {

namespace {
// The JSON keys use the tier names of the commands, not those of the fields: "gold" reads the
// diamond fields and "crown" the newVip ones.
std::string State() {
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    return nlohmann::json{{"enable", vip.Enable()},
                          {"sliver", vip.hasSliverVip},
                          {"sliverRemain", vip.sliverRemainTime},
                          {"gold", vip.hasDiamondVip},
                          {"goldRemain", vip.diamondRemainTime},
                          {"crown", vip.hasNewVip},
                          {"crownRemain", vip.newVipRemainTime},
                          {"maxLive", vip.GetMaxLive()},
                          {"redDot", vip.HasVipRedDot()},
                          {"joinNum", vip.GetJoinNum()},
                          {"sliverClaim", vip.CanGetGoldDailyReward(VipLevel::Sliver)}}
        .dump();
}
}  // namespace

bool VipDebugCommands::Handle(const std::string& command, std::string& reply) {
    // rfind with position 0 is a prefix test. The space in "vip " keeps a longer word such as
    // "vips" from being taken as a club command.
    if (command != "vip" && command.rfind("vip ", 0) != 0) return false;
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    const int64_t now = TimeUtility::GetUnixNow(true);
    if (command == "vip start sliver") {
        vip.StartSliverVip();
    } else if (command == "vip start gold") {
        vip.StartDiamondVip();
    } else if (command == "vip start crown") {
        vip.StartNewVip();
    } else if (command == "vip end sliver") {
        // Only a running tier gets a new end time, so ending one that is not running changes
        // nothing.
        if (vip.hasSliverVip) GlobalVipDataManager::set_sliver_vip_end_time(now);
    } else if (command == "vip end gold") {
        if (vip.hasDiamondVip) GlobalVipDataManager::set_diamond_vip_end_time(now);
    } else if (command == "vip end crown") {
        if (vip.hasNewVip) GlobalVipDataManager::set_new_vip_end_time(now);
    } else if (command.rfind("vip silver ", 0) == 0 || command.rfind("vip crystal ", 0) == 0 ||
               command.rfind("vip chapter ", 0) == 0) {
        // A seeded player: this many silver coins or crystals, or this chapter id as the current one.
        const bool silver = command.rfind("vip silver ", 0) == 0;
        const bool chapter = command.rfind("vip chapter ", 0) == 0;
        // Reads the number after the last space. atoi gives 0 for text that is not a number.
        const int value = std::atoi(command.c_str() + command.rfind(' ') + 1);
        auto user = ProxyManager::userProxy();
        if (!user || value < 0) {
            reply = "error: no player";
            return true;
        }
        // Coins and crystals are added as a difference, so the player ends at the asked amount:
        // holding 100 with 40 asked adds -60. The chapter id is set directly.
        if (chapter)
            user->SetChapterID(value);
        else if (silver)
            user->AddSliverCoin(value - user->Model().SliverCoinCount, true);
        else
            user->AddCrystal(value - user->Model().CrystalCount, true);
    } else if (command != "vip") {
        reply = "unknown vip command";
        return true;
    }
    // An ended tier ends as it would in play, with its end event.
    vip.OnAppResumed();
    reply = State();
    return true;
}

}  // namespace DrelkGame
