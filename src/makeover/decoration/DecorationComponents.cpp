/*
 * Registers the decoration spine managers, choice cells and dialogs with the engine's component
 * registry, each under a string equal to its class name.
 */
#include "makeover/decoration/DecorationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "makeover/decoration/BookDinnerDialog.h"
#include "makeover/decoration/BookDinnerSpineManager.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DifferClickTaskDialog.h"
#include "makeover/decoration/DifferClickTaskSpineManager.h"
#include "makeover/decoration/DifferTaskCommonSpineManager.h"
#include "makeover/decoration/ManicureSpineManager.h"
#include "makeover/decoration/NailArtDialog.h"
#include "makeover/decoration/PumpkinDialog.h"
#include "makeover/decoration/PumpkinSpineManager.h"
#include "makeover/decoration/SpecialTaskCommonDialog.h"

namespace DrelkGame {

// Nothing is registered until this is called, so it has to run before these components are looked
// up by name. The string is independent of the type: renaming a class leaves the key as it is, and
// changing the key affects whatever refers to the component by it.
void RegisterDecorationComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<BookDinnerSpineManager>("BookDinnerSpineManager");
    ComponentRegistry::Register<ManicureSpineManager>("ManicureSpineManager");
    ComponentRegistry::Register<PumpkinSpineManager>("PumpkinSpineManager");
    ComponentRegistry::Register<DifferTaskCommonSpineManager>("DifferTaskCommonSpineManager");
    ComponentRegistry::Register<DifferClickTaskSpineManager>("DifferClickTaskSpineManager");
    // Only the concrete cells are listed. DecorationCellBase leaves Click pure virtual, so no
    // instance of it can be created.
    ComponentRegistry::Register<DinnerDialogCollectionCell>("DinnerDialogCollectionCell");
    ComponentRegistry::Register<NailArtDialogCollectionCell>("NailArtDialogCollectionCell");
    ComponentRegistry::Register<SpecialTaskCollectionCell>("SpecialTaskCollectionCell");
    ComponentRegistry::Register<BookDinnerDialog>("BookDinnerDialog");
    ComponentRegistry::Register<NailArtDialog>("NailArtDialog");
    ComponentRegistry::Register<PumpkinDialog>("PumpkinDialog");
    ComponentRegistry::Register<SpecialTaskCommonDialog>("SpecialTaskCommonDialog");
    ComponentRegistry::Register<DifferClickTaskDialog>("DifferClickTaskDialog");
}

}  // namespace DrelkGame
