#pragma once
// The pick dialogs over one scene (the nail art, the pumpkin stages): a bar of skin cells, a
// confirm button that shows once a cell is picked, and particles at the pick and at the confirm.
#include <functional>
#include <string>
#include <vector>

#include "foundations/pool/ChildItemPool.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationTaskForm.h"

namespace DrelkGame {

class DRSkins;

class DecorationPickForm : public DecorationTaskForm {
  public:
    using Tap = std::function<void(const DRSkins&, NailArtDialogCollectionCell*)>;

    // design names; paths below the dialog
    std::string CollectionCell = "BottomeBar/Container/CollectionCell";
    std::string Container = "BottomeBar/Container";
    std::string BottomeBar = "BottomeBar";
    std::string ConfrimBtn = "ConfrimBtn";
    std::string NailStart = "NailStart";
    std::string NailEnd = "NailEnd";
    std::string Title = "TitleFrame/Title";

    ChildItemPool<NailArtDialogCollectionCell> CellList;

    static constexpr int kConfirmKey = 36102;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    virtual void ClickConfirm() = 0;

  protected:
    // Binds the cells; the confirm button (its word in the player's language) and both particles
    // start hidden.
    void PreparePick();
    // One cell a row, none selected, each tap going to `tap`.
    void ShowCells(const std::vector<const DRSkins*>& rows, const Tap& tap);
    // Selects `cell` alone and shows the confirm button.
    void Pick(NailArtDialogCollectionCell* cell);
    // Shows the particles at `path` and plays them.
    void PlayParticles(const std::string& path);
};

}  // namespace DrelkGame
