#include "shop/gifts/GiftDebugCommands.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "player/proxy/LockTaskDiamondProxy.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/IAPManager.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "shop/gifts/NewPlayerGiftParams.h"
#include "shop/gifts/SpecialGiftManager.h"
#include "shop/gifts/StoryGiftManager.h"

namespace DrelkGame {

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const nlohmann::json kSpecial = {
    {"enable", true},
    {"level", 1},
    {"countdown", 3600},
    {"pop_num", 2},
    {"gift",
     {{"purchase_id", "com.drelk.tiles.special_gift"},
      {"original_price", 9.99},
      {"real_price", 4.99},
      {"name", "Special Gift"},
      {"discount", 50},
      {"purchased_num", 0},
      {"max_purchase_num", 1},
      {"prizes", {{{"id", 3}, {"num", 3000}}, {{"id", 2}, {"num", 80}}, {{"id", 1003}, {"num", 2}}}}}}};

const nlohmann::json kStory = {
    {"enable", true},
    {"level", 2},
    {"countdown", 7200},
    {"need_recommend", true},
    {"live_num", 0},
    {"gift",
     {{"purchase_id", "com.drelk.tiles.story_gift_1"},
      {"name", "Chapter gift"},
      {"discount", 50},
      {"purchased_num", 0},
      {"max_purchase_num", 1},
      {"original_price", 9.98},
      {"real_price", 4.99},
      {"prizes", {{{"id", 3}, {"num", 2000}}, {{"id", 2}, {"num", 50}}, {{"id", 1001}, {"num", 2}}}},
      {"clicked", false}}}};

const nlohmann::json kBackGift = {{"enable", true},
                                  {"sign_in_enable", true},
                                  {"sign_in",
                                   {{"can_sign", true},
                                    {"countdown", 86400},
                                    {"round", 1},
                                    {"sign_day", 1},
                                    {"gift",
                                     {{{"day", 1}, {"prizes", {{{"id", 3}, {"num", 500}}}}},
                                      {{"day", 2}, {"prizes", {{{"id", 2}, {"num", 20}}}}},
                                      {{"day", 3}, {"prizes", {{{"id", 1001}, {"num", 1}}}}}}}}}};

// The configuration of a command: the default one or the file's; false with the reason in `error`.
bool Config(const std::string& source, const nlohmann::json& fallback, nlohmann::json& out,
            std::string& error) {
    if (source == "default") {
        out = fallback;
        return true;
    }
    std::ifstream in(source);
    if (!in) {
        error = "error: cannot read " + source;
        return false;
    }
    out = nlohmann::json::parse(in, nullptr, false);
    if (!out.is_object()) {
        error = "error: " + source + " holds no JSON object";
        return false;
    }
    return true;
}

std::string State() {
    nlohmann::json j;
    NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance();
    j["newPlayer"] = {{"shown", NewPlayerGiftManager::HasShownNewPlayerGiftEntrance()},
                      {"cd", gift ? gift->CurrentCd() : 0.0f}};
    SpecialGiftManager* special = SpecialGiftManager::Instance();
    j["special"] = {{"open", special && special->CanShowEntrance()},
                    {"cd", special ? special->CurrentCDFormat() : std::string()}};
    StoryGiftManager* story = StoryGiftManager::Instance();
    auto proxy = ProxyManager::StoryGift();
    j["story"] = {{"entry", story && story->HasEntry()},
                  {"cd", story ? story->CurrentCDFormat() : std::string()},
                  {"purchased", proxy && proxy->Model().gift ? proxy->Model().gift->purchased_num : 0}};
    return j.dump();
}

}  // namespace

bool GiftDebugCommands::Handle(const std::string& command, std::string& reply) {
    const std::vector<std::string> w = Words(command);
    if (w.empty() || w[0] != "gift") return false;
    if (w.size() == 1) {
        reply = State();
        return true;
    }
    nlohmann::json config;
    try {
        if (w[1] == "special" && w.size() == 3) {
            if (!Config(w[2], kSpecial, config, reply)) return true;
            SpecialGiftManager::Instance()->SetModel(config.get<SpecialGiftData>());
            EventManager::Instance().NotifyEvent(Constant::Event::GetCommonBootServerData, {});
        } else if (w[1] == "story-trigger" && w.size() == 5) {
            auto proxy = ProxyManager::StoryGift();
            if (!proxy) {
                reply = "error: no story gift record yet";
                return true;
            }
            StoryGiftConfigModel model = proxy->Model();
            model.enable = true;
            model.coin_num = std::atoi(w[2].c_str());
            model.line_id = std::atoi(w[3].c_str());
            model.line_sequence = std::atoi(w[4].c_str());
            proxy->UpdateConfig(model);
        } else if (w[1] == "story-offer" && w.size() == 3) {
            if (!Config(w[2], kStory, config, reply)) return true;
            StoryGiftManager::Instance()->OnAnswer(config.get<StoryGiftConfigModel>());
        } else if (w[1] == "back-gift" && w.size() == 3) {
            if (!Config(w[2], kBackGift, config, reply)) return true;
            auto proxy = ProxyManager::LockTaskDiamondProxy();
            if (!proxy) {
                reply = "error: no task record yet";
                return true;
            }
            TasksDiamondConfigModel bundle = proxy->Model().ServerData.value_or(TasksDiamondConfigModel{});
            bundle.back_gift = config.get<ComeBackGift>();
            proxy->SetServerData(bundle);
        } else if (w[1] == "buy" && w.size() == 3 && (w[2] == "story" || w[2] == "special")) {
            // Bought as the offer's dialog buys it.
            std::string product;
            if (w[2] == "story") {
                auto proxy = ProxyManager::StoryGift();
                if (proxy && proxy->Model().gift) product = proxy->Model().gift->purchase_id;
            } else if (const auto& gift = SpecialGiftManager::Instance()->GiftData().gift) {
                product = gift->purchase_id;
            }
            if (product.empty() || !IAPManager::Instance().GetServerIAPModel(product)) {
                reply = "error: no " + w[2] + " gift on sale";
                return true;
            }
            if (!IAPManager::Instance().BuyProductID(product, {}, 106, {}, {}, true, {})) {
                reply = "error: another purchase waits for its answer";
                return true;
            }
        } else if (w[1] == "newplayer" && w.size() == 3 && w[2] == "start") {
            NewPlayerGiftManager::Instance()->StartCountDown();
        } else if (w[1] == "newplayer" && w.size() == 3 && w[2] == "kill") {
            NewPlayerGiftManager::Instance()->Kill();
        } else if (w[1] == "newplayer" && w.size() == 3 && w[2] == "show") {
            NewPlayerGiftManager::Instance()->ShowPopup(NewPlayerGiftParams::FromEntrance);
        } else {
            reply =
                "error: gift [special <cfg>|story-trigger <coins> <line> <seq>|story-offer <cfg>|"
                "back-gift <cfg>|buy story|special|newplayer start|kill|show]";
            return true;
        }
    } catch (const std::exception& e) {
        reply = std::string("error: the configuration does not read: ") + e.what();
        return true;
    }
    reply = State();
    return true;
}

}  // namespace DrelkGame
