// The story catalogue: which characters the directory lists, the character a chapter belongs to,
// the nearest directory chapter, met characters and the once-only unlock of their backgrounds.
#include "StoryFixture.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/directory/StoryDirectoryServices.h"
#include "support/TextFile.h"
#include "themes/TileThemeManager.h"

using DrelkGame::DRCharacterDirSys;
using DrelkGame::StoryCharacterCatalog;
using DrelkGame::TileThemeManager;
using DrelkGame::TileThemeType;

// The catalogue is called through static functions and reads the directory table and the player
// model, so each test first installs its own rows, line and history. StoryTables comes before
// Directory in the tests that need both.
class StoryCatalogTest : public StoryTest {
  protected:
    // Directory rows "Id|CharacterID|CharacterType|title|stage|sort", the line and the history.
    void Directory(const std::string& rows, std::vector<int32_t> line, std::vector<int32_t> history = {}) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // The former table goes first, so a test can call this several times and see only the
        // latest rows.
        tables->DestroyDataTable<DRCharacterDirSys>();
        // A fatal assertion in a helper leaves only the helper: after a failed parse the test goes
        // on with the former line and history.
        ASSERT_TRUE(
            static_cast<bool>(tables->CreateDataTable<DRCharacterDirSys>()->ParseData(rows, "dir.txt")));
        Model().StoryLineConfig = std::move(line);
        Model().StroyLineHistroy = std::move(history);
        // This has to come last, since the type list is built from the rows and the line set above
        // and does not follow later changes by itself.
        StoryCharacterCatalog::RebuildCharacterTypeList();
    }
    // Row(7, 2001, 1001, 2) gives "r|7|2001|1001|t|0|i|1|2|0": the id is the chapter, and sort is
    // the ninth field.
    static std::string Row(int id, int characterId, int type, int sort, const char* title = "t") {
        return "r|" + std::to_string(id) + "|" + std::to_string(characterId) + "|" + std::to_string(type) +
               "|" + title + "|0|i|1|" + std::to_string(sort) + "|0\n";
    }
    // Keeps the order of the rows, so comparing the result checks the sequence as well as the
    // members.
    static std::vector<int32_t> Ids(const std::vector<const DRCharacterDirSys*>& rows) {
        std::vector<int32_t> ids;
        for (const DRCharacterDirSys* r : rows) ids.push_back(r->Id());
        return ids;
    }
    void TearDown() override {
        // A service set by a test may capture that test's locals by reference, as the chapter
        // loader below does, so it must not outlive the test.
        DrelkGame::StoryDirectoryServices::Get().Clear();
        StoryTest::TearDown();
    }
};

TEST_F(StoryCatalogTest, ChaptersBelongToTheLatestDirectoryChapterAtOrBeforeThem) {
    StoryTables("line|1|5-7-9-11||0\n", TaskRows({5, 7, 9, 11}));
    // Chapter 11 is given before 7 but has the higher sort, so a list left in table order would
    // fail the next check.
    Directory(Row(11, 2002, 1004, 3) + Row(7, 2001, 1001, 2), {5, 7, 9, 11});
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeList(), (std::vector<int32_t>{1001, 1004}));  // by sort
    struct Case {
        int chapter, type, nearest;
    };
    // Only 7 and 11 have directory rows. Chapter 5 has none at or before it and gets the default
    // 1003, while its nearest entry lies ahead at 7. Chapter 9 belongs to 7's character, yet its
    // nearest entry is 11, although both are one place away. 42 is off the line and answers as 5
    // does.
    for (Case c : {Case{5, 1003, 7}, {7, 1001, 7}, {9, 1001, 11}, {11, 1004, 11}, {42, 1003, 7}}) {
        EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeOfChapter(c.chapter), c.type) << c.chapter;
        const DRCharacterDirSys* nearest = StoryCharacterCatalog::GetNearestDirEntry(c.chapter);
        ASSERT_NE(nearest, nullptr) << c.chapter;
        EXPECT_EQ(nearest->Id(), c.nearest) << c.chapter;
    }
    // An unknown chapter has the same index as the first one, so an index of 0 does not prove that
    // a chapter is on the line.
    EXPECT_EQ(StoryCharacterCatalog::GetChapterLineIndex(42), 0);
    EXPECT_EQ(StoryCharacterCatalog::GetChapterLineIndex(9), 2);
    // Line 1's first chapter is never a character chapter; a chapter without a task row neither.
    StoryTables("line|1|5-7-9-11||0\n", "c|5|-1.0|-1.0|1|1\n" + TaskRows({7, 9, 11}));
    Directory(Row(5, 2003, 1003, 1) + Row(7, 2001, 1001, 2), {5, 7, 9, 11});
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterChapter(5));
    EXPECT_TRUE(StoryCharacterCatalog::IsCharacterChapter(7));
    // 9 is on the line and has a task row but no directory row; 42 has none of these.
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterChapter(9));
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterChapter(42));
    // A directory row at line position 0 never names the character of its chapter.
    Directory(Row(5, 2005, 1006, 1) + Row(7, 2001, 1001, 2), {5, 7, 9, 11});
    // Type 1006 differs from the default, so 1003 shows that the row was passed over.
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeOfChapter(5), 1003);
    // A chapter twice in the line counts at its first place.
    Directory(Row(7, 2001, 1001, 2) + Row(11, 2002, 1004, 3), {5, 7, 9, 7, 11});
    // 7 stands at places 1 and 3. Were the later one to count, chapter 9 at place 2 would have no
    // directory chapter before it and fall back to 1003.
    EXPECT_EQ(StoryCharacterCatalog::GetChapterLineIndex(7), 1);
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeOfChapter(9), 1001);
}

TEST_F(StoryCatalogTest, FixedChaptersComeLastAndAMetCharacterIsOneWithAnEnteredChapter) {
    StoryTables("line|1|5-7-9-11||0\n", TaskRows({5, 7, 9, 11}));
    // 102 and 55 are both off the line, but only 102 is listed. It is given ahead of 11 so that
    // the flag's effect shows: true moves it to the end, false leaves the rows as given.
    Directory(
        Row(102, 2002, 1004, 3) + Row(11, 2002, 1004, 3) + Row(7, 2001, 1001, 2) + Row(55, 2001, 1001, 2),
        {5, 7, 9, 11}, {5, 102});
    EXPECT_EQ(Ids(StoryCharacterCatalog::GetAllCharacDirModel(1004, true)), (std::vector<int32_t>{11, 102}));
    EXPECT_EQ(Ids(StoryCharacterCatalog::GetAllCharacDirModel(1004, false)), (std::vector<int32_t>{102, 11}));
    EXPECT_EQ(Ids(StoryCharacterCatalog::GetAllCharacDirModel(1001, true)),
              (std::vector<int32_t>{7}));  // 55: off the line
    // 1004 is met through 102 alone, so an entered fixed chapter counts. Neither of 1001's
    // chapters, 7 and 55, is in the history.
    EXPECT_TRUE(StoryCharacterCatalog::IsCharacterUnlocked(1004));
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterUnlocked(1001));
    // Chapters joining the line show in the rows at once; a character only they bring waits
    // for the next rebuild of the type list.
    Directory(Row(7, 2001, 1001, 2) + Row(13, 2004, 1005, 4), {5, 7, 9, 11});
    Model().StoryLineConfig.push_back(13);
    EXPECT_EQ(Ids(StoryCharacterCatalog::GetAllCharacDirModel(1005, true)), (std::vector<int32_t>{13}));
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeList(), (std::vector<int32_t>{1001}));
    StoryCharacterCatalog::RebuildCharacterTypeList();
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeList(), (std::vector<int32_t>{1001, 1005}));
}

TEST_F(StoryCatalogTest, AnEmptyDirectoryAnswersWithTheDefaults) {
    StoryTables("line|1|5-7||0\n", TaskRows({5, 7}));
    // Both chapters are in the history, so what follows comes from the lack of rows and not from
    // an unplayed story.
    Directory("", {5, 7}, {5, 7});
    EXPECT_TRUE(StoryCharacterCatalog::GetCharacterTypeList().empty());
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeOfChapter(7), 1003);
    EXPECT_EQ(StoryCharacterCatalog::GetNearestDirEntry(7), nullptr);
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterChapter(7));
    EXPECT_EQ(StoryCharacterCatalog::GetAllCharacterModel(1003), nullptr);
    // The manager is a singleton: a new instance keeps backgrounds unlocked by an earlier test out
    // of the comparison.
    TileThemeManager::DestroyInstance();
    TileThemeManager::Instance().Init();
    // Comparing the whole list as JSON catches a change to any background, not just to one picked
    // here.
    const std::string before = TileThemeManager::BgsToJson(TileThemeManager::Instance().TileThemeBgDatas);
    StoryCharacterCatalog::UnlockCharacter(true);
    EXPECT_EQ(TileThemeManager::BgsToJson(TileThemeManager::Instance().TileThemeBgDatas), before);
    TileThemeManager::DestroyInstance();
}

TEST_F(StoryCatalogTest, AMetCharacterUnlocksItsBackgroundOnce) {
    StoryTables("line|1|1-2-3||0\n", TaskRows({0, 1, 2, 3}));
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    // These are the shipped tables, so the types, their order, the name and the background numbers
    // expected below change with the data files.
    ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<DrelkGame::DRCharacters>()->ParseData(
        TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Characters.txt"), "Characters.txt")));
    Directory(TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/CharacterDirSys.txt"), {1, 2, 3}, {1});
    EXPECT_EQ(StoryCharacterCatalog::GetCharacterTypeList(),
              (std::vector<int32_t>{1003, 1001, 1004, 1005, 1006}));
    ASSERT_NE(StoryCharacterCatalog::GetAllCharacterModel(1001), nullptr);
    EXPECT_EQ(StoryCharacterCatalog::GetAllCharacterModel(1001)->CharacDirSysName(), "Ethan");

    TileThemeManager::DestroyInstance();
    TileThemeManager& themes = TileThemeManager::Instance();
    themes.Init();
    int saves = 0;
    // Counts the update events, which shows how often an unlock really changed something.
    DrelkGame::EventManager::Instance().AddEventListener(
        DrelkGame::Constant::Event::UpdateTileThemeBg,
        DrelkGame::EventDelegate(this, "bg", [&](const DrelkGame::EventArgs&) { ++saves; }));
    EXPECT_TRUE(StoryCharacterCatalog::IsCharacterUnlocked(1003));
    EXPECT_FALSE(StoryCharacterCatalog::IsCharacterUnlocked(1001));
    StoryCharacterCatalog::UnlockCharacter(false);
    EXPECT_EQ(saves, 0);  // Mia's background is already the player's
    // Chapter 3 brings in 1001, the character not yet met above.
    Model().StroyLineHistroy = {1, 2, 3};
    // The first call unlocks and the second finds nothing new, hence one event for two calls. Both
    // return false, so the result does not tell whether a background was unlocked.
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(StoryCharacterCatalog::UnlockCharacter(call == 1));
    EXPECT_EQ(saves, 1);
    // Unlocking also selects the background, while 3 stays locked.
    EXPECT_EQ(themes.FindBg(2)->tileThemeType, TileThemeType::Seletct);
    EXPECT_EQ(themes.SelectBgId, 2);
    EXPECT_EQ(themes.FindBg(3)->tileThemeType, TileThemeType::Lock);
    TileThemeManager::DestroyInstance();
}

TEST_F(StoryCatalogTest, TheReplayedChaptersConfigurationComesFromTheMakeover) {
    std::vector<int32_t> asked;
    // Records each id it is asked for, so the test can tell a null result without a call from one
    // the loader gave.
    DrelkGame::StoryDirectoryServices::Get().loadChapterConfig = [&](int32_t id) {
        asked.push_back(id);
        return std::make_shared<DrelkGame::DressUpChapterConfigModel>();
    };
    // With -1 there is no replay, and the loader is not even asked. 0 is passed on unchanged, so a
    // check for "below 1" in the catalogue would break the second half.
    StoryCharacterCatalog::ReplayChapterId = -1;
    EXPECT_EQ(StoryCharacterCatalog::LoadChapterDressUpConfig(), nullptr);
    EXPECT_TRUE(asked.empty());
    StoryCharacterCatalog::ReplayChapterId = 0;  // the loader reads below 1 as the player's chapter
    EXPECT_NE(StoryCharacterCatalog::LoadChapterDressUpConfig(), nullptr);
    EXPECT_EQ(asked, (std::vector<int32_t>{0}));
    // The id is static and this fixture's own teardown does not reset it, so a later test would
    // otherwise start in a replay.
    StoryCharacterCatalog::ReplayChapterId = -1;
}
