#pragma once
// The special task: looks for a scene of the character's (a sofa for the loft, a mask), offered
// only when the looks they rely on were won before. Confirming saves the look and plays its
// animation; then the feedback shows and the dialog closes.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundations/pool/ChildItemPool.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationTaskForm.h"

namespace DrelkGame {

class DifferTaskCommonSpineManager;
class DRSpecialTaskSkin;

class SpecialTaskCommonDialog : public DecorationTaskForm {
  public:
    static constexpr float kEmptyCloseSeconds = 1.5f;
    static constexpr float kAnimationTimeoutSeconds = 8.0f;
    static constexpr int kConfirmKey = 36102;

    // design names; paths below the dialog
    std::string HomeBg = "HomeBg";
    std::string HomeTitle = "TitleFrame/HomeTitle";
    std::string CollectionCell = "BottomeBar/Container/CollectionCell";
    std::string Container = "BottomeBar/Container";
    std::string BottomeBar = "BottomeBar";
    std::string ConfirmBtn = "BottomeBar/ConfrimBtn";
    std::string Scene = "Scene";

    std::shared_ptr<SpecialTaskCommonDlgData> data;
    ChildItemPool<SpecialTaskCollectionCell> CellList;
    const DRSpecialTaskSkin* CurrentSelectSkinModel = nullptr;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshUI();
    void ClickCollectionCell(const DRSpecialTaskSkin& row, SpecialTaskCollectionCell* cell);
    void ClickConfirm();
    void UpdateSpine();
    void CloseView();
    DifferTaskCommonSpineManager* SpineManager() const { return m_Spine.get(); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void OnAnimationCompleted();

    Engine::Ref<DifferTaskCommonSpineManager> m_Spine;
    bool m_Confirmed = false;
    bool m_Ended = false;
};

}  // namespace DrelkGame
