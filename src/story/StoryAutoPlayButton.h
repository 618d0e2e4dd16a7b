#pragma once
// The auto play button: switches the story between manual and automatic play, with a short notice,
// and spins its ring while automatic play is on.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryAutoPlayButton : public Engine::MonoBehaviour {
  public:
    // design names
    std::string button = "";
    std::string AutoPlayToastText = "Toast/Text";
    std::string AutoPlayToastBg = "Toast";
    std::string Circle = "Circle";
    std::string Pause = "Pause";
    std::string Play = "Play";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClickButton();
    void Refresh();

  private:
    void ShowToast(bool on);
    void OnShow(const EventArgs& args);
    Engine::GameObject* Child(const std::string& path) const;

    Engine::Text* m_ToastText = nullptr;
    Engine::Image* m_ToastBg = nullptr;
    Engine::Transform* m_Circle = nullptr;
    Engine::Tween m_Spin;
    Engine::Sequence m_ToastSequence;
    bool m_Refreshed = false;
};

}  // namespace DrelkGame
