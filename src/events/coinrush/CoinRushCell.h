#pragma once
// The coin rush's entrance on the home page: shown while the event is open, with the day's
// countdown, the race's progress, a red dot while a rush can start and a green one when a
// finished rush waits to pay. A tap shows the race, or offers a rush, or says the day is done.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class CoinRushCell : public Engine::MonoBehaviour {
  public:
    void Awake() override;
    void Update() override;

    void UpdateUI();
    void SetCountDown(int time);
    void Click();

    // design names
    Engine::GameObject* redDot = nullptr;
    Engine::GameObject* greenDot = nullptr;
    Engine::GameObject* objOpen = nullptr;
    Engine::Text* txtCountDown = nullptr;
    Engine::Image* imgProgress = nullptr;

  private:
    int secondsLeft = -1;
    float secondTimer = 0.0f;
    bool bound = false;
};

}  // namespace DrelkGame
