#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "boot/launch/SaveProblemNotice.h"
#include "engine/FaultyVfs.h"
#include "engine/core/GameObject.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/ShellUiFixture.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/ui/UICommonDialog.h"

using namespace shelltest;
using namespace DrelkGame;
namespace fs = std::filesystem;
using Engine::StoredValue;

namespace {

// The save as a player meets its failures: what they are told, what the next save writes, what a
// start after a kill (the file read by another connection, nothing closed) finds.
class SaveProblemNoticeTest : public ShellUiTest {
  protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        dir = fs::temp_directory_path() / ("drelk-save-notice-" + std::to_string(getpid()));
        fs::remove_all(dir);
        FaultyVfs::Install();
        Engine::KeyValueDatabase::SetVfs(FaultyVfs::kName);
        settings = Engine::GameObject::Create("Settings")->AddComponent<Framework::SettingComponent>();
    }
    void TearDown() override {
        SaveProblemNotice::StopWatching();
        FaultyVfs::Now() = {};
        Engine::Preferences::Close();
        Engine::KeyValueDatabase::SetVfs("");
        fs::remove_all(dir);
        ShellUiTest::TearDown();
    }
    Framework::SettingComponent& Settings() { return *settings; }
    void OpenSave() {
        Engine::Preferences::Open(dir.string());
        Settings().Open();
    }
    // What a start after a kill reads from the file.
    std::map<std::string, StoredValue> OnDisk(const std::string& table) {
        Engine::KeyValueDatabase::SetVfs("");
        Engine::KeyValueDatabase db;
        EXPECT_TRUE(db.Open((dir / "save.db").string()));
        auto rows = db.LoadAll(table);
        Engine::KeyValueDatabase::SetVfs(FaultyVfs::kName);
        return rows;
    }
    // The texts of the common dialogs open now.
    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (Framework::UIForm* form : ui->GetAllLoadedUIForms())
            if (auto* d = dynamic_cast<UICommonDialog*>(form->Logic()))
                texts.push_back(d->ContextText()->text());
        return texts;
    }
    fs::path dir;
    Framework::SettingComponent* settings = nullptr;
};

TEST_F(SaveProblemNoticeTest, ADiskThatFillsUpWhilePlayingIsToldOnceAndTheNextSaveWritesEverything) {
    OpenSave();
    SaveProblemNotice::WatchSaves([this] { return ui; });
    Engine::Preferences::SetInt("next_level", 4);
    Settings().SetString("UserProxy", "{\"CoinCount\":10}");
    ASSERT_TRUE(ProgressSave::Now());
    EXPECT_EQ(SaveProblemNotice::ShowIfNeeded(ui), 0);

    // A win on a full disk: nothing of it is written, the player is told once, play goes on.
    FaultyVfs::Now().diskFull = true;
    Engine::Preferences::SetInt("next_level", 5);
    Settings().SetString("UserProxy", "{\"CoinCount\":210}");
    EXPECT_FALSE(ProgressSave::Now());
    EXPECT_FALSE(ProgressSave::Now());
    Frames(2);
    EXPECT_EQ(Notices(), std::vector<std::string>{SaveProblemNotice::UnwritableText});
    EXPECT_EQ(OnDisk("preferences").at("next_level"), StoredValue(int64_t(4)));
    EXPECT_EQ(OnDisk("settings").at("UserProxy"), StoredValue(std::string("{\"CoinCount\":10}")));
    EXPECT_EQ(Engine::Preferences::GetInt("next_level"), 5);  // the session keeps it in memory

    // Space again: the next save point writes the win and its coins together.
    FaultyVfs::Now() = {};
    Engine::Preferences::SetInt("num_tile_boosters_0", 2);
    ASSERT_TRUE(ProgressSave::Now());
    EXPECT_EQ(OnDisk("preferences").at("next_level"), StoredValue(int64_t(5)));
    EXPECT_EQ(OnDisk("preferences").at("num_tile_boosters_0"), StoredValue(int64_t(2)));
    EXPECT_EQ(OnDisk("settings").at("UserProxy"), StoredValue(std::string("{\"CoinCount\":210}")));
    Frames(2);
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(SaveProblemNoticeTest, ABatchIsOneWriteOverBothTablesOrNone) {
    OpenSave();
    {
        ProgressSave::Batch grant;
        Settings().SetString("UserProxy", "{\"CoinCount\":300}");
        EXPECT_TRUE(ProgressSave::Now());  // waits for the batch
        Engine::Preferences::SetInt("next_level", 2);
        EXPECT_TRUE(ProgressSave::Now());
        EXPECT_TRUE(OnDisk("settings").empty());
    }
    EXPECT_EQ(OnDisk("settings").at("UserProxy"), StoredValue(std::string("{\"CoinCount\":300}")));
    EXPECT_EQ(OnDisk("preferences").at("next_level"), StoredValue(int64_t(2)));

    // Failing in the middle: neither table moves.
    FaultyVfs::Now().diskFull = true;
    {
        ProgressSave::Batch grant;
        Settings().SetString("UserProxy", "{\"CoinCount\":500}");
        Engine::Preferences::SetInt("next_level", 3);
    }
    EXPECT_FALSE(ProgressSave::Now());
    EXPECT_EQ(OnDisk("settings").at("UserProxy"), StoredValue(std::string("{\"CoinCount\":300}")));
    EXPECT_EQ(OnDisk("preferences").at("next_level"), StoredValue(int64_t(2)));
}

TEST_F(SaveProblemNoticeTest, AStartOnASaveThatOpensOnlyForReadingSaysSoOnce) {
    OpenSave();
    Engine::Preferences::SetInt("next_level", 7);
    ASSERT_TRUE(ProgressSave::Now());
    Engine::Preferences::Close();

    FaultyVfs::Now().readOnlyFolder = true;
    OpenSave();
    EXPECT_EQ(Engine::Preferences::GetInt("next_level"), 7);  // what is stored is read
    SaveProblemNotice::WatchSaves([this] { return ui; });
    EXPECT_GT(SaveProblemNotice::ShowIfNeeded(ui), 0);
    Engine::Preferences::SetInt("next_level", 8);
    EXPECT_FALSE(ProgressSave::Now());
    Frames(2);
    EXPECT_EQ(Notices(), std::vector<std::string>{SaveProblemNotice::UnwritableText});
}

TEST_F(SaveProblemNoticeTest, ADamagedSaveSetAsideIsToldWithTheCopyKept) {
    fs::create_directories(dir);
    {
        std::ofstream junk(dir / "save.db", std::ios::binary);
        junk << std::string(4096, 'x');
    }
    OpenSave();
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir))
        kept = kept || entry.path().filename().string().find("save.db.corrupt-") == 0;
    EXPECT_TRUE(kept);
    ASSERT_GT(SaveProblemNotice::ShowIfNeeded(ui), 0);
    Frames(1);
    EXPECT_EQ(Notices(), std::vector<std::string>{SaveProblemNotice::DamagedLostText});
}

// An empty save file: truncated after progress was saved in it (told, the empty file kept aside),
// or left by a first start killed before its first write (opens quietly, as a new game).
TEST_F(SaveProblemNoticeTest, AnEmptySaveIsToldAsDamagedOnlyWhenProgressWasSavedInIt) {
    for (bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore ? "truncated after a save" : "a first start killed before its first write");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (savedBefore) {
            Engine::Preferences::Open(dir.string());
            Engine::Preferences::SetInt("next_level", 9);
            ASSERT_TRUE(Engine::Preferences::Save());
            Engine::Preferences::Close();
            ASSERT_TRUE(fs::exists(dir / "save.db.used"));
            fs::resize_file(dir / "save.db", 0);
        } else {
            std::ofstream(dir / "save.db", std::ios::binary).close();
        }
        Engine::Preferences::Open(dir.string());
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(dir))
            kept = kept || entry.path().filename().string().find("save.db.corrupt-") == 0;
        EXPECT_EQ(kept, savedBefore);
        EXPECT_EQ(Engine::Preferences::GetInt("next_level", 1), 1);
        EXPECT_EQ(SaveProblemNotice::CurrentMessage(),
                  savedBefore ? SaveProblemNotice::DamagedLostText : std::string());
        // Once this start writes, the fresh file is a save that has held progress.
        Engine::Preferences::SetInt("next_level", 2);
        ASSERT_TRUE(Engine::Preferences::Save());
        EXPECT_TRUE(fs::exists(dir / "save.db.used"));
        Engine::Preferences::Close();
    }
}

// In an intact save, a player record with a damaged byte is kept aside, started anew and told
// once (not a silent new game).
TEST_F(SaveProblemNoticeTest, ADamagedPlayerRecordInAnIntactSaveIsTold) {
    OpenSave();
    EXPECT_EQ(SaveProblemNotice::ShowIfNeeded(ui), 0) << "the save itself is sound";
    Settings().SetString("UserProxy", R"({"CoinCount":4\u0030, "ChapterID": 2)");
    BaseProxy::ForgetUnreadable();
    DrelkGame::UserProxy user("UserProxy");
    EXPECT_NE(user.Model().ChapterID, 2) << "a new record in its place";
    EXPECT_TRUE(Settings().HasSetting("UserProxy.unreadable")) << "the damaged text is kept";
    ASSERT_GT(SaveProblemNotice::ShowDamagedRecords(ui), 0);
    Frames(1);
    EXPECT_EQ(Notices(), std::vector<std::string>{SaveProblemNotice::DamagedRecordText});
    EXPECT_EQ(SaveProblemNotice::ShowDamagedRecords(ui), 0) << "told once";
}

}  // namespace
