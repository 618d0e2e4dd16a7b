#pragma once
// What the match guide needs of the running tile game, which sits above the guides: the level's
// screen layer, its tiles, its bottom-bar booster buttons and its sounds. The tile game scene fills
// these in; outside a level they answer nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "player/item/BoosterType.h"

namespace Engine {
class Camera;
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace DrelkGame {

struct MatchGuideHooks {
    // The running level's tile game UI (the overlay's parent), or null.
    std::function<Engine::Transform*()> uiTransform;
    // The running scene's tiles in its own order: each tile's place on the board (world) and the
    // height of its own local position.
    std::function<std::vector<Engine::Vector3>()> tileOriginalPositions;
    std::function<std::vector<float>()> tileLocalHeights;
    // The tile game scene's UI camera.
    std::function<Engine::Camera*()> uiCamera;
    // The bottom bar's button of a booster, its icon, and its badges.
    std::function<Engine::GameObject*(BoosterType)> bottomBooster;
    std::function<std::shared_ptr<Engine::Sprite>(Engine::GameObject*)> boosterIcon;
    std::function<void(Engine::GameObject*, bool)> showAmountGroup;
    std::function<void(Engine::GameObject*)> refreshAmount;
    std::function<void(Engine::GameObject*, int)> updateAmount;
    std::function<void(const std::string&)> playSound;
    // The level number past which levels repeat (LevelConfigManager's cycle index).
    std::function<int()> cycleLimit;

    static MatchGuideHooks& Get() {
        static MatchGuideHooks hooks;
        return hooks;
    }
};

}  // namespace DrelkGame
