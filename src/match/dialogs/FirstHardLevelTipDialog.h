#pragma once
// The first hard level tip (form 10169): greets the first hard and the first super hard level the
// player meets, names the difficulty and shows the bigger reward such levels pay.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class FirstHardLevelTipDialog : public BaseDialog {
  public:
    class Data {
      public:
        std::function<void()> closeCallBack;
        // 1 hard, 2 super hard.
        int levelPosition = 1;
    };

    static constexpr int FormId = 10169;
    static constexpr const char* HardShownSetting = "HasShownHardLevelTipPopup";
    static constexpr const char* SuperHardShownSetting = "HasShownSuperHardLevelTipPopup";
    static constexpr const char* txtTitle = "Panel/Banner/Title";  // design name
    // The title's outline, on the title itself.
    static constexpr const char* txtTitleOutline = txtTitle;                        // design name
    static constexpr const char* imgTipBg = "Panel/Bg";                             // design name
    static constexpr const char* imgBannerTipBg = "Panel/Banner";                   // design name
    static constexpr const char* hardCoin = "Panel/MoreReward/HardCoin";            // design name
    static constexpr const char* superHardCoin = "Panel/MoreReward/SuperHardCoin";  // design name
    static constexpr const char* moreRewardObj = "Panel/MoreReward";                // design name
    static constexpr const char* tipBanner = "Panel/Banner";                        // design name
    static constexpr const char* tapToContinue = "Panel/TapToContinue";             // design name
    static constexpr const char* txtDesc = "Panel/Desc";                            // design name

    // design names
    // Sprites and colours by position - 1, from the template.
    std::vector<std::string> spriteTipbg = {"atlas/LevelDialogs:panel_hard",
                                            "atlas/LevelDialogs:panel_super"};
    std::vector<std::string> spriteBannerTipbg = {"atlas/LevelDialogs:btn_purple",
                                                  "atlas/LevelDialogs:ribbon"};
    std::vector<Engine::Color> txtColors = {{0.36f, 0.16f, 0.62f, 1}, {0.62f, 0.14f, 0.1f, 1}};
    std::vector<Engine::Color> txtTitleColors = {{0.36f, 0.16f, 0.62f, 1}, {0.55f, 0.08f, 0.06f, 1}};

    // Which tip a level start shows (0 none), and marks it shown: the tip of a position shows once.
    static int TipToShow(int position);

    void TapToContinue();
    const std::shared_ptr<Data>& data() const { return m_Data; }
    Engine::GameObject* Find(const std::string& path) const;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    std::shared_ptr<Data> m_Data;
};

}  // namespace DrelkGame
