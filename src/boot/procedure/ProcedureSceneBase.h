#pragma once
// What the three scene procedures share: the launch page's leftover canvas goes the first time
// each of them is entered, and each listens to form opens while it is current.
#include "boot/procedure/ProcedureBase.h"
#include "framework/event/EventComponent.h"
#include "framework/event/UIFormEventArgs.h"

namespace DrelkGame {

class ProcedureSceneBase : public ProcedureBase {
  public:
    static constexpr const char* kLaunchCanvas = "LaunchCanvas";

    // Destroys the "LaunchCanvas" child of the UI component's root, when there is one.
    static void RemoveLaunchCanvas();

    bool IsFirstIntoHall() const { return isFirstIntoHall; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;
    virtual void OnOpenUIFormSuccess(const Framework::OpenUIFormSuccessEventArgs&) {}
    // Removes the launch canvas on the first enter only.
    void RemoveLaunchCanvasOnFirstEnter();

    bool isFirstIntoHall = true;

  private:
    Framework::EventComponent::Token m_OpenToken = 0;
};

}  // namespace DrelkGame
