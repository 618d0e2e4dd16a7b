#pragma once
// Table "Shop". One row per shop offer or purchasable product.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRShop final : public DataRow<DRShop> {
  public:
    int32_t Id() const override { return m_Id; }
    // Localization key of the title.
    const std::string& Name() const { return m_Name; }
    // Not read.
    const std::string& Title() const { return m_Title; }
    // Price.
    double Price() const { return m_Price; }
    // Price before discount.
    double OriginPrice() const { return m_OriginPrice; }
    // The store's product id.
    const std::string& PurchaseId() const { return m_PurchaseId; }
    // Not read.
    const std::string& Ios_PurchaseId() const { return m_Ios_PurchaseId; }  // design name
    // Offer kind (1 coin pack, 13 remove-ads offer, ...).
    int32_t Type() const { return m_Type; }
    // Times it can be bought; 0 for no limit.
    int32_t LimitCount() const { return m_LimitCount; }
    // Localization key of the left label; empty: LeftDiscountString.
    const std::string& Name2() const { return m_Name2; }
    // Left label text; the badge shows only when not empty.
    const std::string& LeftDiscountString() const { return m_LeftDiscountString; }
    // Localization key of the right label; empty: RightDiscountString.
    const std::string& Name3() const { return m_Name3; }
    // Right label text.
    const std::string& RightDiscountString() const { return m_RightDiscountString; }
    // Discount label on the entrance button.
    const std::string& DiscountStringEntrance() const { return m_DiscountStringEntrance; }
    // Discount label in the pop-up.
    const std::string& DiscountStringPopup() const { return m_DiscountStringPopup; }
    // Reward string of what the offer grants.
    const std::string& Reward() const { return m_Reward; }
    // Extra diamonds while the first-purchase bonus applies (Type 5).
    int32_t FirstGift() const { return m_FirstGift; }
    // Crystals granted with the offer.
    int32_t Crystal() const { return m_Crystal; }

    // Group Name: numbers 2, 3 (Name2, Name3).
    int32_t NameCount() const { return m_NameGroup.Count(); }
    const std::string& GetName(int32_t id) const { return m_NameGroup.Get(id); }
    const std::string& GetNameAt(int32_t index) const { return m_NameGroup.GetAt(index); }

  private:
    friend class DataRow<DRShop>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    std::string m_Name;
    std::string m_Title;
    double m_Price = 0;
    double m_OriginPrice = 0;
    std::string m_PurchaseId;
    std::string m_Ios_PurchaseId;
    int32_t m_Type = 0;
    int32_t m_LimitCount = 0;
    std::string m_Name2;
    std::string m_LeftDiscountString;
    std::string m_Name3;
    std::string m_RightDiscountString;
    std::string m_DiscountStringEntrance;
    std::string m_DiscountStringPopup;
    std::string m_Reward;
    int32_t m_FirstGift = 0;
    int32_t m_Crystal = 0;
    DataRowGroup<std::string> m_NameGroup{"Name"};
};

}  // namespace DrelkGame
