/*
 * Turns short calls from the feature screens into form openings, by two routes. Toasts and the
 * loading overlay go straight to UIExtension with a form type and their data. Reward pop-ups are
 * packed into a request and handed to an opener kept in one shared RewardDialogs, so
 * SetRewardDialogs has to run before a pop-up can show.
 */
#include "ui/UIManager.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundations/text/CompositeFormat.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "shell/ui/DialogQueue.h"
#include "shell/ui/LoadingDialogData.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

namespace {

// The preload and the story play no reward flights: the top bar they would fly to is not there.
bool FlyRewardsInCurrentProcedure() {
    // Without a procedure component the flights are allowed. The match is by procedure name, so
    // renaming either procedure means changing the text here too.
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    if (!procedures) return true;
    std::string name = procedures->CurrentProcedureName();
    return name != "ProcedurePreload" && name != "ProcedureStory";
}

// The one set of openers, built on first use, so registration works however early it is called.
UIManager::RewardDialogs& Dialogs() {
    static UIManager::RewardDialogs dialogs;
    return dialogs;
}

// With no opener the request is dropped here together with its close callback, which then does not
// run; a caller must not count on that callback for work that has to happen.
template <class F, class R>
void Open(const F& opener, R request, const char* what) {
    if (!opener) {
        Engine::Log::Warning(Engine::Str("UIManager: no ", what, " dialog is registered; nothing opens"));
        return;
    }
    opener(std::move(request));
}

}  // namespace

void UIManager::Toast(const std::string& toast) {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GlobalToast, std::any(toast), true, false);
}

void UIManager::Toast(const char* toast, const std::string& arg) {
    // The check comes before any std::string is made from the pointer, since building one from
    // null is undefined.
    if (!toast) throw std::invalid_argument("Format is invalid.");
    // The format "Got {0}" with "5" becomes "Got 5", which then goes through the one-argument
    // overload.
    Toast(CompositeFormat::Format(toast, {arg}));
}

void UIManager::ShowLoading(bool dog, float duraing, std::function<void()> timeOutBlock) {
    // The form receives the shared pointer inside the std::any, so it must cast to exactly
    // std::shared_ptr<LoadingDialogData>; a cast to the plain struct would fail.
    auto data = std::make_shared<LoadingDialogData>();
    data->duration = duraing;
    data->timeOutBlock = std::move(timeOutBlock);
    data->dog = dog;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LoadingUI, std::any(data), true, false);
}

// Handles both states of the overlay: the first call closes an open form, the second cancels a
// pending one. When no queue is found for the UI component, only the close applies.
void UIManager::CloseLoading() {
    Framework::UIComponent* ui = UIExtension::UI();
    UIExtension::CloseUIForm(ui, UIFormType::LoadingUI);
    // An overlay asked for this frame is still loading: it must not show up after the close.
    if (DialogQueue* queue = DialogQueue::Find(ui))
        queue->CancelLoadingUIForm(ToFormId(UIFormType::LoadingUI));
}

bool UIManager::IsLoading() {
    // No form gives false, and so does a form whose object, or a parent of it, is switched off.
    UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LoadingUI);
    return form && form->gameObject()->activeInHierarchy();
}

// Replaces all three openers at once. An opener left empty in `dialogs` clears the one set before,
// so areas that register separately have to be gathered into one struct first.
void UIManager::SetRewardDialogs(RewardDialogs dialogs) {
    Dialogs() = std::move(dialogs);
}

void UIManager::PopRewards(const std::string& title, const std::vector<OldItemData>& rewards,
                           std::function<void()> CloseCB, const std::string& subTitle, int options,
                           bool isEnQueue, bool jumpTheQueue) {
    CommonRewardsRequest request;
    request.title = title;
    request.subTitle = subTitle;
    request.close = std::move(CloseCB);
    request.options = options;
    request.isEnQueue = isEnQueue;
    request.jumpTheQueue = jumpTheQueue;
    // The dialog shows reward items: one per server record, with the record's resolved id. The
    // caller's records resolve here, so a later grant from them gives the item shown.
    request.items.reserve(rewards.size());
    // Order is kept and nothing is merged: two records of the same id with counts 2 and 3 give two
    // items, not one of 5.
    for (const OldItemData& reward : rewards)
        request.items.emplace_back(reward.RealId(), std::string(), reward.num);
    Open(Dialogs().commonRewards, std::move(request), "common rewards");
}

// The element type of `rewards` selects this dialog: RewardItem lists come here and go on
// unchanged, while OldItemData lists go to the common rewards dialog.
void UIManager::PopRewards(const std::string& /*title*/, std::vector<RewardItem> rewards,
                           std::function<void()> CloseCB, const std::string& /*subTitle*/, int /*options*/,
                           bool isEnQueue, bool /*jumpTheQueue*/) {
    PurchaseSuccessRequest request;
    request.rewards = std::move(rewards);
    request.close = std::move(CloseCB);
    // Decided when the pop-up is asked for, not when a queued dialog finally shows, so a procedure
    // change in between does not alter it.
    request.showFlyEffects = FlyRewardsInCurrentProcedure();
    request.isEnQueue = isEnQueue;
    Open(Dialogs().purchaseSuccess, std::move(request), "purchase success");
}

void UIManager::PopRewards(const std::string& title, const OldItemData& reward, std::function<void()> CloseCB,
                           const std::string& subTitle, int options) {
    reward.RealId();  // picked before the copy, so the caller's record and the one shown agree
    // Naming the vector type picks the server record overload. The last two arguments are spelled
    // out: queued, without jumping ahead.
    PopRewards(title, std::vector<OldItemData>{reward}, std::move(CloseCB), subTitle, options, true, false);
}

// The records go on as they came, with no RealId call here, unlike the common rewards, and the
// normal and vip lists stay separate up to the dialog. Both lists are taken by value, so a caller
// that still needs its own passes a copy.
void UIManager::PopFantasyPassRewards(FantasyPassType type, const std::string& title,
                                      std::vector<OldItemData> rewards, const std::string& vipTitle,
                                      std::vector<OldItemData> vipRewards, std::function<void()> CloseCB,
                                      const std::string& subTitle, int options, bool isEnQueue,
                                      bool jumpTheQueue) {
    SeasonRewardsRequest request;
    request.type = type;
    request.title = title;
    request.vipTitle = vipTitle;
    request.subTitle = subTitle;
    request.rewards = std::move(rewards);
    request.vipRewards = std::move(vipRewards);
    request.close = std::move(CloseCB);
    request.options = options;
    request.isEnQueue = isEnQueue;
    request.jumpTheQueue = jumpTheQueue;
    Open(Dialogs().seasonRewards, std::move(request), "season pass rewards");
}

}  // namespace DrelkGame
