#pragma once
// A procedure that can change scenes. The game's procedures offer SwitchScene (the one way the
// game changes scenes); the launch page and the scene transitions find it on the current
// procedure of the framework's procedure component. It is also what the folders below the
// procedures read of the current one.
#include <cstdint>
#include <string>

namespace DrelkGame {

class ISceneSwitcher {
  public:
    virtual ~ISceneSwitcher() = default;

    // `sceneKey` and `sourceSceneKey` are config keys of scene ids ("Scene.DressUpScene");
    // `replayChapterId` is -1 when no chapter is replayed.
    virtual void SwitchScene(const std::string& sceneKey, bool needFade, bool isHome, bool autoShowTaskDialog,
                             const std::string& sourceSceneKey, int replayChapterId) = 0;

    // Whether the phone's own dialogs stand in for the game's while this procedure is current.
    virtual bool UseNativeDialog() const { return false; }
    // The tile game's scene procedure.
    virtual bool IsTileGameScene() const { return false; }
    // The home scene's procedure (the dress-up scene with the home page).
    virtual bool IsHomeScene() const { return false; }
    // The scene the player came from, as the procedure has it on enter; 0 when none.
    virtual int32_t PreviousSceneId() const { return 0; }

    // The current procedure as a switcher; none while no procedure runs or it offers no switch.
    static ISceneSwitcher* Current();
};

}  // namespace DrelkGame
