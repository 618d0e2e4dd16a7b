#pragma once
// The tile game scene. Its screens run the level; the procedure closes the main page, removes
// the launch canvas the first time and moves the home character to a render layer of its own
// while the level runs (back to the default layer on leaving). It leaves only through SwitchScene.
#include "boot/procedure/ProcedureSceneBase.h"

namespace DrelkGame {

class ProcedureDozevScene : public ProcedureSceneBase {
  public:
    static constexpr int kCharacterLayer = 13;

    void ClearRes(const EventArgs& args) override { ProcedureSceneBase::ClearRes(args); }
    bool IsTileGameScene() const override { return true; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;
};

}  // namespace DrelkGame
