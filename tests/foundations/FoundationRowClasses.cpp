// The foundations read three of the game's row classes. Their definitions live with the player's
// tables, which this test program does not link, so their sources are compiled in here.
#include "player/tables/DRCharacters.cpp"
#include "player/tables/DRSound.cpp"
#include "player/tables/DRStoryTaskDB.cpp"

#include "framework/datatable/DataRowRegistry.h"

void RegisterFoundationRowClasses(Framework::DataRowRegistry& registry) {
    if (!registry.Has("DRCharacters")) registry.Register<DrelkGame::DRCharacters>("DRCharacters");
    if (!registry.Has("DRSound")) registry.Register<DrelkGame::DRSound>("DRSound");
    if (!registry.Has("DRStoryTaskDB")) registry.Register<DrelkGame::DRStoryTaskDB>("DRStoryTaskDB");
}
