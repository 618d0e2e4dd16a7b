#pragma once
// The piggy bank's entrance on the home page: shown while the bank is, with its amounts in a
// bubble that pops and pulses; a tap opens the dialog.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class PiggyBankCell : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "ui/PiggyBankCell";
    std::string bubble = "Bubble";                    // design name
    std::string coinText = "Bubble/Coin/Text";        // design name
    std::string diamondText = "Bubble/Diamond/Text";  // design name

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void UpdateUI(bool needRecordShown);
    void ClickCell();

  private:
    void OnStatusChanged(const EventArgs&);
    Engine::Sequence m_Bubble, m_Pulse;
};

}  // namespace DrelkGame
