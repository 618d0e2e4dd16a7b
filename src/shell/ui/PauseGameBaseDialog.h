#pragma once
// Base of the settings dialog: a dialog whose open and close are those of BaseDialog (so a close
// also stops a scale-in that is still running).
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class PauseGameBaseDialog : public BaseDialog {
  protected:
    PauseGameBaseDialog() = default;

    void OnOpen(const std::any& userData) override { BaseDialog::OnOpen(userData); }
    void OnClose(bool isShutdown, const std::any& userData) override {
        BaseDialog::OnClose(isShutdown, userData);
    }
};

}  // namespace DrelkGame
