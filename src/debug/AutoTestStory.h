#pragma once
// Plays the story and makeover loop by itself, step by step, for testers: the home page's task
// list, the first task, a skin, the task feedback, the chapter reward and every story scene (first
// choice, phone screens advanced, continue tapped), topping up coins and diamonds. It runs until
// the e-mail gathering form shows or it is switched off; each step writes its begin and end to the
// log. A run resets its state, a stop ends the step under way, and a step stuck longer than
// StepTimeLimit seconds ends the run with a log line.
#include "engine/coroutine/Coroutine.h"
#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

// design names
enum class AutoTestStep {
    None = 0,
    MainBtn = 1,
    TaskDlg = 2,
    SelectSkin = 3,
    EnSureSkin = 4,
    TaskFeedback = 5,
    ChapterFinish = 6,
    StoryScene = 7,
};

const char* AutoTestStepName(AutoTestStep step);

class AutoTestStory : public MonoSingleton<AutoTestStory> {
  public:
    static constexpr const char* LogTag = "[AutoTestStory]";
    static constexpr float StepTimeLimit = 180.0f;

    // design names
    AutoTestStep mLastStep = AutoTestStep::None;
    AutoTestStep mCurStep = AutoTestStep::None;
    bool mIsRunning = false;
    bool mIsFinished = false;

    void SwitchTest();
    void StartTest();
    void StopRoutine();
    bool IsLoopRunning() const { return mRunRoutine.running(); }

  private:
    Engine::Coroutine RunLoop();
    Engine::Coroutine Handle(AutoTestStep step);
    Engine::Coroutine HandleMainPage();
    Engine::Coroutine HandleTaskDialog();
    Engine::Coroutine HandleSelectSkin();
    Engine::Coroutine HandleEnsureSkin();
    Engine::Coroutine HandleTaskFeedback();
    Engine::Coroutine HandleChapterFinish();
    Engine::Coroutine HandleStoryScene();
    // Runs one row of the story's action table; false when the story is over.
    Engine::Coroutine StoryAction();

    Engine::CoroutineHandle mRunRoutine;  // design name
    Engine::CoroutineHandle m_StepRoutine;
};

}  // namespace DrelkGame
