// The story line: building the player's line from the table, moving between chapters, the position
// questions and the rebuild after a login.
#include "StoryFixture.h"
#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"

using DrelkGame::StoryLineManager;

namespace {
const std::string kLines = "first|1|1-2-3-4-5||0\nsecond|2|7-8-9||0\n";
}

TEST_F(StoryTest, ANewPlayerTakesTheFirstLineAndEntersItsFirstChapter) {
    StoryTables(kLines, TaskRows({0, 1, 2, 3, 4, 5, 7, 8, 9}));
    // The first Instance() call does the work under test: with an empty model it picks the table's
    // first row, copies its chapters into the model and enters chapter 1.
    StoryLineManager& line = StoryLineManager::Instance();
    EXPECT_EQ(Model().StoryLineConfig, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Model().StoryLineID, 1);
    EXPECT_EQ(Model().ChapterID, 1);
    EXPECT_EQ(Model().StroyLineHistroy, (std::vector<int32_t>{1}));
    ASSERT_EQ(line.nextStoryParts.size(), 1u);
    EXPECT_EQ(line.nextStoryParts[0]->Id(), 2);
    // The history holds only chapter 1, so there is no entry before it to point to.
    EXPECT_EQ(line.previousStoryPart, nullptr);
    EXPECT_EQ(line.historyText, "1");
    EXPECT_TRUE(line.IsFirstChapter());
    // The first switch of a run writes nothing to the command log; later ones write two lines.
    EXPECT_EQ(Engine::Preferences::GetString(DrelkGame::CommandMessageLog::kKey, ""), "");
    line.SwitchToNextChapter();
    std::string log = Engine::Preferences::GetString(DrelkGame::CommandMessageLog::kKey, "");
    EXPECT_NE(log.find("storyid :1"), std::string::npos) << log;
    EXPECT_NE(log.find("storyid seq :1"), std::string::npos) << log;
    EXPECT_EQ(Model().ChapterID, 2);
    EXPECT_TRUE(line.IsSecondChapter());
}

TEST_F(StoryTest, ASavedLineTakesTheChaptersANewerTableAddsAfterItsLastOne) {
    struct Case {
        const char* text;
        std::vector<int32_t> config;
    };
    // The saved line is {1, 2, 3}, ending in 3. In "2-3-6" the table has 6 after 3, so 6 is
    // appended, and 1 stays although the table no longer lists it. "4-5" does not contain 3, so
    // there is no place to continue from and the saved line stays as it was.
    for (const Case& c :
         {Case{"1-2-3-4-5", {1, 2, 3, 4, 5}}, Case{"2-3-6", {1, 2, 3, 6}}, Case{"4-5", {1, 2, 3}}}) {
        SCOPED_TRACE(c.text);
        // Each case needs a new player: the manager goes first, then the proxies with their model.
        // The saved values must be in the model before Instance() below, which is called only for
        // its effect on them.
        StoryLineManager::DestroyInstance();
        DrelkGame::ProxyManager::DestroyInstance();
        DrelkGame::ProxyManager::Instance().InitProxy();
        StoryTables(std::string("line|1|") + c.text + "||0\n", TaskRows({0, 1, 2, 3, 4, 5, 6}));
        Model().StoryLineConfig = {1, 2, 3};
        Model().StoryLineID = 1;
        Model().ChapterID = 3;
        Model().StroyLineHistroy = {1, 2, 3};
        StoryLineManager::Instance();
        EXPECT_EQ(Model().StoryLineConfig, c.config);
        EXPECT_EQ(Model().ChapterID, 3);
    }
}

TEST_F(StoryTest, TheLastChapterHasNoNextAndReenteringKeepsTheHistory) {
    StoryTables(kLines, TaskRows({0, 1, 2, 3, 4, 5}));
    StoryLineManager& line = StoryLineManager::Instance();
    // Jumps straight from chapter 1 to 5; the chapters between are not entered, so the history
    // becomes {1, 5}.
    line.SwitchChapter(5);
    EXPECT_TRUE(line.IsLastChapter());
    EXPECT_TRUE(line.nextStoryParts.empty());
    const auto history = Model().StroyLineHistroy;
    // With no next chapter the call changes neither the current chapter nor the history.
    line.SwitchToNextChapter();
    EXPECT_EQ(Model().ChapterID, 5);
    EXPECT_EQ(Model().StroyLineHistroy, history);
    // Back to chapter 2, already entered: not added again; the previous row is the history's
    // second-to-last entry, not the chapter before 2 in the line.
    line.SwitchChapter(2);
    // The jump from 1 to 5 passed chapter 2 by, so this is its first entry and it goes to the end
    // of the history: {1, 5} becomes {1, 5, 2}.
    EXPECT_EQ(Model().StroyLineHistroy, (std::vector<int32_t>{1, 5, 2}));
    ASSERT_NE(line.previousStoryPart, nullptr);
    EXPECT_EQ(line.previousStoryPart->Id(), 5);
    EXPECT_EQ(line.historyText, "1-5-2");
    EXPECT_EQ(line.GetPreviousChapterId(1), -1);
    // 0 is not a chapter of the line, and its next chapter is the line's first.
    EXPECT_EQ(line.GetNextChapterId(0), 1);
    EXPECT_EQ(StoryLineManager::GetChaptersUpTo(3), (std::vector<int32_t>{1, 2, 3}));
    // A chapter outside the line gives an empty list, not the whole line.
    EXPECT_TRUE(StoryLineManager::GetChaptersUpTo(42).empty());
}

TEST_F(StoryTest, TheLoginRebuildsTheLineAndTheHistoryUpToTheServersChapter) {
    StoryTables(kLines, TaskRows({0, 1, 2, 3, 4, 5}));
    StoryLineManager::Instance();
    ASSERT_TRUE(DrelkGame::UserProxy::StoryLineRebuilder) << "the story area registers the login's rebuild";
    Model().ChapterID = 4;
    // The player has only entered chapter 1 so far, yet the history is rebuilt as the line's run
    // up to the given chapter, 1 to 4, as if each had been played.
    DrelkGame::UserProxy::StoryLineRebuilder(4, 0);
    EXPECT_EQ(Model().StroyLineHistroy, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Model().ChapterID, 4);
    EXPECT_EQ(StoryLineManager::Instance().currentStoryPart->Id(), 4);
    Model().ChapterID = 42;
    DrelkGame::UserProxy::StoryLineRebuilder(42, 0);
    // 42 is not in the line, so there is no run leading up to it: the history holds 42 alone, and
    // the line itself stays unchanged.
    EXPECT_EQ(Model().StroyLineHistroy, (std::vector<int32_t>{42}));
    EXPECT_EQ(Model().StoryLineConfig, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(StoryTest, AnEmptyLineAnswersNoneAndTheOpeningTextListsTheEarlyLines) {
    StoryTables("", TaskRows({0, 1, 2, 3}));
    StoryLineManager& line = StoryLineManager::Instance();
    EXPECT_TRUE(Model().StoryLineConfig.empty());
    // With no chapters, the id and index lookups answer -1 and the position questions answer
    // false, so callers need no check of their own for an empty line.
    EXPECT_EQ(StoryLineManager::GetLastChapterId(), -1);
    EXPECT_FALSE(line.IsFirstChapter());
    EXPECT_FALSE(line.IsLastChapter());
    EXPECT_FALSE(line.IsFifthChapter(StoryLineManager::GetStoryPart(1)));
    EXPECT_EQ(StoryLineManager::GetChapterIndex(1), -1);
    EXPECT_EQ(line.GetOpeningChaptersText(), "");

    // Without this the manager built on the empty table would go on answering, and the rows given
    // next would not be read.
    StoryLineManager::DestroyInstance();
    StoryTables("line|1|1-2-3||0\n",
                "a|0|-1.0|-1.0|0|0\nb|1|-1.0|-1.0|1|1\nc|2|-1.0|-1.0|1|2\nd|3|-1.0|-1.0|5|1\n");
    // Chapters 1 and 2 carry line id 1 in their fifth cell. The rows with line id 0 and 5 are left
    // out, though chapter 3 belongs to the line "1-2-3". An underscore follows each entry, the
    // last one too.
    EXPECT_EQ(StoryLineManager::Instance().GetOpeningChaptersText(), "1_2_");
}

TEST_F(StoryTest, APieceOfALineThatIsNoChapterIdIsLeftOutWithALogLine) {
    StoryTables("line|1|1-x-3||0\n", TaskRows({0, 1, 3}));
    StoryLineManager::Instance();
    EXPECT_EQ(Model().StoryLineConfig, (std::vector<int32_t>{1, 3}));
    // The bad piece is dropped alone, the chapters around it stay in order, and exactly one line
    // of warning level or above quotes it.
    EXPECT_EQ(CountLogs("'x'"), 1);
}
