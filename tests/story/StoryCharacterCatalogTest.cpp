// The story catalogue's part in the tile themes: the character a background names, whether the
// player met it, and the once-only unlock of its background.
#include "StoryFixture.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/StoryCharacterCatalog.h"
#include "support/TextFile.h"
#include "themes/TileThemeManager.h"

using DrelkGame::StoryCharacterCatalog;
using DrelkGame::TileThemeManager;
using DrelkGame::TileThemeType;

TEST_F(StoryTest, AMetCharacterUnlocksItsBackgroundOnce) {
    StoryTables("line|1|1-2-3||0\n", TaskRows({0, 1, 2, 3}));
    DrelkGame::StoryLineManager::Instance();  // makes the player's line
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto read = [](const char* table) {
        return TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/" + table + ".txt");
    };
    ASSERT_TRUE(static_cast<bool>(
        tables->CreateDataTable<DrelkGame::DRCharacters>()->ParseData(read("Characters"), "Characters.txt")));
    ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<DrelkGame::DRCharacterDirSys>()->ParseData(
        read("CharacterDirSys"), "CharacterDirSys.txt")));
    StoryCharacterCatalog::RebuildCharacterTypeList();
    EXPECT_EQ(StoryCharacterCatalog::CharacterTypeList(), (std::vector<int32_t>{1003, 1001}));
    ASSERT_NE(StoryCharacterCatalog::GetAllCharacterModel(1001), nullptr);
    EXPECT_EQ(StoryCharacterCatalog::GetAllCharacterModel(1001)->CharacDirSysName(), "Ethan");
    EXPECT_EQ(StoryCharacterCatalog::GetAllCharacterModel(42), nullptr);

    TileThemeManager::DestroyInstance();
    TileThemeManager& themes = TileThemeManager::Instance();
    themes.Init();
    int saves = 0;
    DrelkGame::EventManager::Instance().AddEventListener(
        DrelkGame::Constant::Event::UpdateTileThemeBg,
        DrelkGame::EventDelegate(this, "bg", [&](const DrelkGame::EventArgs&) { ++saves; }));
    Model().StroyLineHistroy = {1};
    ASSERT_EQ(Model().StoryLineConfig, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(StoryCharacterCatalog::IsCharacterUnlocked(1003));
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterUnlocked(1001));
    StoryCharacterCatalog::UnlockCharacter(false);
    EXPECT_EQ(saves, 0);  // Mia's background is already the player's
    Model().StroyLineHistroy = {1, 2};
    for (int call = 0; call < 2; ++call) StoryCharacterCatalog::UnlockCharacter(call == 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(themes.FindBg(2)->tileThemeType, TileThemeType::Seletct);
    EXPECT_EQ(themes.SelectBgId, 2);
    EXPECT_EQ(themes.FindBg(3)->tileThemeType, TileThemeType::Lock);
    TileThemeManager::DestroyInstance();
}
