/*
 * Turns the record into JSON text and back, with the same keys in both directions. A new field
 * needs a line in FromJson and one in ToText; with only one of them its value would not survive a
 * save and a load.
 */
#include "events/piggybank/PiggyBankData.h"

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

PiggyBankData PiggyBankData::FromJson(const nlohmann::json& j) {
    ModelJson::RequireObject(j);
    PiggyBankData d;
    ModelJson::Read(j, "commonShopId", d.commonShopId);
    ModelJson::Read(j, "highLevelShopId", d.highLevelShopId);
    ModelJson::Read(j, "diamondCap", d.diamondCap);
    ModelJson::Read(j, "coinCap", d.coinCap);
    ModelJson::Read(j, "coinNum", d.coinNum);
    ModelJson::Read(j, "diamondNum", d.diamondNum);
    ModelJson::Read(j, "diamondPerWin", d.diamondPerWin);
    ModelJson::Read(j, "coinPerWin", d.coinPerWin);
    ModelJson::Read(j, "endTime", d.endTime);
    ModelJson::Read(j, "isFull", d.isFull);
    ModelJson::Read(j, "highLevelBought", d.highLevelBought);
    ModelJson::Read(j, "commonBought", d.commonBought);
    ModelJson::Read(j, "lastBuyTipsShown", d.lastBuyTipsShown);
    return d;
}

std::string PiggyBankData::ToText() const {
    // ordered_json keeps the order of insertion, where plain nlohmann::json would sort the keys by
    // name. The order of these assignments is therefore the order in the saved text.
    nlohmann::ordered_json j;
    j["commonShopId"] = commonShopId;
    j["highLevelShopId"] = highLevelShopId;
    j["diamondCap"] = diamondCap;
    j["coinCap"] = coinCap;
    j["coinNum"] = coinNum;
    j["diamondNum"] = diamondNum;
    j["diamondPerWin"] = diamondPerWin;
    j["coinPerWin"] = coinPerWin;
    j["endTime"] = endTime;
    j["isFull"] = isFull;
    j["highLevelBought"] = highLevelBought;
    j["commonBought"] = commonBought;
    j["lastBuyTipsShown"] = lastBuyTipsShown;
    return j.dump();
}

}  // namespace DrelkGame
