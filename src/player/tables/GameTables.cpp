/*
 * Holds the fixed lists that tie row class names, table names, asset paths and row factories
 * together, and registers the row classes with a data row registry. The lists are constant and the
 * lookups hand out views or pointers into them, so callers own nothing. A table name is turned
 * into a row class name by RowClassOfTable, which confirms it through FindGameRowClass. A class is
 * named separately in the row class list, in the registration calls and, when a table holds it, in
 * the preload list, so a new table has to be added to all three.
 */
#include "player/tables/GameTables.h"

#include <array>

#include "foundations/tables/DRScene.h"
#include "foundations/tables/DRSound.h"
#include "foundations/tables/DRUIForm.h"
#include "player/tables/DRABExp.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharactersBubble.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRCollectItemTask.h"
#include "player/tables/DRCollectItemTaskReward.h"
#include "player/tables/DRCollectReward.h"
#include "player/tables/DRDinnerSkin.h"
#include "player/tables/DRItem.h"
#include "player/tables/DRItemCollection.h"
#include "player/tables/DRNotification.h"
#include "player/tables/DRPassReward.h"
#include "player/tables/DRPumkinSkin.h"
#include "player/tables/DRRacing.h"
#include "player/tables/DRShop.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRSpecialClickTaskSkin.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryPartAssets.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRStreakWinReward.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"

namespace DrelkGame {

namespace {

// Gives every row class a factory of the same signature, so its address fits
// GameRowClass::createRow. The unique_ptr to the concrete class converts to one to GameDataRow on
// return, and the new row still holds its default values.
template <class T>
std::unique_ptr<GameDataRow> MakeRow() {
    return std::make_unique<T>();
}

// Registering twice keeps the first entry, so a second call changes nothing and logs nothing.
template <class T>
void Add(Framework::DataRowRegistry& registry, std::string_view name) {
    // Only the name is compared: a name already taken keeps whatever class it was registered with,
    // even if that is not T.
    if (!registry.Has(name)) registry.Register<T>(name);
}

// The preload's tables first, in its order, then the class no table holds.
const std::array<GameRowClass, 30> s_RowClasses{{
    {"DRScene", "Scene", &MakeRow<DRScene>},
    {"DRUIForm", "UIForm", &MakeRow<DRUIForm>},
    {"DRSound", "Sound", &MakeRow<DRSound>},
    {"DRTasks", "Tasks", &MakeRow<DRTasks>},
    {"DRSkins", "Skins", &MakeRow<DRSkins>},
    {"DRABExp", "ABExp", &MakeRow<DRABExp>},
    {"DRCharacters", "Characters", &MakeRow<DRCharacters>},
    {"DRDinnerSkin", "DinnerSkin", &MakeRow<DRDinnerSkin>},
    {"DRNotification", "Notification", &MakeRow<DRNotification>},
    {"DRPumkinSkin", "PumkinSkin", &MakeRow<DRPumkinSkin>},
    {"DRCharacterDirSys", "CharacterDirSys", &MakeRow<DRCharacterDirSys>},
    {"DRItem", "Item", &MakeRow<DRItem>},
    {"DRItemCollection", "ItemCollection", &MakeRow<DRItemCollection>},
    {"DRSpecialTaskSkin", "SpecialTaskSkin", &MakeRow<DRSpecialTaskSkin>},
    {"DRSpecialTaskSpine", "SpecialTaskSpine", &MakeRow<DRSpecialTaskSpine>},
    {"DRSpecialClickTaskSkin", "SpecialClickTaskSkin", &MakeRow<DRSpecialClickTaskSkin>},
    {"DRCollectItemTask", "CollectItemTask", &MakeRow<DRCollectItemTask>},
    {"DRCollectItemTaskReward", "CollectItemTaskReward", &MakeRow<DRCollectItemTaskReward>},
    {"DRStoryTaskDB", "StoryTaskDB", &MakeRow<DRStoryTaskDB>},
    {"DRStoryLine", "StoryLine", &MakeRow<DRStoryLine>},
    {"DRWardrobe", "Wardrobe", &MakeRow<DRWardrobe>},
    {"DRCharmReward", "CharmReward", &MakeRow<DRCharmReward>},
    {"DRCharactersBubble", "CharactersBubble", &MakeRow<DRCharactersBubble>},
    {"DRShop", "Shop", &MakeRow<DRShop>},
    {"DRPassReward", "PassReward", &MakeRow<DRPassReward>},
    {"DRCollectReward", "CollectReward", &MakeRow<DRCollectReward>},
    {"DRStreakWinReward", "StreakWinReward", &MakeRow<DRStreakWinReward>},
    {"DRWardrobeBackground", "WardrobeBackground", &MakeRow<DRWardrobeBackground>},
    {"DRRacing", "Racing", &MakeRow<DRRacing>},
    {"DRStoryPartAssets", "", &MakeRow<DRStoryPartAssets>},
}};

// Holds the same tables in the same order as s_RowClasses, without DRStoryPartAssets, whose table
// name is empty there. The array size is written by hand: too many entries do not compile, but too
// few leave blank ones at the end, with empty names and paths. Change the 29 together with the
// entries; the 30 above works alike, and a blank entry there would have a null createRow.
const std::array<PreloadTable, 29> s_PreloadTables{{
    {"DRScene", "Scene", "tables/Scene.bytes", "tables/Scene.txt"},
    {"DRUIForm", "UIForm", "tables/UIForm.bytes", "tables/UIForm.txt"},
    {"DRSound", "Sound", "tables/Sound.bytes", "tables/Sound.txt"},
    {"DRTasks", "Tasks", "tables/Tasks.bytes", "tables/Tasks.txt"},
    {"DRSkins", "Skins", "tables/Skins.bytes", "tables/Skins.txt"},
    {"DRABExp", "ABExp", "tables/ABExp.bytes", "tables/ABExp.txt"},
    {"DRCharacters", "Characters", "tables/Characters.bytes", "tables/Characters.txt"},
    {"DRDinnerSkin", "DinnerSkin", "tables/DinnerSkin.bytes", "tables/DinnerSkin.txt"},
    {"DRNotification", "Notification", "tables/Notification.bytes", "tables/Notification.txt"},
    {"DRPumkinSkin", "PumkinSkin", "tables/PumkinSkin.bytes", "tables/PumkinSkin.txt"},
    {"DRCharacterDirSys", "CharacterDirSys", "tables/CharacterDirSys.bytes", "tables/CharacterDirSys.txt"},
    {"DRItem", "Item", "tables/Item.bytes", "tables/Item.txt"},
    {"DRItemCollection", "ItemCollection", "tables/ItemCollection.bytes", "tables/ItemCollection.txt"},
    {"DRSpecialTaskSkin", "SpecialTaskSkin", "tables/SpecialTaskSkin.bytes", "tables/SpecialTaskSkin.txt"},
    {"DRSpecialTaskSpine", "SpecialTaskSpine", "tables/SpecialTaskSpine.bytes",
     "tables/SpecialTaskSpine.txt"},
    {"DRSpecialClickTaskSkin", "SpecialClickTaskSkin", "tables/SpecialClickTaskSkin.bytes",
     "tables/SpecialClickTaskSkin.txt"},
    {"DRCollectItemTask", "CollectItemTask", "tables/CollectItemTask.bytes", "tables/CollectItemTask.txt"},
    {"DRCollectItemTaskReward", "CollectItemTaskReward", "tables/CollectItemTaskReward.bytes",
     "tables/CollectItemTaskReward.txt"},
    {"DRStoryTaskDB", "StoryTaskDB", "tables/StoryTaskDB.bytes", "tables/StoryTaskDB.txt"},
    {"DRStoryLine", "StoryLine", "tables/StoryLine.bytes", "tables/StoryLine.txt"},
    {"DRWardrobe", "Wardrobe", "tables/Wardrobe.bytes", "tables/Wardrobe.txt"},
    {"DRCharmReward", "CharmReward", "tables/CharmReward.bytes", "tables/CharmReward.txt"},
    {"DRCharactersBubble", "CharactersBubble", "tables/CharactersBubble.bytes",
     "tables/CharactersBubble.txt"},
    {"DRShop", "Shop", "tables/Shop.bytes", "tables/Shop.txt"},
    {"DRPassReward", "PassReward", "tables/PassReward.bytes", "tables/PassReward.txt"},
    {"DRCollectReward", "CollectReward", "tables/CollectReward.bytes", "tables/CollectReward.txt"},
    {"DRStreakWinReward", "StreakWinReward", "tables/StreakWinReward.bytes", "tables/StreakWinReward.txt"},
    {"DRWardrobeBackground", "WardrobeBackground", "tables/WardrobeBackground.bytes",
     "tables/WardrobeBackground.txt"},
    {"DRRacing", "Racing", "tables/Racing.bytes", "tables/Racing.txt"},
}};

}  // namespace

// Fills the registry shared by the whole program. The overload below takes any registry, which
// lets TableFile::ReadBytes work with a private one.
void RegisterGameTables() {
    RegisterGameTables(Framework::DataRowRegistry::Global());
}

// Each name must be spelled as in s_RowClasses, because TableFile::ReadBytes looks up the registry
// by GameRowClass::name. A class listed there but not added here would still be found by
// FindGameRowClass, yet reading its byte table would end with the "no row class" error.
void RegisterGameTables(Framework::DataRowRegistry& registry) {
    Add<DRScene>(registry, "DRScene");
    Add<DRUIForm>(registry, "DRUIForm");
    Add<DRSound>(registry, "DRSound");
    Add<DRTasks>(registry, "DRTasks");
    Add<DRSkins>(registry, "DRSkins");
    Add<DRABExp>(registry, "DRABExp");
    Add<DRCharacters>(registry, "DRCharacters");
    Add<DRDinnerSkin>(registry, "DRDinnerSkin");
    Add<DRNotification>(registry, "DRNotification");
    Add<DRPumkinSkin>(registry, "DRPumkinSkin");
    Add<DRCharacterDirSys>(registry, "DRCharacterDirSys");
    Add<DRItem>(registry, "DRItem");
    Add<DRItemCollection>(registry, "DRItemCollection");
    Add<DRSpecialTaskSkin>(registry, "DRSpecialTaskSkin");
    Add<DRSpecialTaskSpine>(registry, "DRSpecialTaskSpine");
    Add<DRSpecialClickTaskSkin>(registry, "DRSpecialClickTaskSkin");
    Add<DRCollectItemTask>(registry, "DRCollectItemTask");
    Add<DRCollectItemTaskReward>(registry, "DRCollectItemTaskReward");
    Add<DRStoryTaskDB>(registry, "DRStoryTaskDB");
    Add<DRStoryLine>(registry, "DRStoryLine");
    Add<DRWardrobe>(registry, "DRWardrobe");
    Add<DRCharmReward>(registry, "DRCharmReward");
    Add<DRCharactersBubble>(registry, "DRCharactersBubble");
    Add<DRShop>(registry, "DRShop");
    Add<DRPassReward>(registry, "DRPassReward");
    Add<DRCollectReward>(registry, "DRCollectReward");
    Add<DRStreakWinReward>(registry, "DRStreakWinReward");
    Add<DRWardrobeBackground>(registry, "DRWardrobeBackground");
    Add<DRRacing>(registry, "DRRacing");
    Add<DRStoryPartAssets>(registry, "DRStoryPartAssets");
}

// The span points at the static list, so it stays valid after the call and can be kept.
std::span<const GameRowClass> GameRowClasses() {
    return s_RowClasses;
}

// Compares the full class name, case included: "DRTasks" finds its entry, while "Tasks" or
// "drtasks" gives null. The scan is linear, which is cheap for 30 entries. The pointer refers to
// the static list and must not be deleted.
const GameRowClass* FindGameRowClass(std::string_view rowClassName) {
    for (const auto& c : s_RowClasses) {
        if (c.name == rowClassName) return &c;
    }
    return nullptr;
}

// Covers only classes with a table of their own, so it is one entry shorter than GameRowClasses.
std::span<const PreloadTable> PreloadTables() {
    return s_PreloadTables;
}

// Checks against the row classes, not the preload list, so "StoryPartAssets" gives
// "DRStoryPartAssets" although that class has no table to load.
std::string RowClassOfTable(std::string_view tableName) {
    size_t underscore = tableName.find('_');
    // The first test guards the addition: without an underscore the position is npos, and npos + 1
    // would wrap to 0. For "Tasks_Extra" the first underscore is at 5 and the search from 6 finds
    // no other, so the name passes; "Tasks_A_B" has a second one at 7 and is turned down.
    if (underscore != std::string_view::npos &&
        tableName.find('_', underscore + 1) != std::string_view::npos) {
        return {};
    }
    // With no underscore the length is npos, and substr then takes the whole name. For
    // "Tasks_Extra" it takes the first 5 characters, giving "DRTasks". An empty name, or one that
    // starts with its only underscore, leaves just "DR", which matches no class and ends as the
    // empty text.
    std::string rowClass = "DR" + std::string(tableName.substr(0, underscore));
    return FindGameRowClass(rowClass) ? rowClass : std::string();
}

}  // namespace DrelkGame
