/*
 * Decides when the offer applies and connects its two buttons. The get button asks for a rewarded
 * ad, and the reward callback closes the dialog and passes the booster to the running game through
 * TileGameLink.
 */
#include "match/dialogs/AddMatchSlotDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "match/dialogs/TileGameLink.h"
#include "player/lives/IRewardedAds.h"

namespace DrelkGame {

bool AddMatchSlotDialog::ShouldOffer(int levelFailCount, int currentLevel, float limitedSlotSecondsLeft,
                                     int vipFreeSlotsLeft, int slotCount) {
    // All conditions must hold: one failure at level 11 with no limited time, no free slots and 7
    // slots gives true, while level 10 or 8 slots gives false.
    return levelFailCount > 0 && currentLevel > 10 && limitedSlotSecondsLeft <= 0.0f &&
           vipFreeSlotsLeft < 1 && slotCount <= 7;
}

void AddMatchSlotDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<AddMatchSlotDialog> self(this);
    auto bind = [&](const char* path, void (AddMatchSlotDialog::*handler)()) {
        Engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        // A missing child or button is skipped, leaving that action without a click handler.
        if (button)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(getButton, &AddMatchSlotDialog::ClickGet);
    bind(closeButton, &AddMatchSlotDialog::ClickClose);
}

void AddMatchSlotDialog::OnDestroy() {
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(AdPlacement);
    BaseDialog::OnDestroy();
}

void AddMatchSlotDialog::ClickGet() {
    Engine::Ref<AddMatchSlotDialog> self(this);
    IRewardedAds* ads = IRewardedAds::Current();
    // With no ad service the click does nothing and the dialog stays open.
    if (!ads) return;
    ads->ShowRewardedAD(
        AdPlacement,
        [self](const std::string&, const Services::AdReward&) {
            // The reward arrives later, so the dialog and the game are both checked again; if the
            // dialog is gone, no slot is added.
            if (!self) return;
            self->Close(true);
            const TileGameLink& game = TileGameLink::Get();
            if (game.IsRunning() && game.handleBoosterClick)
                game.handleBoosterClick(BoosterType::AddSlot, true);
        },
        true);
}

}  // namespace DrelkGame
