#pragma once
// The nail art task: the player picks a nail design on the hand (saved at once) and confirms; the
// dialog closes a second later and then shows the task's feedback.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundations/pool/ChildItemPool.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationTaskForm.h"

namespace DrelkGame {

class ManicureSpineManager;

class NailArtDialog : public DecorationTaskForm {
  public:
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr int kTitleKey = 36103;

    // design names; paths below the dialog
    std::string CollectionCell = "BottomeBar/Container/CollectionCell";
    std::string Container = "BottomeBar/Container";
    std::string BottomeBar = "BottomeBar";
    std::string ConfrimBtn = "ConfrimBtn";
    std::string handSpine = "HandPreview/Spine";
    std::string NailStart = "NailStart";
    std::string NailEnd = "NailEnd";
    std::string Title = "TitleFrame/Title";

    std::shared_ptr<NailArtDlgData> data;
    ChildItemPool<NailArtDialogCollectionCell> CellList;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshUI();
    void ClickCollectionCell(const DRSkins& row, NailArtDialogCollectionCell* cell);
    void ClickConfirm();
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
