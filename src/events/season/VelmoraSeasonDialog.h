#pragma once
// The season screen (form 10106): its panel, copied from "DialogPanel/VelmoraSeasonPanel" when the
// form has none, does the work. Open data: a VelmoraSeasonDialogData (shared or by value).
#include <any>

#include "events/season/VelmoraSeasonUI.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class VelmoraSeasonDialog : public UGuiForm {
  public:
    using Data = VelmoraSeasonDialogData;

    void Awake() override;
    VelmoraSeasonUI* Panel() const { return panel.get(); }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::Ref<VelmoraSeasonUI> panel;  // design name
};

}  // namespace DrelkGame
