#pragma once
// The nail art task: the player picks a nail design on the hand (saved at once) and confirms; the
// dialog closes a second later and then shows the task's feedback.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationPickForm.h"

namespace DrelkGame {

class ManicureSpineManager;

class NailArtDialog : public DecorationPickForm {
  public:
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr int kTitleKey = 36103;

    // design name; a path below the dialog
    std::string handSpine = "HandPreview/Spine";

    std::shared_ptr<NailArtDlgData> data;

    void RefreshUI();
    void ClickCollectionCell(const DRSkins& row, NailArtDialogCollectionCell* cell);
    void ClickConfirm() override;
    void UpdateSpine();
    void CloseView();
    void ShowFeedBack();
    ManicureSpineManager* SpineManager() const { return m_Spine.get(); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::Ref<ManicureSpineManager> m_Spine;
    bool m_Confirmed = false;
};

}  // namespace DrelkGame
