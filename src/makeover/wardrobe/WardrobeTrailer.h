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
    // The home page's wardrobe button, where the trail lands.
    static constexpr const char* HomeWardrobeButton = "BottomBar/wardrobeIcomBtn";

    // Layout paths (the first a design name).
    std::string WardrobeBtn = "Panel/BtnAccept";
    std::string closeButton = "Panel/BtnClose";

    void OnClickAccept();
    void ClickClose();
    void OnClickClose() { Close(); }
    void EnterWardrobe();

    Engine::GameObject* Find(const std::string& path) const;
    void Reflect(Engine::FieldVisitor& v) override;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    static Engine::GameObject* HomeButton();
    // Steps 2 to 4 of entering: the guide and the opening, after the dialog has gone.
    static void OpenWardrobe();
};

}  // namespace DrelkGame
