// Chapter task progression: groups, prices, paying, chapter ends, the wardrobe history, and the
// task data loader's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makeover/MakeoverFixture.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/WardrobeProxy.h"

using namespace DrelkGame;

namespace {

std::string Task(int id, int cost, int taskType = 0, const std::string& skins = "0") {
    return "|" + std::to_string(id) + "|" + skins + "|0|3|" + std::to_string(cost) + "|task " +
           std::to_string(id) + "|-1|s|0,0,0|l|" + std::to_string(taskType) +
           "|-1.0|-1.0|-1|-1.0|-1.0|0|0||||-1.0|-1|-1.0|-1|-1.0|-1|-1.0|-1|fb|false|0,0,0|0|0|0|0,0,0|-1.0\n";
}

std::string Chapter(const std::string& groups, int character, bool finishScene) {
    return R"({"sectionId": 1, "sections": )" + groups + R"(, "characterID": )" + std::to_string(character) +
           R"(, "hasChapterFinishScene": )" + (finishScene ? "true" : "false") + "}";
}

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
        for (int id : {11, 12, 13, 14, 21, 22, 23, 31}) tasks += Task(id, 50 + id);
        tasks += Task(40, 0);
        Rows("Tasks", tasks);
        Rows("Characters",
             "|1|6001|0|h|hl|Characters/"
             "A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|"
             "0,0,0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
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
    EXPECT_EQ(Manager().GetTaskOrderById(23), 7) << "the third task of the second group";
    EXPECT_EQ(Manager().GetTaskOrderById(31), 0) << "a task of another chapter";

    // A group whose tasks are all done already gives an empty list; each check advances once.
    Model().FinishTaskIDs = {21, 22, 23};
    while (!Manager().CurrentTaskList.empty())
        ASSERT_TRUE(Manager().RemoveTask(Manager().CurrentTaskList.front()));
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

TEST_F(DressUpManagerTest, APriceIsFixedWhenFirstShown) {
    bool vip = true;
    DressUpManager::SetGoldVipCheck([&] { return vip; });
    EXPECT_EQ(Manager().GetRealUnlockCost(900, 50), 150) << "a gold VIP adds 100";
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
    const int price = Manager().GetRealUnlockCost(11, first->task->UnlockCost());
    Model().CoinCount = price - 1;
    EXPECT_FALSE(Manager().RemoveTask(first)) << "one coin short";
    EXPECT_EQ(Model().CoinCount, price - 1);
    EXPECT_TRUE(Model().FinishTaskIDs.empty());
    EXPECT_EQ(Listed().size(), 4u);

    // A kill right after the coins change must find the task recorded too.
    nlohmann::json onDisk;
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
    Manager().SwitchChapterOrTaskGroup(false, false);
    Model().CoinCount = 1000;
    EXPECT_FALSE(Manager().RemoveTask(stale));
    EXPECT_EQ(Model().CoinCount, 1000);
}

TEST_F(DressUpManagerTest, BrokenOrUnsafeChapterFilesCountAsMissing) {
    Rows("StoryTaskDB",
         "|1|TaskData/C1.json|-1.0|1|1\n|4|TaskData/none.json|-1.0|1|4\n|5|TaskData/bad.json|-1.0|1|5\n"
         "|6|TaskData/typed.json|-1.0|1|6\n|7|../outside.json|-1.0|1|7\n|8|/etc/passwd|-1.0|1|8\n");
    Reload();
    Write("tables/TaskData/bad.json", "{ not json");
    Write("tables/TaskData/typed.json", R"({"characterID": "Mia"})");
    Write("outside.json", Chapter("[]", 1, false));
    const struct {
        int chapter;
        const char* log;
    } cases[] = {{9, "LoadTaskData-part=null"},           {4, "LoadTaskData-result=NotExist"},
                 {5, "TaskData/bad.json' does not read"}, {6, "TaskData/typed.json' does not read"},
                 {7, "'../outside.json' is refused"},     {8, "'/etc/passwd' is refused"}};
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

TEST_F(DressUpManagerTest, TheTaskListConfigIsReadOnceFromEitherPlace) {
    Write("tables/TaskDataBase/TaskListConfig.json", R"({"LastFileIndex": 3})");
    DressUpDataLoader::LoadTaskListConfig();
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 3) << "the second place when the first is missing";
    Write("tables/TaskData/TaskListConfig.json", R"({"LastFileIndex": 9})");
    DressUpDataLoader::LoadTaskListConfig();
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 3) << "read once";
    DressUpDataLoader::ResetState();
    Write("tables/TaskData/TaskListConfig.json", "[1, 2");
    DressUpDataLoader::LoadTaskListConfig();
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 7) << "a broken file leaves 7";
}

TEST_F(DressUpManagerTest, TheWardrobeHistoryListsTheStoredChaptersOnceAndSurvivesAKill) {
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
    auto worn = std::make_shared<CharacterModel>();
    worn->characID = 1;
    worn->dressSkin = "dress/worn";
    User().AddCharacterInChapter(1, worn);
    User().AddCharacterInChapter(2, std::make_shared<CharacterModel>());
    // Chapter 10 is played last although its key sorts before "2".
    User().AddCharacterInChapter(10, std::make_shared<CharacterModel>());
    Model().StroyLineHistroy = {1, 2, 10};

    // The step runs before it is marked done, so a kill during it repeats it at the next start.
    int markedDuringStep = -1;
    EventManager::Instance().AddEventListener(
        Constant::Event::RefreshRedDot, EventDelegate(this, "mark", [&](const EventArgs&) {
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

    ProxyManager::WardrobeProxy()->Model().unlockWardrobeList.clear();
    DressUpManager::DestroyInstance();
    DressUpManager::Instance().Init();
    EXPECT_FALSE(WardrobeManager::Instance().HasWardrobeId(501)) << "done once per install";
}

}  // namespace
