#pragma once
// Form 10055: a booster's introduction inside a level. Over a dim it shows the booster's picture
// and what it does, then throws the picture into the booster's button in the bottom bar, over a
// copy of that button that shows the stock meanwhile (the real button's badges hide until the
// dialog is gone). Open 0 s, throw 1.5 s, landed 2.4 s, closed 2.9 s; closeAction runs in the
// close, before the real button's stock is refreshed.
#include <any>
#include <functional>

#include "engine/math/Vector.h"
#include "player/item/BoosterType.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

struct BoosterUseGuideDialogData {
    Engine::GameObject* boosterBtn = nullptr;  // design name
    BoosterType boosterType = BoosterType::Gloves;
    Engine::Camera* uiCamera = nullptr;  // design name
    std::function<void()> closeAction;   // design name
};

class BoosterUseGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10055;
    // The description key of a booster; none for the extra slots.
    static const char* DescriptionKey(BoosterType type);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Reset();

    // design names
    Engine::GameObject* panel = nullptr;
    Engine::Text* boosterDesc = nullptr;
    Engine::Image* mask = nullptr;
    Engine::Image* boosterImg = nullptr;
    Engine::Vector2 magicWandOriginPos;
    Engine::GameObject* BgRay = nullptr;
    BoosterUseGuideDialogData m_data;
    BoosterType m_boosterType = BoosterType::Gloves;
    Engine::GameObject* m_buttonCopy = nullptr;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Throw();

    Engine::Ref<Engine::GameObject> m_RealButton;
};

}  // namespace DrelkGame
