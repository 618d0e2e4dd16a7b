#pragma once
// The home page's entrance to the VIP club: its button opens the club, its red dot follows the
// club's state, and it shows only while the club is open to the player. Coming back from the
// fifth chapter's story the silver guide shows once.
#include <string>

namespace DrelkGame {

class UGuiForm;

class HomeVipEntrance {
  public:
    static constexpr const char* kButton = "RightArea/benefitBtn";
    static constexpr const char* kRedDot = "RightArea/benefitBtn/RedDot";
    static constexpr const char* kSliverGuideShown = "SliverVipGuideShown";

    // Once, when the page is made: the button's tap.
    static void Bind(UGuiForm* page);
    // At each opening: the listeners that keep the entrance current, and the entrance itself.
    static void OnOpen(UGuiForm* page, bool fromStory);
    static void Refresh(UGuiForm* page);
};

}  // namespace DrelkGame
