/*
 * Draws the bank as either full or collecting, lays the last-chance mode over that, and starts the
 * purchases. Open does the whole redraw from a copy of the manager's record; Update then only
 * moves the countdown. The shop rows are looked up by Open when the bank is full, so the buy
 * handlers depend on it having run. After a purchase the callback changes the buttons itself and
 * looks at the manager's live record, not at the copy.
 */
#include "events/piggybank/PiggyBankDlgPanel.h"

#include <cstdio>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "events/EventShopServices.h"
#include "events/EventSkeleton.h"
#include "events/EventUi.h"
#include "events/piggybank/PiggyBankManager.h"
#include "foundations/text/LocalizedPattern.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/tables/DRShop.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
// These two are the reward ids that FillPurchase picks out of a shop row's rewards.
constexpr int kDiamond = 2;
constexpr int kCoin = 3;
constexpr int kSourceType = 20;

void CloseDialog() {
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::PiggyBankDialog);
}

}  // namespace

void PiggyBankDlgPanel::Reflect(Engine::FieldVisitor& v) {
    v.Field("txtDiamond", txtDiamond);
    v.Field("txtCoin", txtCoin);
    v.Field("txtCountDown", txtCountDown);
    v.Field("bubble", bubble);
    v.Field("piggyBankSpine", piggyBankSpine);
}

void PiggyBankDlgPanel::Awake() {
    Engine::Transform* t = transform();
    Engine::Ref<PiggyBankDlgPanel> self(this);
    // Each handler goes through a checked reference, so a tap that arrives after the panel is
    // destroyed does nothing.
    auto bind = [&](const std::string& path, void (PiggyBankDlgPanel::*fn)()) {
        OnClick(t, path, [self, fn] {
            if (self) (self.get()->*fn)();
        });
    };
    bind(btnHighLevelBuy, &PiggyBankDlgPanel::OnHighLevelPurchaseClick);
    bind(btnCommonBuy, &PiggyBankDlgPanel::OnCommonPurchaseClick);
    bind(btnClose, &PiggyBankDlgPanel::OnCloseClick);
    bind(btnGiveUp, &PiggyBankDlgPanel::OnCloseClick);
    bind(btnMore, &PiggyBankDlgPanel::ClickMoreBtn);
    bind(btnGo, &PiggyBankDlgPanel::ClickGoBtn);
    SetText(t, "Ribbon/Title", Localized("30477"));
    SetText(t, "CollectState/Tips", Localized("30478"));
    SetText(t, normalBuyTips, Localized("30479"));
    SetText(t, btnGo + "/Label", Localized("30481"));
    SetText(t, btnGiveUp + "/Label", Localized("30482"));
}

void PiggyBankDlgPanel::Open(const std::optional<DialogData>& openData) {
    // Opening without data keeps the data of the opening before, and with it the mode that
    // LastChance reports.
    if (openData) dialogData = openData;
    Engine::Transform* t = transform();
    PiggyBankManager* bank = PiggyBankManager::Instance();
    bank->Init();
    // Read after Init and copied by value, so the figures stay those of this opening even if the
    // manager changes its record later.
    data = bank->Data() ? std::optional<PiggyBankData>(*bank->Data()) : std::nullopt;
    Engine::SkeletonGraphic* spine = EventSkeleton::At(t, piggyBankSpine);
    EventSkeleton::Reset(spine);
    Engine::GameObject* bubbleGo = Find(t, bubble);
    // A tween from an earlier opening would go on scaling the bubble after the reset to zero. This
    // comes before the missing-record return, so the bubble is hidden in that case too.
    m_Bubble.Kill();
    if (bubbleGo) bubbleGo->transform()->SetLocalScale({0, 0, 1});
    if (!data) return;
    float bubbleDelay = 0.6f;
    if (data->isFull) {
        SetShown(t, objFullState, true);
        SetShown(t, objCollectState, false);
        remainTime = static_cast<int>(bank->GetRemainTime());
        // Starts the first second afresh; a fraction left from an earlier opening would make the
        // first tick come early.
        TimeDiff = 0;
        SetShown(t, "CountDown", true);
        SetRemainTime(remainTime);
        SetText(t, txtDiamond, Localized("30426"));
        SetText(t, txtCoin, Localized("30426"));
        // Buy ignores a null row, so the buttons shown below have something to sell only once this
        // has run.
        SetPurchaseData();
        // Each offer has a live and a gray button driven by the same flag, so one of the two is
        // shown and the other hidden.
        SetShown(t, btnHighLevelBuy, !data->highLevelBought);
        SetShown(t, btnHighLevelBuyGray, data->highLevelBought);
        SetShown(t, btnCommonBuy, !data->commonBought);
        SetShown(t, btnCommonBuyGray, data->commonBought);
        EventSkeleton::Play(spine, "fall1", true);
        SetText(t, bubble + "/Text", Localized("30479"));
        bubbleDelay = 0.3f;
    } else {
        SetShown(t, objCollectState, true);
        SetShown(t, objFullState, false);
        SetShown(t, "CountDown", false);
        SetText(t, txtDiamond, std::to_string(data->diamondNum));
        SetText(t, txtCoin, std::to_string(data->coinNum));
        EventSkeleton::Play(spine, "fall", false);
        SetText(t, bubble + "/Text", Localized("30478"));
    }
    // The bubble pops after 0.3 s when the bank is full and after 0.6 s while it is collecting.
    if (bubbleGo) m_Bubble = Engine::Tweens::Scale(bubbleGo->transform(), 1.0f, 0.25f).SetDelay(bubbleDelay);
    // The progress rows get plain numbers in both states, unlike the amounts above, which turn
    // into a word when the bank is full. For example, 150 of 200 reads "150/200" and fills the bar
    // to 0.75.
    SetText(t, txtDiamondProgress, std::to_string(data->diamondNum) + "/" + std::to_string(data->diamondCap));
    SetText(t, txtCoinProgress, std::to_string(data->coinNum) + "/" + std::to_string(data->coinCap));
    // A cap of 0 never reaches here as a bank; guard the division anyway.
    SetFill(t, imgDiamondProgress,
            data->diamondCap > 0 ? static_cast<float>(data->diamondNum) / static_cast<float>(data->diamondCap)
                                 : 0.0f);
    SetFill(t, imgCoinProgress,
            data->coinCap > 0 ? static_cast<float>(data->coinNum) / static_cast<float>(data->coinCap) : 0.0f);
    // The last-chance mode leaves the high-level offer as the only one: the common offer goes, and
    // the give-up button stands in for the close button with the same handler.
    const bool last = LastChance();
    SetShown(t, normalBuyTips, !last);
    SetShown(t, ObjCommonShop, !last);
    SetShown(t, lightSmallLeft, !last);
    SetShown(t, lightSmallRight, !last);
    SetShown(t, lightBiglLeft, last);
    SetShown(t, lightBigRight, last);
    SetShown(t, btnClose, !last);
    // Killed in both modes, so that a delayed growth from an earlier opening can't run on into
    // this one.
    m_GiveUp.Kill();
    if (Engine::GameObject* giveUp = Find(t, btnGiveUp)) {
        giveUp->SetActive(last);
        if (last) {
            giveUp->transform()->SetLocalScale({0, 0, 1});
            // The button is active at once but has zero size for 2.5 s, and reaches full size at
            // 2.75 s.
            m_GiveUp = Engine::Tweens::Scale(giveUp->transform(), 1.0f, 0.25f).SetDelay(2.5f);
        }
    }
}

// Needs a record: data is read without a check here, and Open calls this only after testing it.
void PiggyBankDlgPanel::SetPurchaseData() {
    commonShop = EventShopServices::ShopRow(data->commonShopId);
    FillPurchase(commonShop, txtDiamondCommon, txtCoinCommon, txtPriceCommon, txtOriginPriceCommon,
                 txtCommonDiscount);
    highLevelShop = EventShopServices::ShopRow(data->highLevelShopId);
    FillPurchase(highLevelShop, txtDiamondHighLevel, txtCoinHighLevel, txtPriceHighLevel,
                 txtOriginPriceHighLevel, txtHighLevelDiscount);
}

void PiggyBankDlgPanel::FillPurchase(const DRShop* row, const std::string& diamondText,
                                     const std::string& coinText, const std::string& price,
                                     const std::string& originPrice, const std::string& discount) {
    if (!row) return;
    Engine::Transform* t = transform();
    // Other reward ids are passed over. Two entries with the same id are not added up; the later
    // one replaces the text.
    if (auto items = ItemManager::Instance().HandleRewardStr(row->Reward()))
        for (const RewardItem& item : *items) {
            if (item.rewardID == kDiamond) SetText(t, diamondText, std::to_string(item.rewardNum));
            if (item.rewardID == kCoin) SetText(t, coinText, std::to_string(item.rewardNum));
        }
    const EventShopServices& shop = EventShopServices::Get();
    SetText(t, price, shop.Price(*row));
    // The old price appears only when it is higher than the current one. Otherwise the text is
    // blanked, which also removes one left by an earlier opening.
    SetText(t, originPrice, row->OriginPrice() > row->Price() ? shop.OriginPrice(*row) : std::string());
    SetText(t, discount, LocalizedPattern::Discount(row->DiscountStringPopup()));
}

void PiggyBankDlgPanel::SetRemainTime(int seconds) {
    Engine::Transform* t = transform();
    // Hiding the countdown also stops Update, which returns while it is not shown, so the count
    // doesn't run below zero.
    if (seconds < 1) {
        SetShown(t, "CountDown", false);
        return;
    }
    char text[32];
    // Hours are not wrapped at 24: 93784 s gives 26 hours, 3 minutes and 4 seconds, written
    // "26:03:04".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    SetText(t, txtCountDown, text);
}

void PiggyBankDlgPanel::Update() {
    if (!data || !data->isFull || !Shown(transform(), "CountDown")) return;
    // Taking off one second instead of resetting to zero keeps the remainder: 1.02 leaves 0.02 for
    // the next tick. At most one second is counted per frame, so after a 5 s stall the display
    // catches up over the following frames.
    if (TimeDiff >= 1.0f) {
        TimeDiff -= 1.0f;
        --remainTime;
        SetRemainTime(remainTime);
    }
    TimeDiff += Engine::Time::deltaTime();
}

void PiggyBankDlgPanel::Buy(const DRShop* row, bool highLevel) {
    if (!row) return;
    Engine::Ref<PiggyBankDlgPanel> self(this);
    // The grant has recorded the purchase in the bank (in its own save); this only redraws.
    EventShopServices::Get().Buy(*row, kSourceType, true, [self, highLevel] {
        if (!self) return;
        Engine::Transform* t = self->transform();
        // The panel's own copy dates from before the purchase, so the bought flags have to come
        // from the manager.
        const PiggyBankData* now = PiggyBankManager::Instance()->Data();
        if (highLevel) {
            SetShown(t, self->btnHighLevelBuy, false);
            SetShown(t, self->btnHighLevelBuyGray, true);
        } else {
            SetShown(t, self->btnCommonBuy, false);
            SetShown(t, self->btnCommonBuyGray, true);
        }
        const bool cycleEnded = now && now->commonBought && now->highLevelBought;
        // In the last-chance mode the common offer is hidden, so nothing is left to sell after the
        // high-level one. In the normal mode the dialog stays until both are bought.
        if (cycleEnded || (highLevel && self->LastChance())) CloseDialog();
    });
}

void PiggyBankDlgPanel::OnHighLevelPurchaseClick() {
    Buy(highLevelShop, true);
}

void PiggyBankDlgPanel::OnCommonPurchaseClick() {
    Buy(commonShop, false);
}

void PiggyBankDlgPanel::OnCloseClick() {
    CloseDialog();
}

void PiggyBankDlgPanel::ClickMoreBtn() {
    // The false is read by the rules dialog as autoClose, so it stays open until the player closes
    // it.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::MoneyBoxTipsDialog, std::any(false), true, false);
}

void PiggyBankDlgPanel::ClickGoBtn() {
    CloseDialog();
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    // The dialog closes in any case, but a level starts only from this procedure; elsewhere the
    // tap does no more than close.
    if (!procedures || procedures->CurrentProcedureName() != "ProcedureDressUpScene") return;
    // Read once, so the request and the start call below can't name different levels.
    const int level = PuzzleMatchManager::CurrentLevel();
    LevelGoalDialogData request;
    request.levelNum = level;
    request.source = "MoneyBox";
    request.playAction = &LiveCurrentCell::OnGoalDialogPlayClick;
    request.closeAction = [] {};
    LevelFlow::StartLevelWithGoalData(level, request);
}

}  // namespace DrelkGame
