#pragma once
// The click task: a scene with targets over it; each tap puts the target's look on the scene,
// plays its effect and removes the target. After the last, the task's animation plays, the
// feedback shows and the dialog closes. A finger shows the first target until the player has
// tapped one in that scene.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationTaskForm.h"

namespace Engine {
class Button;
}

namespace DrelkGame {

class DifferClickTaskSpineManager;
class DRSpecialClickTaskSkin;

class DifferClickTaskDialog : public DecorationTaskForm {
  public:
    static constexpr const char* kFingerKey = "SpecialClickTaskHasShowFinger_";
    static constexpr int kSoundTap = 2004;
    static constexpr float kAnimationTimeoutSeconds = 8.0f;

    // design names; paths below the dialog
    std::string HomeBg = "HomeBg";
    std::string HomeTitle = "TitleFrame/HomeTitle";
    std::string ClickGameObj = "ClickGameObj";
    std::string FingerAnimator = "FingerAnimator";

    std::shared_ptr<DifferClickTaskCommonDialogData> data;
    std::vector<Engine::Ref<Engine::Button>> ClickSpritesObjs;

    bool WantsUpdates() const override { return false; }

    bool HasShowFingerGuide() const;
    void SetHasShowFingerGuide(bool shown);
    void CreateSpinetObj();  // design name
    void CreateClickSpine();
    void RefreshFinger();
    void RefreshHomeTitle(const DRSpecialClickTaskSkin& clickTaskSkin);
    void SpriteClickAction(const DRSpecialClickTaskSkin& row, Engine::Button* btn);
    void CloseView();
    DifferClickTaskSpineManager* SpineManager() const { return m_Spine.get(); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void StartTaskAnimation();
    void OnAnimationCompleted();

    Engine::Ref<Engine::GameObject> m_SceneObj;
    Engine::Ref<DifferClickTaskSpineManager> m_Spine;
    bool m_Animating = false;
    bool m_Ended = false;
};

}  // namespace DrelkGame
