/*
 * Enters five component classes of the tile board in the engine's ComponentRegistry, each under a
 * text key equal to its class name, so a renamed class must keep the string that existing scene
 * files carry.
 */
#include "match/board/MatchBoardComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "match/board/BoosterBtn.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TileItemBg.h"

namespace DrelkGame {

void RegisterMatchBoardComponents() {
    Engine::ComponentRegistry::Register<TileGameScene>("TileGameScene");
    Engine::ComponentRegistry::Register<TileItem>("TileItem");
    Engine::ComponentRegistry::Register<RecycleBin>("RecycleBin");
    Engine::ComponentRegistry::Register<BoosterBtn>("BoosterBtn");
    Engine::ComponentRegistry::Register<TileItemBg>("TileItemBg");
}

}  // namespace DrelkGame
