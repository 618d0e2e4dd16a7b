#pragma once
// The home scene: opens the home forms (the home page, or the dress-up screen with the main page
// over it), shows the current character, handles the notification that opened the app, lets the
// lucky spin open when due and sets the home camera. It leaves only through SwitchScene.
#include "boot/procedure/ProcedureSceneBase.h"
#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"

namespace DrelkGame {

class ProcedureDressUpScene : public ProcedureSceneBase {
  public:
    bool IsHomePage() const { return isHomePage; }
    bool IsHomeScene() const override { return true; }
    bool IsAutoShowTaskDialog() const { return isAutoShowTaskDialog; }
    PoolPrefabBase* Character() const { return character.get(); }

    void ClearRes(const EventArgs& args) override { ProcedureSceneBase::ClearRes(args); }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;
    void OnOpenUIFormSuccess(const Framework::OpenUIFormSuccessEventArgs& e) override;

  private:
    // design names
    bool isHomePage = false;
    bool isAutoShowTaskDialog = false;
    Engine::Ref<PoolPrefabBase> character;
};

}  // namespace DrelkGame
