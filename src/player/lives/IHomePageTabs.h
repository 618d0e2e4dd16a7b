#pragma once
// What the lives cell needs of the home page (an area above the player's): its selected tab, which
// the get-life dialog takes as its opener's number, and the skin view it closes before opening.
namespace DrelkGame {

class IHomePageTabs {
  public:
    virtual ~IHomePageTabs() = default;
    virtual int TabBarSelectIndex() const = 0;  // design name
    virtual void CloseSkinView() = 0;
};

}  // namespace DrelkGame
