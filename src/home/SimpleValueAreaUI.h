#pragma once
// The currency bar (form 10128) shown over other screens: the player's coins or diamonds, as the
// open data's ValueAreaParams asks, kept up to date while it shows (the story's paid choices open
// it with the coins, so the player sees the balance before and after paying).
//
// Template fields are paths below the form's root.
#include <string>

#include "shell/ui/UGuiForm.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class SimpleValueAreaUI : public UGuiForm {
  public:
    std::string coinCell = "Bar/Coin";
    std::string coinText = "Bar/Coin/Text";
    std::string diamondCell = "Bar/Diamond";
    std::string diamondText = "Bar/Diamond/Text";

    void Reflect(Engine::FieldVisitor& v) override;
    void Refresh();
    // One balance or none.
    void ShowCoinCurrentCell();
    void ShowDiamondCurrentCell();
    void HideAll();

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    Engine::GameObject* Child(const std::string& path) const;
    void SetCount(const std::string& path, int32_t count) const;
    void ShowCells(bool coin, bool diamond) const;
};

}  // namespace DrelkGame
