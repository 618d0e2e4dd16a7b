#pragma once
// One row of the task dialog: a story task with its picture, title and coin cost (or the free
// caption), and the button that pays for it. The dialog sets the click action.
//
// Template fields are paths below the cell.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"
#include "makeover/tasks/DressUpTaskInfo.h"

namespace DrelkGame {

class TaskCell : public Engine::MonoBehaviour {
  public:
    // design names
    std::string IconImg = "Icon";
    std::string TitleTxt = "Title";
    std::string ConfirmBtn = "Button";
    std::string CoinIcon = "Button/CoinIcon";
    std::string CoinLab = "Button/CoinLab";
    std::string ButtonText = "Button/ButtonText";
    std::string CompletionImg = "Done";

    // What a row shows for an entry and its real cost.
    struct Look {
        std::string title;
        bool showCoin = false;
        std::string coinText;
        bool showCaption = false;
        std::string caption;
    };
    // Title from NameLocalID (the raw Name when it is -1); a cost below 1 is free ("10236"); an ad
    // entry offers its coins for a video ("10017").
    static Look LookFor(const DressUpTaskInfo& model, int32_t cost);

    DressUpTaskRef model;                                               // design name
    std::function<void(const DressUpTaskRef&, TaskCell*)> ClickAction;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void RefreshUI(const DressUpTaskRef& entry);
    void ShowConfirmBtn(bool show);
    void OnConfirmClick();
    void SetAlpha(float alpha);
    // The ad cell's button pulses until the next refresh.
    void BtnAnimation();
    void StopBtnAnimation();
    // A new row grows in and fades in; a finished row shows its stamp and fades out.
    void SpawnAnimation(std::function<void()> completionBlock);
    void ComleteAnimation(std::function<void()> completionBlock);  // design name

  private:
    bool m_Bound = false;
    Engine::Sequence m_BtnSequence;
};

}  // namespace DrelkGame
