// The automatic story test's switch: a run starts afresh after one that ended, a stop ends the
// step under way, and a stuck step ends the run.
#include "debug/AutoTestStory.h"
#include "debug/DebugToolsFixture.h"
#include "engine/core/Runtime.h"

using DrelkGame::AutoTestStep;
using DrelkGame::AutoTestStory;

TEST_F(DebugToolsTest, TheStoryTestStartsAgainAfterARunAndStopsWithItsStep) {
    AutoTestStory* test = AutoTestStory::Instance();
    // No home page ever opens here: the first step waits for it.
    test->SwitchTest();
    Frames(5);
    EXPECT_TRUE(test->mIsRunning);
    EXPECT_TRUE(test->IsLoopRunning());
    EXPECT_EQ(allLogCapture.Count("Begin Handle as LastStep: None"), 1);

    // The run ends (as at the e-mail gathering form): the switch is off again.
    test->mIsFinished = true;
    test->StopRoutine();
    test->mLastStep = AutoTestStep::None;
    test->StartTest();
    EXPECT_FALSE(test->mIsFinished) << "a start clears the last run's end";
    Frames(3);
    EXPECT_TRUE(test->IsLoopRunning());

    // A second press stops the loop and the step it waits on.
    test->SwitchTest();
    EXPECT_FALSE(test->mIsRunning);
    EXPECT_FALSE(test->IsLoopRunning());
    const int begins = allLogCapture.Count("Begin Handle");
    Frames(30);
    EXPECT_EQ(allLogCapture.Count("Begin Handle"), begins);
    EXPECT_EQ(allLogCapture.Count("Finish Handle"), 0);

    // A step that waits for ever (no home page comes) ends the run with a log line.
    test->SwitchTest();
    Seconds(AutoTestStory::StepTimeLimit + 2);
    EXPECT_EQ(CountLogs("stuck for"), 1);
    EXPECT_FALSE(test->IsLoopRunning());
    EXPECT_FALSE(test->mIsRunning);
    AutoTestStory::DestoryInstance();
    Frames(1);
}
