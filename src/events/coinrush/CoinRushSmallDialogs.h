/*
 * Declares the four forms and the two panel components that do the work of the larger ones. For
 * matchmaking and win, the dialog handles the form's opening and closing calls, while the panel on
 * the template copy holds the parts and animations. The raw pointers refer to objects inside that
 * copy, are set in Awake and are null for parts that were not found.
 */
#pragma once
// The dialogs around a coin rush: the start offer with the day's countdown and the rewards left
// (10192), the rules page (10191), the matchmaking that stages the field (10189) and the win that
// shows the coins and flies them to the counter (10193; the coins were paid as it opened).
#include <any>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "events/coinrush/CoinRushWinParams.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class CoinRushStartDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10192;
    static constexpr const char* TemplatePath = "DialogPanel/CoinRushStartPanel";
    void Awake() override;
    void Update() override;
    void SetRemainTime();
    void OnCloseClick();
    void OnStartClick();

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* panel = nullptr;
    Engine::Text* countDown = nullptr;
    Engine::Text* remainCount = nullptr;
    // Seconds gathered since the last countdown refresh; Update takes one off at a refresh and
    // keeps the rest.
    float secondTimer = 0.0f;
};

class CoinRushTipsDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10191;
    static constexpr const char* TemplatePath = "DialogPanel/CoinRushTipDlgPanel";
    void Awake() override;
    void OnCloseClick();
};

class CoinRushMatchPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/CoinRushMatchDlgPanel";
    // The panel has no per-frame work: coroutines and tweens move everything.
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Open();
    void Close();

    // design names
    Engine::Text* txtMatchNum = nullptr;
    Engine::Transform* userTran = nullptr;
    std::vector<Engine::Transform*> playerTrans;
    Engine::GameObject* burestEffect = nullptr;
    Engine::GameObject* btnClose = nullptr;

  private:
    Engine::Coroutine StartMatchAnim();
    Engine::Coroutine SingleAnim(Engine::Transform* curTrans);
};

class CoinRushMatchDialog : public BaseDialog {
  public:
    // The same number as CoinRushManager::FormMatch, by which the start dialog opens this form, so
    // the two must change together.
    static constexpr int FormId = 10189;
    void Awake() override;
    void OnCloseClick();
    // Null before Awake has run and when the template gave no panel.
    CoinRushMatchPanel* Panel() const { return panel; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    CoinRushMatchPanel* panel = nullptr;
};

class CoinRushWinDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/CoinRushWinDlgPanel";
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnOpen(const CoinRushWinParams* data);
    void ShowWin(int num);
    void OnClose();

    // design names
    Engine::GameObject* coinFrom = nullptr;
    Engine::GameObject* coinInto = nullptr;
    Engine::Text* txtRewardCount = nullptr;
    Engine::Text* txtPlayerNumTips = nullptr;
    Engine::Transform* playerTrans = nullptr;
    std::vector<Engine::GameObject*> ShowItems;
    // True from opening until the last part has popped up; OnClose does nothing meanwhile.
    bool isShowAnim = true;
};

class CoinRushWinDialog : public BaseDialog {
  public:
    // Equal to CoinRushManager::FormWin; the win panel closes its form by this number.
    static constexpr int FormId = 10193;
    void Awake() override;
    void OnCloseClick();
    CoinRushWinDlgPanel* Panel() const { return panel; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    CoinRushWinDlgPanel* panel = nullptr;
};

}  // namespace DrelkGame
