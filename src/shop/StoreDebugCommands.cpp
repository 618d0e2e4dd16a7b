#include "shop/StoreDebugCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "services/store/InAppStore.h"
#include "services/store/LocalInAppStore.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/GiftDebugCommands.h"

namespace DrelkGame {

namespace {
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const char* KillPointName(IAPManager::KillPoint p) {
    switch (p) {
        case IAPManager::KillPoint::Stored:
            return "stored";
        case IAPManager::KillPoint::Granted:
            return "granted";
        case IAPManager::KillPoint::Saved:
            return "saved";
        case IAPManager::KillPoint::None:
            break;
    }
    return "none";
}

std::string State(Services::LocalInAppStore* local) {
    IAPManager& iap = IAPManager::Instance();
    nlohmann::json j;
    j["ledger"] = iap.LedgerSize();
    j["killpoint"] = KillPointName(iap.GetKillPoint());
    j["pending"] = iap.HasPendingRequest();
    if (local) {
        auto open = nlohmann::json::array();
        for (auto& p : local->Unconfirmed())
            open.push_back({{"productId", p.productId}, {"orderId", p.orderId}});
        j["unconfirmed"] = open;
        j["lastOrder"] = local->LastDeliveredOrder();
    }
    return j.dump();
}
}  // namespace

bool StoreDebugCommands::Handle(const std::string& command, std::string& reply) {
    if (GiftDebugCommands::Handle(command, reply)) return true;
    const std::vector<std::string> w = Words(command);
    if (w.size() == 3 && w[0] == "shop" && w[1] == "buy") {
        // A shop row bought as its cell buys it.
        const DRShop* row = IAPShopListDataManager::Instance().GetShopRowById(std::atoi(w[2].c_str()));
        if (!row) {
            reply = "error: no shop row " + w[2];
            return true;
        }
        const bool started =
            IAPManager::Instance().BuyProductID(row->PurchaseId(), {}, 100, {}, {}, true, {});
        reply = started ? "buying " + row->PurchaseId() : "error: another purchase waits for its answer";
        return true;
    }
    if (w.empty() || w[0] != "store") return false;
    auto* local = dynamic_cast<Services::LocalInAppStore*>(&Services::InAppStore::Default());
    IAPManager& iap = IAPManager::Instance();
    if (w.size() == 1) {
        reply = State(local);
        return true;
    }
    const std::string& verb = w[1];
    if (verb == "kill" || (verb == "killpoint" && w.size() == 3)) {
        const std::string point = verb == "kill" ? "saved" : w[2];
        if (point == "stored")
            iap.SetKillPoint(IAPManager::KillPoint::Stored);
        else if (point == "granted")
            iap.SetKillPoint(IAPManager::KillPoint::Granted);
        else if (point == "saved")
            iap.SetKillPoint(IAPManager::KillPoint::Saved);
        else if (point == "none")
            iap.SetKillPoint(IAPManager::KillPoint::None);
        else {
            reply = "error: kill points are stored, granted, saved and none";
            return true;
        }
        reply = State(local);
        return true;
    }
    if (!local) {
        reply = "error: the store is not the local one";
        return true;
    }
    if (verb == "complete" || verb == "fail" || verb == "cancel") {
        local->SetOutcome("*", verb);
    } else if (verb == "outcome" && w.size() == 4) {
        local->SetOutcome(w[2], w[3] == "default" ? std::string() : w[3]);
    } else if (verb == "replay" && w.size() == 3) {
        const std::string order = w[2] == "last" ? local->LastDeliveredOrder() : w[2];
        if (!local->Replay(order)) {
            reply = "error: no order " + order + " was delivered in this run";
            return true;
        }
    } else if (verb == "forge" && w.size() == 3) {
        local->Forge(w[2]);
    } else {
        reply =
            "error: store [complete|fail|cancel|outcome <product> <kind>|replay <order>|forge <product>|"
            "killpoint <point>|kill]";
        return true;
    }
    reply = State(local);
    return true;
}

}  // namespace DrelkGame
