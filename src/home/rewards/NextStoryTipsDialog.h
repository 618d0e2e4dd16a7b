#pragma once
// Tells the player the story goes on: new chapters wait in an update from the store, or the next
// chapter is coming soon. It knows no story logic; its opener gives the texts, the picture and the
// actions.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"
#include "shell/ui/MessageDialogData.h"

namespace DrelkGame {

class NextStoryTipsDialog : public BaseDialog {
  public:
    // design names; paths below the dialog
    std::string TitleTxt = "Panel/Title";
    std::string Content = "Panel/Content";
    std::string BtnText = "Panel/BtnConfirm/Label";
    std::string VipIcon = "Panel/VipIcon";
    std::string ImgContent = "Panel/Image";
    std::string CloseButton = "Panel/BtnClose";
    std::vector<std::string> contentSprites = {"atlas/Rewards:story_update", "atlas/Rewards:story_soon"};

    // The task list's coming-soon cell: with new chapters out in the store, the update variant (a
    // button to the store page, the first picture); else the coming-soon one (no button, the
    // second picture).
    static void ShowComingSoon(bool newChapterOut = false);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnCloseBtnClick();
    void OnConfirmBtnCLick();  // design name

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;

    std::shared_ptr<MessageDialogData> m_Data;
};

}  // namespace DrelkGame
