// Chapter task progression: groups, prices, paying, chapter ends, the wardrobe history, and the
// task data loader's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/RoleSkinManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/WardrobeProxy.h"

using namespace DrelkGame;

namespace {

// Task(11, 61) gives a row that begins "|11|0|0|3|61|task 11|"; apart from the id, skin list, cost
// and task type the columns are fixed. The skin list is comma-separated ids, such as "501,502,503"
// in the wardrobe history test.
std::string Task(int id, int cost, int taskType = 0, const std::string& skins = "0") {
    return "|" + std::to_string(id) + "|" + skins + "|0|3|" + std::to_string(cost) + "|task " +
           std::to_string(id) + "|-1|s|0,0,0|l|" + std::to_string(taskType) +
           "|-1.0|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-1|fb|false|0,0,0|0|0|0|0,0,0|-1.0\n";
}

// Pastes groups in as JSON text, so it must already be an array, such as "[" + Group({31}) + "]"
// or "[]".
std::string Chapter(const std::string& groups, int character, bool finishScene) {
    return R"({"sectionId": 1, "sections": )" + groups + R"(, "characterID": )" + std::to_string(character) +
           R"(, "hasChapterFinishScene": )" + (finishScene ? "true" : "false") + "}";
}

// Group({11, 12}) gives {"num": 1, "list": [{"taskId": 11},{"taskId": 12}]}. No ids give an empty
// list, which one test uses as a group without tasks.
std::string Group(std::vector<int> ids) {
    std::string s = R"({"num": 1, "list": [)";
    for (size_t i = 0; i < ids.size(); ++i)
        s += (i ? "," : "") + std::string(R"({"taskId": )") + std::to_string(ids[i]) + "}";
    return s + "]}";
}

class DressUpManagerTest : public MakeoverTest {
  protected:
    void SetUp() override {
        Rows("StoryLine", "|1|1-2-3||0\n");
        Rows("StoryTaskDB", "|1|TaskData/C1.json|-1.0|1|1\n|2|TaskData/C2.json|-1.0|1|2\n|3|-1.0|-1.0|1|3\n");
        std::string tasks;
        // Each task costs 50 plus its id. The seven tasks of chapter 1 come to 250 + 216 = 466 and
        // task 31 to 81, so the 1000 coins set below pay for both chapters.
        for (int id : {11, 12, 13, 14, 21, 22, 23, 31}) tasks += Task(id, 50 + id);
        tasks += Task(40, 0);
        Rows("Tasks", tasks);
        Rows("Characters",
             "|1|6001|0|h|hl|Characters/"
             "A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|"
             "0,0,0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
        // Chapter 1 has groups of four and three tasks and a finish scene; chapter 2 has a single
        // task and no finish scene. Both files exist before a test's Init asks for them.
        Write("tables/TaskData/C1.json",
              Chapter("[" + Group({11, 12, 13, 14}) + "," + Group({21, 22, 23}) + "]", 1, true));
        Write("tables/TaskData/C2.json", Chapter("[" + Group({31}) + "]", 1, false));
        Model().CoinCount = 1000;
        EventManager::Instance().AddEventListener(
            Constant::Event::CurrentTaskGroupFinishNotify,
            EventDelegate(this, "groups", [this](const EventArgs&) { ++groupEvents; }));
        StoryLineManager::Instance();  // the line, and chapter 1 for the new player
    }
    DressUpManager& Manager() { return DressUpManager::Instance(); }
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& e : Manager().CurrentTaskList) ids.push_back(e->task->Id());
        return ids;
    }
    int groupEvents = 0;
};

TEST_F(DressUpManagerTest, AChapterRunsGroupByGroupToItsEnd) {
    Manager().Init();
    ASSERT_EQ(Model().ChapterID, 1);
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12, 13, 14}));
    // The order is counted over the whole chapter: the 4 tasks of the first group plus 3.
    EXPECT_EQ(Manager().GetTaskOrderById(23), 7) << "the third task of the second group";
    EXPECT_EQ(Manager().GetTaskOrderById(31), 0) << "a task of another chapter";

    // A group whose tasks are all done already gives an empty list; each check advances once.
    Model().FinishTaskIDs = {21, 22, 23};
    // RemoveTask pays for the front entry and takes it off the list, which is what ends the loop.
    // When a payment is refused, the assertion ends the test instead of letting it loop forever.
    while (!Manager().CurrentTaskList.empty())
        ASSERT_TRUE(Manager().RemoveTask(Manager().CurrentTaskList.front()));
    // The group index goes from 0 to 1. The new group's three tasks are already marked finished,
    // so the list is empty again, but the check does not go on to the chapter's end by itself.
    Manager().CheckNeedSwitchTaskList(false, false);
    EXPECT_EQ(groupEvents, 1);
    EXPECT_EQ(Model().TaskListGroupID, 1);
    EXPECT_TRUE(Listed().empty());

    // The end of a chapter with a finish scene: the character is stored, nothing else moves.
    Manager().CheckNeedSwitchTaskList(false, true);
    EXPECT_EQ(groupEvents, 1) << "no group after the last";
    EXPECT_TRUE(User().GetCharacterModelInChapter(1)) << "the character is stored for the chapter";
    EXPECT_EQ(Model().ChapterID, 1);

    // The next chapter has no finish scene: its end moves the story line on (no story started).
    StoryLineManager::Instance().SwitchToNextChapter();
    Manager().SwitchChapterOrTaskGroup(true, false);
    ASSERT_EQ(Listed(), (std::vector<int>{31}));
    ASSERT_TRUE(Manager().RemoveTask(Manager().CurrentTaskList.front()));
    Manager().CheckNeedSwitchTaskList(true, false);
    EXPECT_TRUE(User().GetCharacterModelInChapter(2));
    EXPECT_EQ(Model().ChapterID, 3);
}

TEST_F(DressUpManagerTest, AChapterEndWithAFinishSceneStartsItOnlyWhenItMay) {
    // Character 2 ends its chapters from its own finish animation.
    Rows("Characters",
         "|1|6001|0|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|"
         "0,0,0|0,0,0|-1.0\n"
         "|2|6001|0|h|hl|Characters/B|up|empty|bg|0|0|1|1|i|B|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|"
         "0,0,0|0,0,0|-1.0\n");
    Reload();
    Manager().Init();
    // With all seven tasks done and the last group current, the list comes out empty and every
    // check that follows meets the chapter's end.
    Model().FinishTaskIDs = {11, 12, 13, 14, 21, 22, 23};
    User().SetTaskListGroupID(1);
    Manager().SwitchChapterOrTaskGroup(false, false);
    ASSERT_TRUE(Listed().empty());
    // The transition canvas is not found in the test data, so an attempt to show it leaves a log
    // line. The lines add up over the test, hence the expected 0, 0 and then 1.
    auto blackTransitions = [this] {
        return CountLogs("no overlay from 'Prefabs/UI/BlackTransitionCanvas'");
    };

    Model().IsReachAllStroyEnd = true;
    Manager().CheckNeedSwitchTaskList(true, true);
    EXPECT_FALSE(User().GetCharacterModelInChapter(1)) << "after the last story nothing is stored";
    EXPECT_EQ(blackTransitions(), 0);

    Model().IsReachAllStroyEnd = false;
    User().SwitchCharacter(2);
    Manager().CheckNeedSwitchTaskList(true, true);
    ASSERT_TRUE(User().GetCharacterModelInChapter(1));
    EXPECT_EQ(User().GetCharacterModelInChapter(1)->characID, 2);
    EXPECT_EQ(blackTransitions(), 0) << "its own animation ends the chapter";

    User().SwitchCharacter(1);
    Manager().CheckNeedSwitchTaskList(true, true);
    EXPECT_EQ(User().GetCharacterModelInChapter(1)->characID, 1) << "stored again at every end";
    EXPECT_EQ(blackTransitions(), 1) << "the finish scene follows";
    EXPECT_EQ(Model().ChapterID, 1) << "the story line waits for the chapter's reward";
}

TEST_F(DressUpManagerTest, TheCharacterIsSpawnedFromItsRowAndPlacedAsItSays) {
    // Character 1 has no template id of its own (the default one, 6001); 5 is not moved.
    auto row = [](int id, int prefab, const char* path, int sceneType) {
        return "|" + std::to_string(id) + "|" + std::to_string(prefab) + "|0|h|hl|" + path +
               "|up|empty|bg|1|" + std::to_string(sceneType) +
               "|1|0|i|A|2,2,2|0,-3,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n";
    };
    // Character 1 has template id 0 and a path, Characters/A, for which no prefab is written
    // below, so its spawn can only succeed through row 1000 with template 6001. All three rows ask
    // for scale 2 and a y of -3; only row 5 has scene type 1.
    Rows("Characters", row(1, 0, "Characters/A", 0) + row(5, 6005, "Characters/B", 1) +
                           row(1000, 6001, "Characters/Default", 0));
    Reload();
    // The registry can already hold the type from an earlier test in the same process, so it is
    // registered only when it is not there yet.
    if (!Engine::ComponentRegistry::Has("RoleSkinManager"))
        Engine::ComponentRegistry::Register<RoleSkinManager>("RoleSkinManager");
    for (const char* name : {"Default", "B"})
        Write(std::string("Characters/") + name + ".json",
              std::string(R"({"root": {"name": ")") + name +
                  R"(", "components": [{"type": "RoleSkinManager", "AssetId": 1}]}})");
    auto* pool = Engine::GameObject::Create("Pool")->AddComponent<PrefabPoolManager>();
    pool->Init();
    Manager().Init();
    // Makes 5 current, so the two spawns can be told apart: the one by id must leave it, and the
    // one without an id must switch to 1, the character of chapter 1.
    User().SwitchCharacter(5);

    MixAndMatchSkinBaseManager* five = DressUpDataLoader::SpawnCharacter(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->gameObject()->name(), "B(Clone)");
    EXPECT_EQ(five->transform()->localScale().x, 1) << "a row of scene type 1 is left as spawned";
    EXPECT_EQ(Model().CurrentCharacter->characID, 5) << "a spawn by id keeps the current character";

    MixAndMatchSkinBaseManager* mia = DressUpDataLoader::SpawnCharacter();
    ASSERT_TRUE(mia);
    EXPECT_EQ(mia->gameObject()->name(), "Default(Clone)") << "template id 0 spawns 6001";
    EXPECT_EQ(mia->transform()->localScale().x, 2);
    EXPECT_EQ(mia->transform()->localPosition().y, -3);
    EXPECT_EQ(Model().CurrentCharacter->characID, 1) << "the chapter's character becomes the current one";
    EXPECT_EQ(DressUpDataLoader::CurrentSkinManager(), mia);
}

TEST_F(DressUpManagerTest, ChaptersAddedAfterTheEndStartTheCurrentOneAgain) {
    // Shorter than the file from SetUp: with task 11 done, task 12 is still open, as if it had
    // been added after the player reached the end.
    Write("tables/TaskData/C1.json",
          R"({"sections": [{"list": [{"taskId": 11}, {"taskId": 12}]}], "characterID": 1,
              "resetSkinsData": true})");
    // Only a player at the end whose current chapter has open tasks starts again. Chapter 3 has no
    // task file, and a player who is not at the end keeps the record as it is.
    const struct {
        bool reachedEnd;
        int chapter;
        bool startsAgain;
    } cases[] = {{true, 1, true}, {true, 3, false}, {false, 1, false}};
    for (const auto& c : cases) {
        StoryLineManager::Instance().SwitchChapter(c.chapter);
        Model().IsReachAllStroyEnd = c.reachedEnd;
        Model().FinishTaskIDs = {11};
        Model().TaskListGroupID = 0;
        User().GetCharacter(1)->hairSkinPath = "hair/long";
        DressUpManager::DestroyInstance();
        DressUpManager::Instance().Init();
        EXPECT_EQ(Model().IsReachAllStroyEnd, c.reachedEnd && !c.startsAgain) << c.chapter;
        EXPECT_EQ(Model().FinishTaskIDs.empty(), c.startsAgain) << c.chapter;
        EXPECT_EQ(User().GetCharacter(1)->hairSkinPath.empty(), c.startsAgain)
            << c.chapter << ": the chapter asks for its character's skins to be cleared";
    }
}

TEST_F(DressUpManagerTest, ALoginRebuildsTheTaskListFromTheNewRecord) {
    Manager().Init();
    ASSERT_EQ(Listed().size(), 4u);
    // The server's record says two tasks are done; the list follows only once logged in.
    Model().FinishTaskIDs = {11, 12};
    // loginUserID has not been set yet, so this notification counts as logged out.
    EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
    EXPECT_EQ(Listed().size(), 4u) << "logged out: nothing happens";
    Model().loginUserID = "player-1";
    Model().status = UserModel::Status::Story;
    EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(CountLogs("no overlay from 'Prefabs/UI/BlackTransitionCanvas'"), 1)
        << "in a story the game goes back into the story";
    Model().status = UserModel::Status::DressUp;
    EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
    EXPECT_EQ(Listed(), (std::vector<int>{13, 14}));
}

TEST_F(DressUpManagerTest, APriceIsFixedWhenFirstShown) {
    bool vip = true;
    DressUpManager::SetGoldVipCheck([&] { return vip; });
    EXPECT_EQ(Manager().GetRealUnlockCost(900, 50), 150) << "a gold VIP adds 100";
    // Task 900 was first priced at 50 + 100 = 150 and keeps that, while 901 is first shown now and
    // gets the plain 50.
    vip = false;
    EXPECT_EQ(Manager().GetRealUnlockCost(900, 50), 150) << "kept after the VIP ends";
    EXPECT_EQ(Manager().GetRealUnlockCost(901, 50), 50);
    vip = true;
    EXPECT_EQ(Manager().GetRealUnlockCost(902, 0), 0) << "a free task stays free";
    Restart();
    EXPECT_EQ(DressUpManager::Instance().GetRealUnlockCost(900, 50), 150) << "the price survives a restart";
}

TEST_F(DressUpManagerTest, PayingTakesTheCoinsAndRecordsTheTaskTogether) {
    Manager().Init();
    DressUpTaskRef first = Manager().CurrentTaskList.front();
    // Asking for the price also fixes it in the player's record, which is why the saved
    // ShownTaskCost is checked later for having dropped task 11.
    const int price = Manager().GetRealUnlockCost(11, first->task->UnlockCost());
    Model().CoinCount = price - 1;
    EXPECT_FALSE(Manager().RemoveTask(first)) << "one coin short";
    EXPECT_EQ(Model().CoinCount, price - 1);
    EXPECT_TRUE(Model().FinishTaskIDs.empty());
    EXPECT_EQ(Listed().size(), 4u);

    // A kill right after the coins change must find the task recorded too.
    nlohmann::json onDisk;
    // The listener reads the saved record while the coin change is being announced, so both the
    // coins and task 11 must be on disk by then. A wardrobe purchase differs: there the coin
    // notification comes before anything of the purchase is saved.
    EventManager::Instance().AddEventListener(
        Constant::Event::UserDataCoinChangeNotify,
        EventDelegate(this, "disk", [&](const EventArgs&) { onDisk = SavedUserRecord(); }));
    Model().CoinCount = price;
    ASSERT_TRUE(Manager().RemoveTask(first));
    EXPECT_EQ(onDisk["CoinCount"], 0);
    EXPECT_EQ(onDisk["FinishTaskIDs"], nlohmann::json::array({11}));
    EXPECT_FALSE(onDisk["ShownTaskCost"].contains("11")) << "the finished task forgets its price";
    EXPECT_FALSE(Manager().RemoveTask(first)) << "a second tap pays nothing";

    // Entries of an older list are not the current ones.
    DressUpTaskRef stale = Manager().CurrentTaskList.front();
    // The rebuilt list holds new entries for the open tasks 12, 13 and 14. The old entry names an
    // open task and 1000 coins would cover it, so it is refused for not being in the current list.
    Manager().SwitchChapterOrTaskGroup(false, false);
    Model().CoinCount = 1000;
    EXPECT_FALSE(Manager().RemoveTask(stale));
    EXPECT_EQ(Model().CoinCount, 1000);
}

TEST_F(DressUpManagerTest, BrokenOrUnsafeChapterFilesCountAsMissing) {
    // Each chapter number stands for one way a file can fail; chapter 9, tried below, has no row
    // at all.
    Rows("StoryTaskDB",
         "|1|TaskData/C1.json|-1.0|1|1\n|4|TaskData/none.json|-1.0|1|4\n|5|TaskData/bad.json|-1.0|1|5\n"
         "|6|TaskData/typed.json|-1.0|1|6\n|7|../outside.json|-1.0|1|7\n|8|/etc/passwd|-1.0|1|8\n"
         "|10|TaskData/empty.json|-1.0|1|10\n|11|TaskData/huge.json|-1.0|1|11\n"
         "|12|TaskData/deep.json|-1.0|1|12\n|13|TaskData/real.json|-1.0|1|13\n");
    Reload();
    Write("tables/TaskData/bad.json", "{ not json");
    Write("tables/TaskData/typed.json", R"({"characterID": "Mia"})");
    Write("tables/TaskData/empty.json", "{}");
    // 1000000000000000 lies far above 2147483647, the largest signed 32-bit number. The task list
    // beside it is well formed, so only the number can cause the refusal.
    Write("tables/TaskData/huge.json",
          R"({"characterID": 1000000000000000, "sections": [{"list": [{"taskId": 11}]}]})");
    // Forty nested arrays are valid JSON, so it is the depth limit that has to refuse them.
    Write("tables/TaskData/deep.json", std::string(40, '[') + std::string(40, ']'));
    Write("tables/TaskData/real.json", R"({"sections": [{"list": [{"taskId": 11.5}]}]})");
    // This file exists one level above tables, where ../outside.json leads, and it is valid JSON,
    // so the refusal has to come from the path and not from a missing file.
    Write("outside.json", Chapter("[]", 1, false));
    const struct {
        int chapter;
        const char* log;
    } cases[] = {{9, "LoadTaskData-part=null"},
                 {4, "LoadTaskData-result=NotExist"},
                 {5, "TaskData/bad.json' does not read"},
                 {6, "TaskData/typed.json' does not read"},
                 {7, "'../outside.json' is refused"},
                 {8, "'/etc/passwd' is refused"},
                 {10, "empty.json' has no tasks"},
                 {11, "past 32 bits"},
                 {12, "nests deeper than"},
                 {13, "where whole numbers of 32 bits belong"}};
    for (const auto& c : cases) {
        logs.clear();
        EXPECT_FALSE(DressUpDataLoader::LoadChapterConfig(c.chapter)) << c.chapter;
        EXPECT_EQ(CountLogs(c.log), 1) << c.chapter;
    }
    EXPECT_TRUE(DressUpDataLoader::LoadChapterConfig(1));
    // With the player's chapter unreadable the manager keeps no configuration and no list.
    Model().ChapterID = 5;
    Manager().Init();
    EXPECT_FALSE(Manager().CurrentConfigModel);
    EXPECT_TRUE(Manager().CurrentTaskList.empty());
}

// The next chapter's task file cannot be used: chapter 1's tasks are not on sale in chapter 2 and
// its end does not come again; the chapter simply has no task list.
TEST_F(DressUpManagerTest, ANewChapterWithoutAUsableTaskFileLeavesNothingOfThePreviousOne) {
    // Three ways to have no tasks: no sections, text that does not parse, and a well-formed
    // chapter whose only group is empty.
    for (const std::string& broken :
         {std::string("{}"), std::string("{ not json"), Chapter("[" + Group({}) + "]", 1, true)}) {
        SCOPED_TRACE(broken);
        Write("tables/TaskData/C2.json", broken);
        Model().ChapterID = 1;
        Model().TaskListGroupID = 1;
        Model().FinishTaskIDs = {11, 12};
        Manager().Init();
        ASSERT_EQ(Listed(), (std::vector<int>{21, 22, 23}));
        Model().ChapterID = 2;
        Manager().SwitchChapterOrTaskGroup(true, false);
        EXPECT_TRUE(Listed().empty());
        EXPECT_FALSE(Manager().CurrentConfigModel);
        EXPECT_EQ(Manager().GetTaskOrderById(21), 0);
        EXPECT_EQ(Model().TaskListGroupID, 0) << "the new chapter starts at its first group";
        EXPECT_TRUE(Model().FinishTaskIDs.empty());
        const int coins = Model().CoinCount;
        // The list is empty, just as it would be at a real chapter end. Without a configuration
        // nothing is stored, paid or advanced.
        Manager().CheckNeedSwitchTaskList(true, true);
        EXPECT_EQ(Model().ChapterID, 2) << "nothing ended";
        EXPECT_FALSE(User().GetCharacterModelInChapter(2));
        EXPECT_EQ(Model().CoinCount, coins);
    }
}

TEST_F(DressUpManagerTest, TheTaskListConfigIsReadOnceFromEitherPlace) {
    Write("tables/TaskDataBase/TaskListConfig.json", R"({"LastFileIndex": 3})");
    DressUpDataLoader::LoadTaskListConfig();
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 3) << "the second place when the first is missing";
    Write("tables/TaskData/TaskListConfig.json", R"({"LastFileIndex": 9})");
    // The first place now has a file, but the value read earlier is kept until ResetState.
    DressUpDataLoader::LoadTaskListConfig();
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 3) << "read once";
    DressUpDataLoader::ResetState();
    Write("tables/TaskData/TaskListConfig.json", "[1, 2");
    DressUpDataLoader::LoadTaskListConfig();
    // The second place still holds a readable 3, so a broken file in the first place does not make
    // the loader fall back to the second.
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 7) << "a broken file leaves 7";
}

TEST_F(DressUpManagerTest, TheWardrobeHistoryListsTheStoredChaptersOnceAndSurvivesAKill) {
    // Here the tasks' skin lists name wardrobe rows: task 11 offers 501 to 503, task 21 offers 601
    // and task 31 offers 701.
    Rows("Tasks", Task(11, 10, 0, "501,502,503") + Task(21, 10, 0, "601") + Task(31, 10, 0, "701"));
    Rows("Wardrobe",
         "|501|2003|1|1|101|5|1|-1|0|s|dress/worn|dress/worn|1|0|0|0\n"
         "|502|2003|1|1|101|5|1|-1|0|s|dress/other|dress/other|1|0|0|0\n"
         "|503|2003|1|1|101|5|1|-1|0|s|dress/hidden|dress/hidden|0|0|0|0\n"
         "|601|2003|1|1|105|5|1|-1|0|s|shoes/a|shoes/a|1|0|0|0\n"
         "|701|2003|1|1|105|5|1|-1|0|s|shoes/b|shoes/b|1|0|0|0\n");
    Write("tables/TaskData/C3.json", Chapter("[" + Group({31}) + "]", 1, false));
    Rows("StoryTaskDB",
         "|1|TaskData/C1.json|-1.0|1|1\n|2|TaskData/C2.json|-1.0|1|2\n|10|TaskData/C3.json|-1.0|1|3\n");
    Write("tables/TaskData/C2.json", Chapter("[" + Group({21}) + "]", 1, false));
    Reload();
    // dressSkin equals the path of row 501, which is how the history step can tell that 501 was
    // worn and make it owned; 502 is merely listed.
    auto worn = std::make_shared<CharacterModel>();
    worn->characID = 1;
    worn->dressSkin = "dress/worn";
    User().AddCharacterInChapter(1, worn);
    User().AddCharacterInChapter(2, std::make_shared<CharacterModel>());
    // Chapter 10 is played last although its key sorts before "2".
    User().AddCharacterInChapter(10, std::make_shared<CharacterModel>());
    // Three chapters are stored and the history has three entries, so the last played one, 10, has
    // to wait. Ordered by key as text, 2 would come last and 701 would be listed.
    Model().StroyLineHistroy = {1, 2, 10};

    // The step runs before it is marked done, so a kill during it repeats it at the next start.
    int markedDuringStep = -1;
    EventManager::Instance().AddEventListener(
        Constant::Event::RefreshRedDot, EventDelegate(this, "mark", [&](const EventArgs&) {
            // Only the first red dot refresh is looked at: 0 there means the step was running and
            // not yet marked, while a variable still at -1 would mean that no refresh came.
            if (markedDuringStep == -1)
                markedDuringStep = Engine::Preferences::GetInt(DressUpManager::kSendHistoryWardrobe, 0);
        }));
    Manager().Init();
    EXPECT_EQ(markedDuringStep, 0);
    EXPECT_EQ(Engine::Preferences::GetInt(DressUpManager::kSendHistoryWardrobe, 0), 1);
    WardrobeManager& wardrobe = WardrobeManager::Instance();
    EXPECT_EQ(wardrobe.GetUnlockPartState(501), 1) << "worn in the stored look: owned";
    EXPECT_TRUE(wardrobe.HasWardrobeId(502));
    EXPECT_EQ(wardrobe.GetUnlockPartState(502), 0);
    EXPECT_FALSE(wardrobe.HasWardrobeId(503)) << "a row that is not shown";
    EXPECT_TRUE(wardrobe.HasWardrobeId(601));
    EXPECT_FALSE(wardrobe.HasWardrobeId(701))
        << "the last stored chapter waits while the history is no longer";

    // Emptying the list and making a new instance repeats the start with the mark still set, so a
    // second run of the step would put 501 back.
    ProxyManager::WardrobeProxy()->Model().unlockWardrobeList.clear();
    DressUpManager::DestroyInstance();
    DressUpManager::Instance().Init();
    EXPECT_FALSE(WardrobeManager::Instance().HasWardrobeId(501)) << "done once per install";
}

}  // namespace
