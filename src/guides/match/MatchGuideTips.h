#pragma once
// The overlay of one match-guide step, a copy of the step's template under the level's screen
// layer: after 0.5 s it dims the screen with holes over the step's tiles (touches reach the board
// only through them), points a finger at a tile, shows the text and the Skip and Continue buttons
// the step asks for, and starts its timers (Continue: on by itself after 5 s; autoClose: the guide
// ends after 3 s). Between steps it waits with its content hidden and an invisible layer that
// takes every touch.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "guides/match/GuideData.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class Empty4Raycast;
class MultiRect;

class MatchGuideTips : public Engine::MonoBehaviour {
  public:
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kAutoNextSeconds = 5.0f;
    static constexpr float kAutoCloseSeconds = 3.0f;
    // The step's own words, in the player's language.
    static constexpr const char* kSkipKey = "39701";
    static constexpr const char* kContinueKey = "35025";
    static constexpr const char* kContinueTextKey = "39702";

    void Awake() override;
    void SetData(const GuideStepData& stepData);
    void ShowWait();
    void OnClickContinue();
    void OnClickSkip();

    // A tile's board place as a local point of the overlay's rectangle, through "Main Camera".
    Engine::Vector2 TileLocalPoint(Engine::Vector3 originalPos) const;
    // The holes of `tiles` (0-based in the tiles ordered from the top row down), as the design
    // works them out from the running scene's tiles.
    void AddTileHoles(const std::vector<int32_t>& tiles);

    // design names
    MultiRect* multiRect = nullptr;
    Engine::RectTransform* rectTransform = nullptr;
    Engine::RectTransform* dialogTrans = nullptr;
    Empty4Raycast* empty4Raycast = nullptr;
    Engine::GameObject* contentObj = nullptr;
    Engine::GameObject* skipBtnObj = nullptr;
    Engine::GameObject* continueBtnObj = nullptr;
    Engine::GameObject* continueTextObj = nullptr;
    Engine::Text* guideText = nullptr;
    Engine::RectTransform* fingerAnimator = nullptr;
    GuideStepData stepData;
    float maskWidth = 0, maskHeight = 0;
    Engine::CoroutineHandle autoNextRoutine;

  private:
    Engine::Coroutine ShowSequence();
    Engine::Coroutine AutoNext();
    Engine::Coroutine AutoClose();
    void RefreshText();
    void ShowFinger();
    // Moves the tip box off the board's tiles: above them when it fits under the top bar, else
    // below them.
    void KeepDialogOffBoard();

    bool m_HasAutoNext = false;
    Engine::Tween m_FingerTween;
};

}  // namespace DrelkGame
