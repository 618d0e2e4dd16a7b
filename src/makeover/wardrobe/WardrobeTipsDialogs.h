#pragma once
// The wardrobe's small dialogs: the money tips (form 10186: money is won in levels; its play
// button starts one), the unlock tips (form 10185: which of the two unlock conditions hold) and
// the character unlock notice (form 10188).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"
#include "shell/ui/WardrobeMoneyTipsData.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

// Finds children and wires buttons of a dialog by path.
class WardrobeTipsBase : public BaseDialog {
  public:
    Engine::GameObject* Find(const std::string& path) const;

  protected:
    void Button(const std::string& path, std::function<void()> run);
};

class WardrobeMoneyTipsDialog : public WardrobeTipsBase {
  public:
    using Data = WardrobeMoneyTipsData;
    static constexpr int FormId = 10186;
    static constexpr int RefillLiveDialog = 10014;

    void ClickClose() { Close(); }
    void PlayScene();
    const Data& data() const { return m_Data; }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    void Go();
    Data m_Data;
};

class WardrobeUnlockTipsDialog : public WardrobeTipsBase {
  public:
    static constexpr int FormId = 10185;
    static constexpr int WardrobeUnlockLevel = 46;
    std::string state1 = "Panel/Chapter/Done";  // design names
    std::string state2 = "Panel/Level/Done";

    void ClickClose() { Close(); }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
};

class WardrobeCharacterUnlockDialog : public WardrobeTipsBase {
  public:
    struct Data {
        int id = 1;  // 1-based character number
    };
    static constexpr int FormId = 10188;
    // By character number - 1 (design names).
    // Pictures loaded by path.
    std::vector<std::string> bgSprites = {"DirSystem/Character/ethan", "DirSystem/Character/sofia",
                                          "DirSystem/Character/mia",   "DirSystem/Character/ava",
                                          "DirSystem/Character/lucas", "DirSystem/Character/chloe"};
    std::vector<std::string> lanTxt = {"20181", "20182", "20183", "20184", "20185", "20186"};
    std::string bg = "Panel/Head";
    std::string name = "Panel/Name";
    std::string btn = "Panel/BtnGotIt";

    void ClickClose() { Close(); }
    void GotIt();

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    Data m_Data;
};

}  // namespace DrelkGame
