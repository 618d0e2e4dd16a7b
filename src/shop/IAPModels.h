#pragma once
// The purchase manager's records: handle codes, orders and catalogue entries, local prices, the
// offer records dialogs pass around, and what a completed payment hands to the grant.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

// Selects the grant handler of a product.
enum class IAPPurchaseHandleCode : int {
    StoreProduct = 11,
    PriceTest = 12,
    MoneyBox = 21,
    AddStep = 22,
    GoldenSpecial = 24,
    StoryGift = 25,
    TaskAddCoin = 26,
    FantasyPassV2 = 27,
    SpecialGift = 28,
    ThirtyDaySignIn = 29,
    PropProduct = 30,
    VipSubscribe = 31,
};

struct IAPOrderModel {
    std::string PurchaseId;
    double price = 0;
    std::vector<RewardItem> rewardItems;
    std::vector<OldItemData> rewards;
    std::string Scene;
};

struct IAPProductData {
    std::string productId;
    int productType = 0;  // 0 consumable, 1 subscription
    bool hasProductDefinition = false;
    IAPOrderModel orderModel;
    IAPPurchaseHandleCode purchaseHandleCode = IAPPurchaseHandleCode::StoreProduct;
};

// A product's price as the player sees it.
struct LocalPriceData {
    std::string isoCurrencyCode = "$";
    double price = 0;
    double original_price = 0;
    std::string price_string;
    std::string original_price_string;
};

// What a completed payment hands to the grant.
struct CompletedPurchase {
    std::string productId;
    std::string orderId;
    double localPrice = 0;
    std::string localCurrency;
};

// A localized text of a server offer.
struct ServerLocalizationModel {
    std::string key;
    std::string text;
};

// One reward of an offer.
struct IAPRewardsItem {
    int id = 0;
    std::string type;
    int num = 0;
    std::string way;
    int duration = 0;
    std::string icon;
    int times = 0;

    bool IsTimedReward() const { return way == "time" && duration > 0; }
    std::string DurationTxt() const;
    // Text 30031 with "{num}" as the whole minutes, then a blank.
    std::string DurationMinText() const;
};

struct IAPDataItemModel {
    int id = 0;
    int type = 0;
    ServerLocalizationModel name_localization;
    double price = 0;
    double contrast_price = 0;
    int price_gain = 0;
    std::string purchase_id;
    std::vector<IAPRewardsItem> rewards;
    std::vector<IAPRewardsItem> daily_rewards;
    int purchase_num = 0;
    ServerLocalizationModel left_mark_localization;
    ServerLocalizationModel right_mark_localization;
    ServerLocalizationModel icon_right_mark_localization;
    std::string gift_right_mark;
    ServerLocalizationModel gift_right_mark_localization;
    ServerLocalizationModel button_text_localization;
    ServerLocalizationModel button_subtext_localization;
    ServerLocalizationModel button_desc_localization;
};

enum class IapProductType { Goods = 0 };

struct IapProductDefinition {
    std::string productId;
    IapProductType type = IapProductType::Goods;
    double price = 0;
};

// The fixed price rows the tracker reads.
class IapProductTable {
  public:
    static const IapProductDefinition* FindByProductId(const std::string& productId);
};

}  // namespace DrelkGame
