#pragma once
// A procedure that can change scenes. The game's procedures offer SwitchScene (the one way the
// game changes scenes); the launch page and the scene transitions find it on the current
// procedure of the framework's procedure component.
#include <string>

namespace DrelkGame {

class ISceneSwitcher {
  public:
    virtual ~ISceneSwitcher() = default;

    // `sceneKey` and `sourceSceneKey` are config keys of scene ids ("Scene.DressUpScene");
    // `replayChapterId` is -1 when no chapter is replayed.
    virtual void SwitchScene(const std::string& sceneKey, bool needFade, bool isHome, bool autoShowTaskDialog,
                             const std::string& sourceSceneKey, int replayChapterId) = 0;

    // The current procedure as a switcher; none while no procedure runs or it offers no switch.
    static ISceneSwitcher* Current();
};

}  // namespace DrelkGame
