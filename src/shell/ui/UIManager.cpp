/*
 * Opens the shared pop-ups: each call packs its arguments into the data its dialog expects and
 * hands that to UIExtension::OpenUIForm with the form's id. Most data travels as a shared_ptr
 * inside the std::any, so copies of the any share one object; a toast carries its string directly.
 * The results of the openings are dropped, so a caller does not learn whether a pop-up opened, was
 * queued or failed.
 */
#include "shell/ui/UIManager.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "foundations/text/CompositeFormat.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "home/CommonRewardsData.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/LoadingDialogData.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/PurchaseSuccessParams.h"

namespace DrelkGame {

namespace {

// The preload and the story play no reward flights: the top bar they would fly to is not there.
bool FlyRewardsInCurrentProcedure() {
    // Without a procedure component the flights are allowed; they are turned off only by the two
    // names below.
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    if (!procedures) return true;
    std::string name = procedures->CurrentProcedureName();
    return name != "ProcedurePreload" && name != "ProcedureStory";
}

}  // namespace

void UIManager::Toast(const std::string& toast) {
    // The string is copied into the any, so the caller's text need not outlive the call.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GlobalToast, std::any(toast), true, false);
}

void UIManager::Toast(const char* toast, const std::string& arg) {
    // A null format is refused here, before it could reach the formatter.
    if (!toast) throw std::invalid_argument("Format is invalid.");
    Toast(CompositeFormat::Format(toast, {arg}));
}

// The overlay follows the ordinary queue rules: if its row is mutex and another mutex form shows,
// it waits rather than appearing at once.
void UIManager::ShowLoading(bool dog, float duraing, std::function<void()> timeOutBlock) {
    auto data = std::make_shared<LoadingDialogData>();
    data->duration = duraing;
    data->timeOutBlock = std::move(timeOutBlock);
    data->dog = dog;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LoadingUI, std::any(data), true, false);
}

void UIManager::CloseLoading() {
    // One component pointer serves both steps, the close of an open overlay and the cancel of one
    // still loading. With no overlay open the first step does nothing, and the second still runs.
    Framework::UIComponent* ui = UIExtension::UI();
    UIExtension::CloseUIForm(ui, UIFormType::LoadingUI);
    // An overlay asked for this frame is still loading: it must not show up after the close.
    if (DialogQueue* queue = DialogQueue::Find(ui))
        queue->CancelLoadingUIForm(ToFormId(UIFormType::LoadingUI));
}

bool UIManager::IsLoading() {
    UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LoadingUI);
    // An overlay that is open but inactive, itself or through a parent, does not count as loading.
    return form && form->gameObject()->activeInHierarchy();
}

// The overload for server records. It uses every argument, unlike the RewardItem overload below,
// and the type of the vector's elements decides which of the two a call reaches.
void UIManager::PopRewards(const std::string& title, const std::vector<OldItemData>& rewards,
                           std::function<void()> CloseCB, const std::string& subTitle, int options,
                           bool isEnQueue, bool jumpTheQueue) {
    auto data = std::make_shared<CommonRewardsData>();
    data->TitleStr = title;
    data->SubTitleStr = subTitle;
    data->CloseAction = std::move(CloseCB);
    data->Options = options;
    // The dialog shows reward items: one per server record, with the record's resolved id. The
    // caller's records resolve here, so a later grant from them gives the item shown.
    data->ItemDatas.reserve(rewards.size());
    // The name is left empty; only the id and count are carried over. Two records with the same id
    // stay two entries, as nothing is merged, and an empty list still opens the dialog.
    for (const OldItemData& reward : rewards)
        data->ItemDatas.emplace_back(reward.RealId(), std::string(), reward.num);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CommonRewardsDialog, std::any(data), isEnQueue,
                            jumpTheQueue);
}

// Opens the purchase success dialog in its congratulation mode instead of the common rewards
// dialog. The title, subtitle and options have no effect here, and a request to jump the queue is
// ignored: a waiting dialog goes in as an ordinary entry.
void UIManager::PopRewards(const std::string& /*title*/, std::vector<RewardItem> rewards,
                           std::function<void()> CloseCB, const std::string& /*subTitle*/, int /*options*/,
                           bool isEnQueue, bool /*jumpTheQueue*/) {
    auto data = std::make_shared<PurchaseSuccessParams>();
    data->Rewards = std::move(rewards);
    data->CloseAction = std::move(CloseCB);
    data->Mode = PurchaseSuccessMode::Congratulation;
    // Decided when the pop-up is requested, not when it shows: a dialog that waits in the queue
    // keeps the answer for the procedure that was current at the request.
    data->ShowFlyEffects = FlyRewardsInCurrentProcedure();
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PurchaseSuccessDialogExp, std::any(data),
                            isEnQueue, false);
}

// Wraps the record in a one-element list for the overload above, with queueing allowed and no
// jump.
void UIManager::PopRewards(const std::string& title, const OldItemData& reward, std::function<void()> CloseCB,
                           const std::string& subTitle, int options) {
    reward.RealId();  // picked before the copy, so the caller's record and the one shown agree
    PopRewards(title, std::vector<OldItemData>{reward}, std::move(CloseCB), subTitle, options, true, false);
}

// Carries two separate reward lists, ordinary and VIP, in one dialog. The records are moved in as
// they are, with no conversion to RewardItem, and the type goes along for the dialog to read.
void UIManager::PopFantasyPassRewards(FantasyPassType type, const std::string& title,
                                      std::vector<OldItemData> rewards, const std::string& vipTitle,
                                      std::vector<OldItemData> vipRewards, std::function<void()> CloseCB,
                                      const std::string& subTitle, int options, bool isEnQueue,
                                      bool jumpTheQueue) {
    auto data = std::make_shared<VelmoraSeasonRewardDialog::Data>();
    data->Title = title;
    data->VipTitle = vipTitle;
    data->SubText = subTitle;
    data->ItemDatas = std::move(rewards);
    data->VipItemDatas = std::move(vipRewards);
    data->CloseAction = std::move(CloseCB);
    data->Options = options;
    data->passType = type;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonRewardDialog, std::any(data),
                            isEnQueue, jumpTheQueue);
}

}  // namespace DrelkGame
