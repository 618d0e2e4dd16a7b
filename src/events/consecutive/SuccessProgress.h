#pragma once
// The consecutive-success bar: the count out of 3, a slider and the gift picture of the stage. An
// animated refresh runs from the count it last animated to (saved as "veza_gift_success_progress")
// to the count now; a full bar starts over from empty. A tap on the bar opens the gift's detail
// dialog (10065), whose play button runs the host's play action.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace DrelkGame {

class SuccessProgress : public Engine::MonoBehaviour {
  public:
    // Whether the shown count reached the target, and whether the bar animated.
    using Completion = std::function<void(bool reached, bool animated)>;

    // design names
    Engine::Text* ProgressText = nullptr;
    Engine::Slider* progressSlider = nullptr;
    Engine::Image* GiftIcon = nullptr;
    Engine::GameObject* SwitchStateParticle = nullptr;
    int targetCount = 3;

    // What the detail dialog's play button runs (the host's level start); may be empty.
    std::function<void()> playAction;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshUI(bool Animation, Completion completion);  // design name
    void ShowSwitchParticle(bool show);
    void TrackStage(int progressCount);
    static int LastShownProgress();
    // The detail dialog, as the bar's host opens it on a tap on the bar.
    static void OpenDetail(std::function<void()> playAction);

  private:
    void UpdateProgress(Completion completion);
    void UpdateProgressWithoutAnimation(Completion completion);
    void Show(int count);
    Engine::Tween m_Fill;
};

}  // namespace DrelkGame
