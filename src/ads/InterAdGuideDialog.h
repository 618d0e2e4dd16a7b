#pragma once
// Form 10063: a second guide about interstitials with three buttons. No screen opens it; it is
// kept for the templates that name it.
#include <any>
#include <functional>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

struct InterAdGuideDialogData {
    std::function<void()> closeAction;  // design name
};

class InterAdGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10063;

    // design names
    void OnNoAdsClick();
    void OnSupportClick();
    void OnCloseClick();

    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void Build();
    std::any data;  // design name
};

}  // namespace DrelkGame
