#pragma once
// The open data of the season forms, apart from the forms so that the rules can open them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace DrelkGame {

class VelmoraSeasonGradeReward;

// Form 10106 (VelmoraSeasonDialog::Data).
struct VelmoraSeasonDialogData {
    bool playAni = false;  // design names
    int lastCrown = 0;
    int lastTotalCrown = 0;
    int lastGrade = 0;
    // 1 the home entrance, 2 the season-start dialog, 3 the level success screen.
    int source = 0;
    std::function<void()> closeCallBack;  // design name
};

// Form 10107 (VelmoraSeasonOpenOverDialog::Data): 1 for the play button, 0 for close.
struct VelmoraSeasonOpenOverDialogData {
    std::function<void(int)> closeAction;  // design name
    bool isOpen = false;                   // design name
};

// Form 10108: the pass on offer in the last minutes of a season.
struct VelmoraSeasonAlertDialogData {
    std::string purchase_id;  // design name
    double price = 0.0;
    int source_type = 0;                                // design name
    std::function<void()> OnCloseAction;                // design name
    std::function<void()> PurchaseSuccessAction;        // design name
    std::function<void()> PurchaseSuccessCloseAction;   // design name
    bool PurchaseSuccessDialogEnterMutexQueue = false;  // design name
};

// Form 10163.
struct PassFreeBonusRewardData {
    std::shared_ptr<VelmoraSeasonGradeReward> gradeReward;  // design name
    std::function<void()> closeAction;                      // design name
};

}  // namespace DrelkGame
