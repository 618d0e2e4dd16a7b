#pragma once
// One step of the book dinner task over the dinner scene: the restaurant, or the roses, wine or
// candles of the restaurant the character has. A tap stores the choice at once (the first is
// stored on opening); confirming plays a celebration and closes after 1.5 s.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundations/pool/ChildItemPool.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationTaskForm.h"

namespace DrelkGame {

class BookDinnerSpineManager;
class DRDinnerSkin;

class BookDinnerDialog : public DecorationTaskForm {
  public:
    static constexpr float kCloseSeconds = 1.5f;
    // Titles by step 1..5; other steps show the dinner's own.
    static constexpr int kTitleKeys[5] = {36116, 36117, 36118, 36119, 36120};
    static constexpr int kTitleKey = 36101;
    static constexpr int kConfirmKey = 36102;

    // design names; paths below the dialog
    std::string CollectionCell = "BottomeBar/Container/CollectionCell";
    std::string Container = "BottomeBar/Container";
    std::string BottomeBar = "BottomeBar";
    std::string ConfirmBtn = "BottomeBar/ConfrimBtn";
    std::string Title = "TitleFrame/Title";
    std::string FirstAnimator = "FirstAnimator";
    std::string MidAnimator = "MidAnimator";
    std::string ThirdAnimator = "ThirdAnimator";
    std::string BlingAnimator = "BlingAnimator";

    std::shared_ptr<BookDinnerDialogData> data;
    ChildItemPool<DinnerDialogCollectionCell> CellList;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshUI();
    void ClickCollectionCell(const DRDinnerSkin& row, DinnerDialogCollectionCell* cell);
    void ClickConfirm();
    void UpdateSpine();
    void CloseView();
    BookDinnerSpineManager* SpineManager() const { return m_Spine.get(); }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void StartAutoClose();

    Engine::Ref<BookDinnerSpineManager> m_Spine;
};

}  // namespace DrelkGame
