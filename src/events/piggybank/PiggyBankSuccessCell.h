#pragma once
// The piggy bank on the level success screen: what the won level adds, flown into the bank and
// counted up from the amounts before the win (the win itself is already booked).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "events/piggybank/PiggyBankData.h"

namespace Engine {
class SkeletonGraphic;
}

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
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
    void StartAnim(const PiggyBankData& data, std::function<void()> endAction);

  private:
    Engine::Coroutine Play(PiggyBankData data, std::function<void()> endAction);
    void CountUp(const std::string& text, int from, int to, int cap, bool playFull);
    Engine::Ref<Engine::SkeletonGraphic> m_Skeleton;
    uint64_t m_OnComplete = 0;
};

}  // namespace DrelkGame
