#pragma once
// The chapter-finish scene. Its screens run it; the procedure closes the main page and removes the
// launch canvas the first time. It leaves only through SwitchScene.
#include "boot/procedure/ProcedureSceneBase.h"

namespace DrelkGame {

class ProcedureChapterFinishScene : public ProcedureSceneBase {
  public:
    void ClearRes(const EventArgs& args) override { ProcedureSceneBase::ClearRes(args); }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
};

}  // namespace DrelkGame
