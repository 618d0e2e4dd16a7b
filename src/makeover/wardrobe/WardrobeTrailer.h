#pragma once
// The one-time wardrobe trial offer (form 10141) that the new-player rules open: accepting flies a
// trail to the home page's wardrobe button and then opens the wardrobe; closing flies the trail
// and closes, so the player sees where the wardrobe lives.
#include <any>
#include <string>

#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class WardrobeTrailer : public BaseDialog {
  public:
    static constexpr int FormId = 10141;
    static constexpr int MainPageUI = 10000;
    static constexpr float TrailSeconds = 0.8f;
    // The home page's wardrobe button, where the trail lands: the design's path, else the place
    // our home page's bottom bar has it (the character unlock notice flies there too).
    static constexpr const char* HomeWardrobeButton = "BottomMainArea/NewDressModeBar/wardrobeBtn";
    static constexpr const char* HomeWardrobeIcon = "BottomBar/wardrobeIcomBtn";

    // Layout paths (the first a design name).
    std::string WardrobeBtn = "Panel/BtnAccept";
    std::string closeButton = "Panel/BtnClose";

    void OnClickAccept();
    void ClickClose();
    void OnClickClose() { Close(); }
    void EnterWardrobe();
    // The home page's wardrobe button when the home page is open.
    static Engine::GameObject* HomeButton();

    Engine::GameObject* Find(const std::string& path) const;
    void Reflect(Engine::FieldVisitor& v) override;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    // Steps 2 to 4 of entering: the guide and the opening, after the dialog has gone.
    static void OpenWardrobe();
};

}  // namespace DrelkGame
