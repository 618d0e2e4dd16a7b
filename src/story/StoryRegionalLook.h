#pragma once
// The band look of a talk: two masks narrow the picture to a horizontal band.
namespace DrelkGame {

class StoryRegionalLook {
  public:
    enum class RegionalLookMotion { AlwaysExist = 0, ExpandShrink = 1 };
    static constexpr float ENTER_TIME = 0.6f;  // design name
    static constexpr float EXIT_TIME = 0.6f;   // design name

    bool showRegionalLook = false;
    RegionalLookMotion enterType = RegionalLookMotion::AlwaysExist;
    float height = 0;
    float verticalOffset = 0;
    RegionalLookMotion exitType = RegionalLookMotion::AlwaysExist;
};

}  // namespace DrelkGame
