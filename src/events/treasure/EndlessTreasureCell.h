#pragma once
// The endless treasure's entrance on the home page: shown while a cycle is open, with the day's
// red dot and a countdown to the end of the open window; a tap opens the treasure.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class EndlessTreasureCell : public Engine::MonoBehaviour {
  public:
    void Awake() override;
    void OnEnable() override { UpdateUI(); }
    void OnDestroy() override;
    bool WantsUpdates() const override { return true; }
    void Update() override;

    void UpdateUI();
    void SetCountDown(int seconds);
    void Click();
    // "05:07:09" below a day, else "3d5h".
    static std::string CountDownText(int seconds);
    int LeftSeconds() const { return m_Left; }

  private:
    void OnUpdated(const EventArgs&) { UpdateUI(); }
    void ShowCell(bool on);

    int m_Left = -1;
    float m_Tick = 0;
};

}  // namespace DrelkGame
