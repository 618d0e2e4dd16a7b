/*
 * Fills a pooled list from the reward table once the opening animation is over, then scrolls it to
 * the current step after a short wait. The manager supplies the step and the countdown text, so
 * the dialog keeps no event state of its own. All cells share one tips object and one full mask;
 * tapping the mask hides both.
 */
#include "events/collect/LuckyGatheringRewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectDialogParts.h"
#include "events/collect/CollectRewardCell.h"
#include "events/collect/TileCollectManager.h"
#include "events/season/VelmoraSeasonTips.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRCollectReward.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace CollectDialogParts;

void LuckyGatheringRewardDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* parent = Obj(this, itemParent);
    cellPool.Init(At<CollectRewardCell>(this, itemTemplate), parent ? parent->transform() : nullptr, true);
    OnClick(this, buttonMask, &LuckyGatheringRewardDialog::MaskButton);
    OnClick(this, "Panel/BtnInfo", &LuckyGatheringRewardDialog::OpenLuckyGatheringDialog);
    OnClick(this, "Panel/BtnClose", &LuckyGatheringRewardDialog::OnCloseClick);
    if (Engine::GameObject* mask = Obj(this, buttonMask)) mask->SetActive(false);
    if (Engine::GameObject* tips = Obj(this, m_GiftTipsReward)) tips->SetActive(false);
}

void LuckyGatheringRewardDialog::AfterScaleAnimation(const std::any&) {
    UpdateList();
    RefreshLeftTime();
    StartCoroutine(DelayScroll());
}

void LuckyGatheringRewardDialog::Update() {
    timeAcc += Engine::Time::deltaTime();
    // Frame times add up until a second has passed. The sum then restarts at 0, so an interval can
    // run slightly over a second but never under it.
    if (timeAcc < 1.0f) return;
    RefreshLeftTime();
    timeAcc = 0.0f;
}

void LuckyGatheringRewardDialog::UpdateList() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<DRCollectReward>() : nullptr;
    const int count = table ? static_cast<int>(table->Count()) : 0;
    cellPool.SetCount(count);
    Engine::GameObject* mask = Obj(this, buttonMask);
    auto* tips = At<VelmoraSeasonTips>(this, m_GiftTipsReward);
    // Step 1 at the bottom: the list climbs as the steps do.
    if (Engine::GameObject* content = Obj(this, itemParent))
        if (auto* rect = content->rectTransform())
            rect->SetSizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(count) + 40.0f});
    // Rows stack upwards with a margin of 20 at both ends. For 25 rows the content is 25 * 170 +
    // 40 = 4290 high; the middle of row 1 lies at 20 + 85 = 105 and that of row 25 at 20 + 170 *
    // 24.5 = 4185.
    for (int i = 0; i < count; ++i) {
        CollectRewardCell* cell = cellPool.GetItem(i);
        if (!cell) continue;
        cell->buttonMask = Engine::Ref<Engine::GameObject>(mask);
        cell->m_GiftTipsReward = Engine::Ref<VelmoraSeasonTips>(tips);
        if (auto* rect = cell->gameObject()->rectTransform())
            rect->SetAnchoredPosition({0.0f, 20.0f + kRowHeight * (static_cast<float>(i) + 0.5f)});
        // Table ids start at 1 while pool indices start at 0.
        cell->SetData(table->GetDataRow(i + 1));
    }
}

void LuckyGatheringRewardDialog::RefreshLeftTime() {
    if (auto* text = At<Engine::Text>(this, leftTimeTxt))
        text->SetText(TileCollectManager::Instance().GetLeftTime());
}

float LuckyGatheringRewardDialog::ScrollPosition(int currentStep) {
    // 0 is the bottom of the list, where step 1 sits. Step 13 gives 12 / 25 = 0.48 and step 23
    // gives 0.88; from step 24 on the list goes right to the top, which also covers step 26 after
    // a full table.
    if (currentStep > 23) return 1.0f;
    return static_cast<float>(currentStep - 1) / static_cast<float>(TileCollectManager::StepCount);
}

Engine::Coroutine LuckyGatheringRewardDialog::DelayScroll() {
    // The scroll position is a share of the content height, so this has to run after UpdateList
    // has set that height.
    co_await Engine::WaitForSeconds(0.1f);
    if (auto* scroll = At<Engine::ScrollRect>(this, scrollRect))
        scroll->SetVerticalNormalizedPosition(
            ScrollPosition(TileCollectManager::Instance().GetCurrentStep()));
}

void LuckyGatheringRewardDialog::MaskButton() {
    // Both objects were hidden in Awake too, so the list opens without a tip or a mask over it.
    if (auto* tips = At<VelmoraSeasonTips>(this, m_GiftTipsReward)) tips->ShowHide(false);
    if (Engine::GameObject* mask = Obj(this, buttonMask)) mask->SetActive(false);
}

void LuckyGatheringRewardDialog::OpenLuckyGatheringDialog() {
    Close(true);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckyGatheringDialog, {}, true, false);
}

void LuckyGatheringRewardDialog::OnCloseClick() {
    Close(true);
}

}  // namespace DrelkGame
