#pragma once
// The piggy bank on the level success screen: what the won level adds, flown into the bank and
// counted up from the amounts before the win (the win itself is already booked).
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "events/piggybank/PiggyBankData.h"

namespace DrelkGame {

class PiggyBankSuccessCell : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "ui/PiggyBankSuccessCell";
    // design names
    std::string dlgIcon = "Dlg/Coin/Icon";
    std::string dlgDiamond = "Dlg/Diamond/Icon";
    std::string moneyBoxSpine = "MoneyBox";
    std::string dlg = "Dlg";
    std::string AddCoinObj = "AddCoin";
    std::string AddDiamondObj = "AddDiamond";
    std::string dlgCoinText = "Dlg/Coin/Text";
    std::string dlgDiamondText = "Dlg/Diamond/Text";
    std::string AddCoinText = "AddCoin/Text";
    std::string AddDiamondText = "AddDiamond/Text";

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void StartAnim(const PiggyBankData& data, std::function<void()> endAction);

  private:
    Engine::Coroutine Play(PiggyBankData data, std::function<void()> endAction);
    void CountUp(const std::string& text, int from, int to, int cap, bool playFull);
};

}  // namespace DrelkGame
