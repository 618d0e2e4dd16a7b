#pragma once
// What the gift dialogs with the mascot (new player gift, discount store) share: their template's
// parts, the panel's place, the mascot's tip and its slide in.
//
// Template fields are paths below the dialog.
#include <string>

#include "engine/tween/Sequence.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class MascotGiftDialog : public BaseDialog {
  public:
    // design names
    std::string dog = "Mascot/Dog";
    std::string bubbleTips = "Mascot/BubbleTips";
    std::string panelRoot = "PanelRoot";
    std::string closeButton = "BtnClose";

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

  protected:
    Engine::GameObject* Obj(const std::string& path) const;
    // Where the panel goes: the panel root, else the dialog itself.
    Engine::GameObject& PanelParent() const;
    // The mascot's bubble says the dictionary's text for `key`.
    void SetTip(const char* key) const;
    void PlayMascot();

    Engine::Sequence m_Mascot;
};

}  // namespace DrelkGame
