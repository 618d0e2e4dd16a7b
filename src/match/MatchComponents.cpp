/*
 * Makes the tile game's component classes known to the engine's registry and fills in the links
 * through which other areas reach the tile game. It is one function that runs straight through:
 * first the registrations, then the level position function for MatchGameProxy, then the dialog
 * connections. The long include list is needed because each Register call is a template that is
 * given the class itself, not just its name.
 */
#include "match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "match/BonusLevelDialog.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/core/BaseScene.h"
#include "match/core/ObjectPool.h"
#include "match/core/PooledObject.h"
#include "match/core/Popup.h"
#include "match/core/SetFps.h"
#include "match/core/SoundFx.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/AddMatchSlotDialog.h"
#include "match/dialogs/ExitGameDialog.h"
#include "match/dialogs/FirstHardLevelTipDialog.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "match/dialogs/MatchGameAddStepDialog.h"
#include "match/dialogs/TileGameConnection.h"
#include "match/editor/OneShowLayer.h"
#include "match/editor/TileEditLevelManager.h"
#include "match/editor/TileImageIcon.h"
#include "match/editor/TileLevel.h"
#include "match/effects/LevelMessageHandler.h"
#include "match/effects/MatchGameTopCanvas.h"
#include "match/effects/TileFeedbackLayer.h"
#include "match/levels/LevelConfigManager.h"
#include "match/ui/ButtonExtension.h"
#include "match/ui/LevelButtonPoint.h"
#include "match/ui/MapConfig.h"
#include "match/ui/ProgressBar.h"
#include "match/ui/TileGameUi.h"
#include "match/ui/TileParticles.h"
#include "player/proxy/MatchGameProxy.h"

namespace DrelkGame {

void RegisterMatchComponents() {
    using namespace MatchGame::Core;
    // The name is a plain literal and doesn't follow the class: renaming a class leaves the old
    // string behind unless it is changed here too. A new component needs both its header above and
    // a line in this list.
    Engine::ComponentRegistry::Register<LevelConfigManager>("LevelConfigManager");
    Engine::ComponentRegistry::Register<PuzzleMatchManager>("PuzzleMatchManager");
    Engine::ComponentRegistry::Register<RetainContinuePanel>("RetainContinuePanel");
    Engine::ComponentRegistry::Register<ExitGameDialog>("ExitGameDialog");
    Engine::ComponentRegistry::Register<BonusLevelDialog>("BonusLevelDialog");
    Engine::ComponentRegistry::Register<BaseScene>("BaseScene");
    Engine::ComponentRegistry::Register<Popup>("Popup");
    Engine::ComponentRegistry::Register<ObjectPool>("ObjectPool");
    Engine::ComponentRegistry::Register<PooledObject>("PooledObject");
    Engine::ComponentRegistry::Register<SoundManager>("SoundManager");
    Engine::ComponentRegistry::Register<SoundFx>("SoundFx");
    Engine::ComponentRegistry::Register<SetFps>("SetFps");
    Engine::ComponentRegistry::Register<LevelSuccessDialog>("LevelSuccessDialog");
    // The V2 dialog has an entry of its own beside LevelSuccessDialog, so both names stay usable
    // at the same time.
    Engine::ComponentRegistry::Register<LevelSuccessDialogV2>("LevelSuccessDialogV2");
    Engine::ComponentRegistry::Register<MatchGameAddStepDialog>("MatchGameAddStepDialog");
    Engine::ComponentRegistry::Register<FirstHardLevelTipDialog>("FirstHardLevelTipDialog");
    Engine::ComponentRegistry::Register<AddMatchSlotDialog>("AddMatchSlotDialog");
    Engine::ComponentRegistry::Register<MatchGameTopCanvas>("MatchGameTopCanvas");
    Engine::ComponentRegistry::Register<TileFeedbackLayer>("TileFeedbackLayer");
    Engine::ComponentRegistry::Register<LevelMessageHandler>("LevelMessageHandler");
    Engine::ComponentRegistry::Register<TileEditLevelManager>("TileEditLevelManager");
    Engine::ComponentRegistry::Register<OneShowLayer>("OneShowLayer");
    Engine::ComponentRegistry::Register<TileImageIcon>("TileImageIcon");
    Engine::ComponentRegistry::Register<TileLevel>("TileLevel");
    using namespace MatchGame::UI;
    // The second using directive adds MatchGame::UI from here to the end of the function, and
    // MatchGame::Core stays open as well. A class name found in both namespaces would be ambiguous
    // here and would have to be written out in full.
    Engine::ComponentRegistry::Register<TileGameUi>("TileGameUi");
    Engine::ComponentRegistry::Register<ButtonExtension>("ButtonExtension");
    Engine::ComponentRegistry::Register<ProgressBar>("ProgressBar");
    Engine::ComponentRegistry::Register<LevelButtonPoint>("LevelButtonPoint");
    Engine::ComponentRegistry::Register<MapConfig>("MapConfig");
    Engine::ComponentRegistry::Register<TileParticles>("TileParticles");
    // Hands the proxy a function pointer, so the player code can ask for a level's position
    // without including the tile game's level headers. The dependency keeps running from the tile
    // game down to the player area.
    MatchGameProxy::LevelPositionOf = &LevelConfigManager::GetLevelPosition;
    ConnectTileGameDialogs();
}

}  // namespace DrelkGame
