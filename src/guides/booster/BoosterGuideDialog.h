#pragma once
// Form 10176: the booster's demonstration after its introduction in a level, with its
// description; the close button comes after 2 s. Closing runs closeAction, then resets the demo.
#include <any>
#include <functional>

#include "player/item/BoosterType.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class BoosterGuideUI;

class BoosterGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10176;
    static constexpr float kCloseButtonDelay = 2.0f;

    struct Data {
        BoosterType type = BoosterType::Gloves;
        std::function<void()> closeAction;  // design name
        // Runs at the close tap, before the close animation: what must outlive a kill then.
        std::function<void()> closeTapAction;
    };
    // The description key of a booster; none for the extra slots.
    static const char* DescriptionKey(BoosterType type);

    void Awake() override;
    void OnClickClose();

    // design names
    BoosterGuideUI* boosterGuideUI = nullptr;
    Engine::GameObject* btnClose = nullptr;
    Engine::Text* boosterDescriptionText = nullptr;
    Data data;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
};

}  // namespace DrelkGame
