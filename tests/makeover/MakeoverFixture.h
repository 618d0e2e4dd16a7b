/*
 * Builds a temporary data folder and a fresh set of tables around each test that derives from
 * MakeoverTest. A test registers row text by table name before the base SetUp runs; at a start
 * AfterStart parses the registered texts into the framework's data tables and leaves unnamed
 * tables alone. The makeover singletons are dropped before the start, after it and again in the
 * teardown, so their state does not pass from one test to the next. The application's data path is
 * swapped for the temporary folder and put back at the end.
 */
#pragma once
// A player's world (PlayerTest) over a data folder of the test's own: the tables a test names are
// loaded from text at every start, files are written under the folder, and the makeover's
// singletons start afresh with each run.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/io/Application.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharactersBubble.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryLineManager.h"
#include "support/PlayerTestFixture.h"

class MakeoverTest : public PlayerTest {
  protected:
    // The data path must point at the new folder before PlayerTest::SetUp runs, or the start would
    // work with the previous one. The old path is kept for TearDown.
    void SetUp() override {
        dataDir = TestSupport::FreshTestFolder("drelk-makeover-data");
        std::filesystem::create_directories(dataDir);
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(dataDir.string());
        ResetSingletons();
        PlayerTest::SetUp();
    }
    // The singletons go first, while the world they worked in still stands; the folder goes last,
    // once the data path no longer points into it.
    void TearDown() override {
        ResetSingletons();
        PlayerTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
        std::filesystem::remove_all(dataDir);
    }
    void AfterStart() override {
        ResetSingletons();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        Load<DrelkGame::DRTasks>(tables, "Tasks");
        Load<DrelkGame::DRSkins>(tables, "Skins");
        Load<DrelkGame::DRStoryTaskDB>(tables, "StoryTaskDB");
        Load<DrelkGame::DRStoryLine>(tables, "StoryLine");
        Load<DrelkGame::DRCharacters>(tables, "Characters");
        Load<DrelkGame::DRCharacterDirSys>(tables, "CharacterDirSys");
        Load<DrelkGame::DRWardrobe>(tables, "Wardrobe");
        Load<DrelkGame::DRWardrobeBackground>(tables, "WardrobeBackground");
        Load<DrelkGame::DRCharactersBubble>(tables, "CharactersBubble");
        Load<DrelkGame::DRCharmReward>(tables, "CharmReward");
    }
    // The rows of a table (its text form without the header), loaded at every start from now on.
    void Rows(const std::string& table, const std::string& rows) { m_Tables[table] = rows; }
    // The shipped rows of a table.
    void Shipped(const std::string& table) {
        m_Tables[table] = TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/" + table + ".txt");
    }
    // Parent folders are made on demand, so relPath may be nested, and binary mode keeps newlines
    // exactly as given.
    void Write(const std::string& relPath, const std::string& content) const {
        auto p = dataDir / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // Loads the tables again (a test that changed them mid-run).
    void Reload() { AfterStart(); }

    // Clears static settings as well as instances: the VIP check and the replay chapter are set
    // separately, so destroying the managers is not relied on to reset them.
    static void ResetSingletons() {
        DrelkGame::DressUpManager::DestroyInstance();
        DrelkGame::WardrobeManager::DestroyInstance();
        DrelkGame::WardrobeNewPlayerManager::DestroyInstance();
        DrelkGame::StoryLineManager::DestroyInstance();
        DrelkGame::DressUpDataLoader::ResetState();
        DrelkGame::DressUpManager::SetGoldVipCheck(nullptr);
        DrelkGame::StoryCharacterCatalog::ReplayChapterId = -1;
    }

    std::filesystem::path dataDir;

  private:
    template <class Row>
    void Load(Framework::DataTableComponent* tables, const std::string& name) {
        // A table without registered rows stays as the start made it. A registered one is
        // destroyed before it is created again, so Reload replaces the rows.
        auto it = m_Tables.find(name);
        if (it == m_Tables.end()) return;
        tables->DestroyDataTable<Row>();
        auto* table = tables->CreateDataTable<Row>();
        // A fatal assertion leaves this function but not AfterStart, so the remaining tables are
        // still loaded; the name in the message tells which one failed.
        ASSERT_NE(table, nullptr) << name;
        ASSERT_TRUE(static_cast<bool>(table->ParseData(it->second, name + ".txt"))) << name;
    }
    std::map<std::string, std::string> m_Tables;
    std::string m_OldData;
};
