#pragma once
// The streak cell of the level success dialog: the count before this win, a plus-one mark that
// pops and flies onto it, then the new count, the ready mark when a reached box waits, and the
// time left of the cycle. It reads the streak win and changes nothing.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class WinStreakSuccessCell : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kBoxSprite = "ui_Pass_baoxiang_lan";

    void Awake() override;
    void Update() override;

    void RefreshUI();
    void ShowAnim(std::function<void()> doneCallBack);
    void ShowLeftTime(float seconds);
    // "{0}d {1}h" from a day on, else hh:mm:ss; empty for 0 or less.
    static std::string LeftTimeText(int seconds);

    // design names
    Engine::GameObject* rewardAvabilable = nullptr;
    Engine::GameObject* effect = nullptr;
    Engine::Image* imgBox = nullptr;
    Engine::Transform* addOneStartPos = nullptr;
    Engine::Transform* AddOneRect = nullptr;
    Engine::Text* txtCurWinCount = nullptr;
    Engine::Text* txtCd = nullptr;
    float secondTimer = 1.0f;
};

}  // namespace DrelkGame
