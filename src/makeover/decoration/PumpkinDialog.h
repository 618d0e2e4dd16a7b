#pragma once
// One stage of the pumpkin task (clean, scoop, carve, light): the stage's choices on the pumpkin,
// the first chosen on opening; confirming plays the stage's animation, after which the feedback
// shows and the dialog closes itself.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/decoration/DecorationPickForm.h"
#include "player/model/ChangeSectionType.h"

namespace DrelkGame {

class PumpkinSpineManager;

class PumpkinDialog : public DecorationPickForm {
  public:
    static constexpr int kFormId = 10056;
    // Titles by stage 1..4.
    static constexpr int kTitleKeys[4] = {36104, 36105, 36106, 36107};
    // A stage animation that never reports its end must not keep the dialog open.
    static constexpr float kAnimationTimeoutSeconds = 8.0f;

    std::shared_ptr<PumpkinDialogData> data;

    PumpkinDialog() { ConfrimBtn = "BottomeBar/ConfrimBtn"; }

    void RefreshUI();
    void ClickCollectionCell(const DRSkins& row, NailArtDialogCollectionCell* cell);
    void ClickConfirm() override;
    void UpdateSpine();
    void CloseView();
    PumpkinSpineManager* SpineManager() const { return m_Spine.get(); }
    PumkinProcessType Stage() const;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void OnTap(const DRSkins& row, NailArtDialogCollectionCell* cell);
    void OnAnimationCompleted();

    Engine::Ref<PumpkinSpineManager> m_Spine;
    bool m_Confirmed = false;
    bool m_Ended = false;
};

}  // namespace DrelkGame
