#pragma once
// The streak win's side dialogs: the preview of every reward before the event opens (10183),
// the best count of a cycle that ended (10187), and the retry that buys a lost streak back for
// diamonds (10194). Each builds its content from its panel template when the form is made.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "events/streakwin/StreakWinOverData.h"
#include "events/streakwin/StreakWinRetryData.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

// Starting the current level as the preview and the retry do: a life (or the no-cost period)
// changes to the tile game, else the life dialog offers one.
class StreakWinLevelStart {
  public:
    static void StartCurrentLevel();
    static void OnGoalDialogPlayClick();
    static void JumpTosThreeMatch();  // design name
};

class StreakWinOverPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/StreakWinOverPanel";
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Open(const StreakWinOverData* data);
    void Close();

    StreakWinOverData data;               // design name
    Engine::Text* txtMaxLevel = nullptr;  // design name
};

class StreakWinOverDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10187;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    StreakWinOverPanel* panel = nullptr;
};

class StreakWinPreviewPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/StreakWinPreviewPanel";
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Open();
    void Close();
    void JumpTosThreeMatch();  // design name

    std::vector<Engine::GameObject*> rewardItemCells;  // design name

  private:
    Engine::Coroutine ShowBubbleAnim();
};

class StreakWinPreviewDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10183;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    StreakWinPreviewPanel* panel = nullptr;
};

class StreakWinRetryDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10194;
    static constexpr const char* TemplatePath = "DialogPanel/StreakWinRetryPanel";
    static constexpr int ShopSource = 120;
    // Opens the shop from source `source` (the shop's own open data; the shop sits beside us).
    static inline std::function<void(int source)> openShop;
    void Awake() override;
    void OnStartClick();
    void OnCloseClick();
    const StreakWinRetryData& Data() const { return data; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* panelObject = nullptr;
    Engine::Text* txtWinStreakNextBox = nullptr;  // design name
    Engine::Text* txtPrice = nullptr;
    StreakWinRetryData data;
    bool hasData = false;
};

}  // namespace DrelkGame
