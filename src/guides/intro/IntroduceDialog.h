#pragma once
// Form 10152: a booster shown the first time the player reaches the level that makes it
// available (the home page opens it with the booster type). Closing flies the icon to the home
// page's match button and finishes the close when it lands (at once when it cannot fly).
#include <any>
#include <functional>

#include "player/item/BoosterType.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class IntroduceDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10152;
    static constexpr float kFlightSeconds = 0.6f;

    struct Keys {
        const char* name;
        const char* description;
    };
    // The name and description keys of a booster type; none outside the table.
    static const Keys* KeysOf(int boosterType);

    void Awake() override;
    // The template's close control: the flight, then the close.
    void OnClickClose();
    void DisplayToolAnimation(Engine::GameObject* from, std::function<void()> completion);

    // design names
    Engine::Image* image = nullptr;
    Engine::Text* tileText = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* desText = nullptr;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    bool m_Closing = false;
};

}  // namespace DrelkGame
