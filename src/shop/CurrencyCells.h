#pragma once
// The currency counters of the top and side bars: each shows one count of the player and follows
// its change event while enabled (the next enable catches up on what it missed). Coins and
// diamonds open the shop from their add buttons, money the money tips dialog; crystals have none.
// Inside its host a cell's object is named after its class and holds the currency's icon
// ("Coin", "Diamond", "Crystal", "Money"), the target of reward flights.
//
// Template fields: Txt (TextLab for crystals) and AddBtnObj are paths below the cell.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/WardrobeMoneyTipsData.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

struct UserModel;

class CurrencyCell : public Engine::MonoBehaviour {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Writes the model's count, whatever the event carried.
    void OnAmountChanged(const EventArgs& args = {});
    const std::string& ShownText() const;

  protected:
    virtual int32_t EventId() const = 0;
    virtual int32_t Amount(const UserModel& model) const = 0;
    virtual const char* Name() const = 0;
    virtual const char* TextField() const { return "Txt"; }
    // The add button's step; none for a cell without one.
    virtual void OnAddClicked() {}
    // Where the amount text is below the cell.
    std::string m_TextPath = "Txt";
    std::string AddBtnObj;  // design name

  private:
    Engine::Coroutine RebuildLayout();
    Engine::Ref<Engine::Text> m_Text;
};

// Opens the shop (queued, not jumping the queue) after the home page leaves its skin view.
void OpenShopFromCurrencyCell(int sourceType, bool purchaseSuccessDialogEnterMutexQueue);

class CoinCurrentCell : public CurrencyCell {
  public:
    static constexpr int kShopSource = 106;
    bool PurchaseSuccessDialogEnterMutexQueue = true;  // design name
    CoinCurrentCell() { AddBtnObj = "AddBtnObj"; }
    void ClickAddCoinBtn();

  protected:
    int32_t EventId() const override;
    int32_t Amount(const UserModel& model) const override;
    const char* Name() const override { return "CoinCurrentCell"; }
    void OnAddClicked() override { ClickAddCoinBtn(); }
};

class DiamondCurrentCell : public CurrencyCell {
  public:
    static constexpr int kShopSource = 1;
    bool PurchaseSuccessDialogEnterMutexQueue = true;  // design name
    DiamondCurrentCell() { AddBtnObj = "AddBtnObj"; }
    void OnClickAddDiamond();

  protected:
    int32_t EventId() const override;
    int32_t Amount(const UserModel& model) const override;
    const char* Name() const override { return "DiamondCurrentCell"; }
    void OnAddClicked() override { OnClickAddDiamond(); }
};

class CrystalCurrentCell : public CurrencyCell {
  public:
    CrystalCurrentCell() { m_TextPath = "TextLab"; }

  protected:
    int32_t EventId() const override;
    int32_t Amount(const UserModel& model) const override;
    const char* Name() const override { return "CrystalCurrentCell"; }
    const char* TextField() const override { return "TextLab"; }
};

class MoneyCurrentCell : public CurrencyCell {
  public:
    MoneyCurrentCell() { AddBtnObj = "AddBtnObj"; }
    void OnClickAddMoney();
    // The one action all money cells hand over: the wardrobe closes, the cat state refreshes.
    static const std::function<void()>& SharedTipsAction();

  protected:
    int32_t EventId() const override;
    int32_t Amount(const UserModel& model) const override;
    const char* Name() const override { return "MoneyCurrentCell"; }
    void OnAddClicked() override { OnClickAddMoney(); }
};

// Lays out an ad button beside a buy button, the ad button first.
class DiamondAndBuyBtnContain : public Engine::MonoBehaviour {
  public:
    std::string ADButton = "ADButton";    // design name
    std::string BuyButton = "BuyButton";  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void UpdateBtnState();
};

void RegisterCurrencyCells();

}  // namespace DrelkGame
