/*
 * Starts a level by running the request's own action, and returns home by counting the return and
 * handing a scene change to the transition. The failed-level recorder is a hook shared through one
 * static slot, filled by its setter and called by BackToMain before the transition begins. The
 * fail counters build their preference keys in one place, so the writer and the reader agree.
 */
#include "match/LevelFlow.h"

#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "shell/constant/Constant.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"

namespace DrelkGame {

namespace {

// A static inside the function exists from the first call on, so the recorder can be registered at
// any point of start-up.
std::function<void()>& BackFromFailedLevelRecorder() {
    static std::function<void()> recorder;
    return recorder;
}

}  // namespace

void LevelFlow::SetBackFromFailedLevelRecorder(std::function<void()> recorder) {
    BackFromFailedLevelRecorder() = std::move(recorder);
}

void LevelFlow::StartLevelWithGoalData(int /*level*/, const LevelGoalDialogData& data) {
    if (data.playAction) data.playAction();
}

void LevelFlow::BackToMain(bool hasFail) {
    if (hasFail && BackFromFailedLevelRecorder()) BackFromFailedLevelRecorder()();
    Engine::Preferences::SetInt(kGameToHomeCount, Engine::Preferences::GetInt(kGameToHomeCount, 0) + 1);
    // The procedure that is current now changes the scene once the screen is covered.
    ISceneSwitcher* procedure = ISceneSwitcher::Current();
    SceneTransition::Instance()->PerformTransition(
        Constant::Config::DressUpScene, 0.0f,
        [procedure](const std::string& key) {
            // Tested when the callback runs: with no procedure the error is logged and no scene is
            // switched.
            if (!procedure) {
                Engine::Log::Error("LevelFlow: no procedure to go back home with");
                return;
            }
            procedure->SwitchScene(key, true, false, false, Constant::Config::DozevScene, -1);
        },
        -1);
}

// Level 12 gives "THREE_MATCH_LEVEL_FAIL_TIMES_12"; a level that has no entry yet reads as 0
// fails.
std::string LevelFlow::LevelFailTimesKey(int level) {
    return std::string(kLevelFailTimesPrefix) + "_" + std::to_string(level);
}

void LevelFlow::AddLevelFailTimes(int level) {
    const std::string key = LevelFailTimesKey(level);
    Engine::Preferences::SetInt(key, Engine::Preferences::GetInt(key, 0) + 1);
}

int LevelFlow::GetLevelFailTimes(int level) {
    return Engine::Preferences::GetInt(LevelFailTimesKey(level), 0);
}

}  // namespace DrelkGame
