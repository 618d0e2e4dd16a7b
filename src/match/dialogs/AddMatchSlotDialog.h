#pragma once
// The extra-slot offer (form 10172), shown at the start of a level the player failed before:
// watching a rewarded ad adds an eighth slot to the slot bar for this attempt.
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class AddMatchSlotDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10172;
    static constexpr const char* AdPlacement = "KZ_add_match_slot";
    static constexpr const char* getButton = "Panel/BtnGet";
    static constexpr const char* closeButton = "Panel/BtnClose";

    // Whether a level start offers the extra slot.
    static bool ShouldOffer(int levelFailCount, int currentLevel, float limitedSlotSecondsLeft,
                            int vipFreeSlotsLeft, int slotCount);

    void ClickGet();
    void ClickClose() { Close(true); }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace DrelkGame
