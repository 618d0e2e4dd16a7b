#pragma once
// Two switches over the guides. The debug dialog's guide-block switch (a preference) keeps the
// first guide line from opening. Scripted driver runs start with the guides off, so that scripts
// written before the guides tap where they always tapped; a script turns them on ("guide on").
namespace DrelkGame {

class GuideSwitches {
  public:
    static constexpr const char* kGuideBlockKey = "DebugGuideBlock";
    // The debug dialog's switch: 1 blocks the first guide line.
    static int GuideBlock();
    static void SetGuideBlock(int value);
    // Off: no show entry opens and no level starts its match guide.
    static bool Enabled() { return s_Enabled; }
    static void SetEnabled(bool enabled) { s_Enabled = enabled; }

  private:
    static inline bool s_Enabled = true;
};

}  // namespace DrelkGame
