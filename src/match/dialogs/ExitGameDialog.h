#pragma once
// The exit dialog of a tile level (form 10003, QuitGameDialog): it warns that leaving costs a life
// and, each time the player still wants to go, first shows the continue panel's pages of what
// leaving loses. Keep playing closes it; leave books the level as lost and goes home; the close
// button walks the same pages and then lets the player stay.
#include <any>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class RetainContinuePanel;

struct ExitGameDialogData {
    int levelNum = 0;                    // design name
    std::function<void()> ConfirmBlock;  // design name
};

class ExitGameDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10003;
    static constexpr const char* ContinueButton = "Panel/BtnContinue";
    static constexpr const char* ConfirmButton = "Panel/BtnConfirm";
    static constexpr const char* CloseButton = "Panel/BtnClose";
    static constexpr const char* LoseLifePath = "Panel/LoseLife";
    // Dictionary keys of the title, the warning and the two buttons.
    static constexpr const char* TitleText = "35171";
    static constexpr const char* LoseLifeText = "35172";
    static constexpr const char* ContinueText = "35173";
    static constexpr const char* ConfirmText = "35174";

    // The board's settings page, hidden while the dialog shows (set by the board's top bar).
    static inline std::function<void()> hideSettingPage;
    // Opens the dialog queued with its data.
    static bool Open(int levelNum, std::function<void()> confirm);

    void OnContinueBtnClick();
    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void Build();
    // Walks the continue pages; true when the player is let go (and the dialog closed).
    bool Decline(bool confirm);
    void InterstitialStep() const;

    Engine::Ref<Engine::GameObject> loseLifeContent;  // design name
    RetainContinuePanel* retainContinue = nullptr;    // design name
    std::shared_ptr<ExitGameDialogData> data;
};

}  // namespace DrelkGame
