#pragma once
// The piggy bank dialog (form 10161): its content panel, copied from "DialogPanel/PiggyBankDlgPanel"
// when the form has none. Open data: a PiggyBankDialog::Data, or the source text alone
// ("lastBuyTips" opens the last-chance mode).
#include <any>
#include <string>

#include "events/piggybank/PiggyBankDlgPanel.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class PiggyBankDialog : public BaseDialog {
  public:
    using Data = PiggyBankDlgPanel::DialogData;
    std::string topBar = "TopBar";  // design name

    void Awake() override;
    PiggyBankDlgPanel* Panel() const { return panel.get(); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::Ref<PiggyBankDlgPanel> panel;  // design name
};

// The piggy bank's rules (form 10060), from "DialogPanel/PiggyBankTipDlgPanel". Open data: a
// MoneyBoxTipsDialogData, or a bool for autoClose.
struct MoneyBoxTipsDialogData {
    bool autoClose = false;
};

class MoneyBoxTipsDialog : public BaseDialog {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/PiggyBankTipDlgPanel";
    void Awake() override;
    void OnCloseClick();

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
