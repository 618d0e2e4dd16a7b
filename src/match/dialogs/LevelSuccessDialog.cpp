#include "match/dialogs/LevelSuccessDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/dialogs/TileGameLink.h"
#include "match/levels/LevelConfigManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/IRewardFlights.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "tracking/PlayerEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

const std::vector<int> LevelSuccessDialog::hideNextList = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 14, 18, 21, 23, 26, 30, 31, 36, 46};

namespace {

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

int CurrentChapter() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

void Notify(int eventId) {
    EventManager::Instance().NotifyEvent(eventId);
}

std::string Plus(int n) {
    return "+" + std::to_string(n);
}

// "+20%" for 0.2: the rate times 100 as a general number.
std::string RateText(float rate) {
    char text[32];
    std::snprintf(text, sizeof text, "+%.7g%%", static_cast<double>(rate) * 100.0);
    return text;
}

}  // namespace

// ---- rules ----

int LevelSuccessDialog::VictoryCoins(int position) {
    return position == 1 ? 300 : position == 2 ? 350 : 200;
}

int LevelSuccessDialog::VictoryMoney(int position, bool moneyOn) {
    if (!moneyOn) return 0;
    return position == 1 ? 100 : position == 2 ? 200 : 50;
}

int LevelSuccessDialog::MultiplierAt(float x) {
    const float d = std::fabs(x);
    if (d <= 28.0f) return 10;
    if (d <= 80.0f) return 8;
    return 5;
}

bool LevelSuccessDialog::HideNext(int level) {
    return std::find(hideNextList.begin(), hideNextList.end(), level) != hideNextList.end();
}

int LevelSuccessDialog::WithBonus(int amount, float rate) {
    if (rate <= 0.0f) return amount;
    return amount + static_cast<int>(static_cast<float>(amount) * rate);
}

// ---- opening ----

void LevelSuccessDialog::OpenLevelSuccessPopup(int levelId, int leftStep, int resultCoin, int resultDiamond,
                                               int extraRewardDiamond, bool bonusLevel, int resultMoney) {
    auto record = std::make_shared<LevelSuccessDialogData>();
    record->levelNum = levelId;
    record->RewardCoinCount = resultCoin;
    record->baseCoinCount = resultCoin;
    record->RewardDiamondCount = resultDiamond;
    record->RewardMoneyCount = resultMoney;
    record->extraRewardDiamondCount = extraRewardDiamond;
    record->LeftStep = leftStep;
    record->bonusLevel = bonusLevel;
    record->NextCloseAction = [levelId] { DoNextAction(levelId); };
    record->BackCloseAction = [levelId] {
        const int won = PuzzleMatchManager::CurrentLevel() - 1;
        const int position = LevelConfigManager::GetLevelPosition(won);
        if (position < 1) {
            DoBackAction(levelId);
            return;
        }
        const auto& services = LevelDialogServices::Get();
        // Without the chest the player still reaches the next level.
        if (!services.openLuckyChest ||
            !services.openLuckyChest(position, [levelId] { DoNextAction(levelId); }))
            DoNextAction(levelId);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), FormId, record, true, false);
    GameEventTracker::TrackLevelSuccess(2, levelId, "show");
}

Engine::GameObject* LevelSuccessDialog::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* LevelSuccessDialog::TextAt(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void LevelSuccessDialog::SetActive(const std::string& path, bool active) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(active);
}

bool LevelSuccessDialog::IsActive(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    return go && go->activeSelf();
}

void LevelSuccessDialog::SetText(const std::string& path, const std::string& text) const {
    if (Engine::Text* t = TextAt(path)) t->SetText(text);
}

void LevelSuccessDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<LevelSuccessDialog> self(this);
    auto bind = [&](const char* path, void (LevelSuccessDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Log::Warning(Str("LevelSuccessDialog: no button '", path, "' in the dialog"));
            return;
        }
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    if (Engine::GameObject* back = Find(BackButton))
        if (auto* rect = back->rectTransform()) m_BackButtonX = rect->anchoredPosition().x;
    bind(DoubleButton, &LevelSuccessDialog::ClickDoubleBtn);
    bind(spinNormalBtn, &LevelSuccessDialog::ClickNormalBtn);
    bind(NextButton, &LevelSuccessDialog::OnClickNextBtn);
    bind(BackButton, &LevelSuccessDialog::BackToDressUp);
    bind(TapToGetButton, &LevelSuccessDialog::TapToGetBtnClick);
    bind(becomeVipTips, &LevelSuccessDialog::OnClickBecomeVip);
    bind(diamondVIpNoAdTips, &LevelSuccessDialog::ClickDiamondAdFreeTips);
}

void LevelSuccessDialog::OnDestroy() {
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(DoubleAdPlacement);
    BaseDialog::OnDestroy();
}

void LevelSuccessDialog::OnOpen(const std::any& userData) {
    if (const auto* shared = std::any_cast<std::shared_ptr<LevelSuccessDialogData>>(&userData))
        m_Data = *shared;
    else if (const auto* value = std::any_cast<LevelSuccessDialogData>(&userData))
        m_Data = std::make_shared<LevelSuccessDialogData>(*value);
    else {
        Log::Error("LevelSuccessDialog: opened without its data; it pays nothing");
        m_Data = std::make_shared<LevelSuccessDialogData>();
    }
    BaseDialog::OnOpen(userData);
    HasGotLevelReward = false;
    isClosing = false;
    adGet = false;
    activityDone = false;
    m_RewardsGranted = false;
    m_DiamondsChosen = false;
    m_BonusApplied = false;
    m_BonusCoins = m_BonusDiamonds = false;
    currentAngle = clickAdAngle = 30.0f;
    m_Pointer.Kill();

    for (const char* path : {rewardEffect, extraDiamondStartEffect, extraDiamondMoveEffect, fishObj,
                             collectStartEffect, collectMoveEffect, moneyBoxSuccessCell, moneyBoxParent,
                             collectProgressBar, winStreakSuccessCelll, goldBenefitsICon, diamondVipICon})
        SetActive(path, false);

    const LevelSuccessDialogData& d = *m_Data;
    const bool withDiamonds = d.RewardDiamondCount >= 1 || d.extraRewardDiamondCount > 0;
    SetActive(CoinAndDiamondContain, withDiamonds);
    SetActive(OnlyCoinContainNew, !withDiamonds);
    SetText(extraDiamondCount, Plus(d.extraRewardDiamondCount));

    const auto& services = LevelDialogServices::Get();
    const bool spent = services.purchasedCost && services.purchasedCost() > 0;
    SetActive(diamondVIpNoAdTips,
              !LevelDialogServices::Ask(services.hasDiamondVip) && spent && d.levelNum > 1);
    SetText(txtDirectGetTip, Localized("30451"));
    if (withDiamonds && d.RewardDiamondCount < 1 && d.extraRewardDiamondCount > 0) SetText(DiamondText, "?");
    WriteCoinTexts();
    rewardDiamondNum = d.RewardDiamondCount;
    rewardMoneyNum = d.RewardMoneyCount;
    SetActive(Finger, false);

    UpdateActivityUIOnOpen();
    WritePendingReward();

    Engine::Ref<LevelSuccessDialog> self(this);
    AddEventListener(Constant::Event::OnBuyVipSuccess,
                     EventDelegate(this, "UpdateAdBtnVipUI",
                                   [self](const EventArgs&) {
                                       if (self) self->UpdateAdBtnVipUI();
                                   }),
                     "UpdateAdBtnVipUI");
    for (int id : {Constant::Event::UserDataCoinChangeNotify, Constant::Event::UserDataDiamondChangeNotify,
                   Constant::Event::UserDataMoneyChangeNotify})
        AddEventListener(id,
                         EventDelegate(this, "RefreshValueBar",
                                       [self](const EventArgs&) {
                                           if (self) self->RefreshValueBar();
                                       }),
                         "RefreshValueBar");
    RefreshValueBar();

    if (d.extraRewardDiamondCount > 0 && gameObject()->activeInHierarchy())
        StartCoroutine(ExtraDiamondFlight());
    else
        SwitchStatus(Status::Spin, false);

    const bool money = d.RewardMoneyCount != 0;
    SetActive(moneycell, money);
    SetActive(MidMoneyImage, money);
    SetActive(MoneyBigImage, money);
    SetActive(moneyTxt, money);
    SetActive(littleMoneyTxt, money);
    GameEventTracker::TrackLevelSuccess(1, d.levelNum, "show");
}

void LevelSuccessDialog::WriteCoinTexts() {
    const LevelSuccessDialogData& d = *m_Data;
    for (const char* path : {LittleCoinText, CoinText}) SetText(path, Plus(d.RewardCoinCount));
    for (const char* path : {littleMoneyTxt, moneyTxt}) SetText(path, Plus(d.RewardMoneyCount));
}

void LevelSuccessDialog::RefreshValueBar() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const UserModel& m = user->Model();
    SetText(CoinCellValue, std::to_string(m.CoinCount));
    SetText(DiamondCellValue, std::to_string(m.DiamondCount));
    SetText(MoneyCellValue, std::to_string(m.MoneyCount));
}

void LevelSuccessDialog::UpdateActivityUIOnOpen() {
    SetActive(valueBar, true);
}

void LevelSuccessDialog::OnClose(bool isShutdown, const std::any& userData) {
    m_Pointer.Kill();
    Engine::Tween::KillTarget(transform());
    RemoveAllEventListeners();
    BaseDialog::OnClose(isShutdown, userData);
}

void LevelSuccessDialog::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    BaseDialog::OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

int LevelSuccessDialog::PositionOfWonLevel() const {
    return LevelConfigManager::GetLevelPosition(PuzzleMatchManager::CurrentLevel() - 1);
}

// ---- the pending reward ----

void LevelSuccessDialog::WritePendingReward() const {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // Once granted nothing is owed any more: a late write would pay the win twice.
    if (!settings || !m_Data || m_RewardsGranted) return;
    // Diamonds are owed once the player has chosen them; "bonused" marks coins that already carry the
    // bonus, so a later start does not add it twice.
    nlohmann::json record{{"level", m_Data->levelNum},
                          {"coins", m_Data->RewardCoinCount},
                          {"money", m_Data->RewardMoneyCount},
                          {"diamonds", m_DiamondsChosen ? rewardDiamondNum : 0},
                          {"bonused", m_BonusApplied}};
    settings->SetString(PendingRewardKey, record.dump());
    // With the level progress: the record never reaches the disk without the win it pays for.
    ProgressSave::Now();
}

void LevelSuccessDialog::OweWinReward(int levelId, int coins, int money) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return;
    nlohmann::json record{
        {"level", levelId}, {"coins", coins}, {"money", money}, {"diamonds", 0}, {"bonused", false}};
    settings->SetString(PendingRewardKey, record.dump());
}

bool LevelSuccessDialog::GrantPendingReward() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    auto user = ProxyManager::userProxy();
    if (!settings || !user || !settings->HasSetting(PendingRewardKey)) return false;
    nlohmann::json record = nlohmann::json::parse(settings->GetString(PendingRewardKey, ""), nullptr, false);
    settings->RemoveSetting(PendingRewardKey);
    if (!record.is_object() || !record["coins"].is_number_integer() || !record["money"].is_number_integer()) {
        Log::Error("LevelSuccessDialog: the waiting level reward does not read; it is dropped");
        settings->Save();
        return false;
    }
    const int base = std::max(0, record["coins"].get<int>());
    const int coins =
        record.value("bonused", false)
            ? base
            : WithBonus(base, LevelDialogServices::Rate(LevelDialogServices::Get().coinBonusRate));
    const int money = std::max(0, record["money"].get<int>());
    const int chosen = record.contains("diamonds") && record["diamonds"].is_number_integer()
                           ? std::max(0, record["diamonds"].get<int>())
                           : 0;
    const int diamonds =
        record.value("bonused", false)
            ? chosen
            : WithBonus(chosen, LevelDialogServices::Rate(LevelDialogServices::Get().diamondBonusRate));
    const int level = record.value("level", 0);
    ProgressSave::Batch oneWrite;
    Log::Info(Str("LevelSuccessDialog: 补发关卡 ", level, " 的奖励: ", coins, " coins, ", money, " money, ",
                  diamonds, " diamonds"));
    // The record left the store above; the batch writes it with the currencies at once.
    user->AddCoin(coins, true);
    if (money > 0) user->AddMoney(money, true);
    if (diamonds > 0) user->AddDiamond(diamonds, true);
    PlayerEventTracker::TrackCoinGain("level_success", coins, level, CurrentChapter(), "free_get",
                                      "normal_level");
    if (diamonds > 0)
        PlayerEventTracker::TrackDiamondGain("level_success", diamonds, level, CurrentChapter());
    return true;
}

void LevelSuccessDialog::GrantRewards() {
    if (m_RewardsGranted || !m_Data) return;
    LandVipBonus();
    m_RewardsGranted = true;
    HasGotLevelReward = true;
    auto user = ProxyManager::userProxy();
    if (!user) {
        Log::Error("LevelSuccessDialog: no player record; the rewards wait for the next start");
        return;
    }
    ProgressSave::Batch oneWrite;
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->RemoveSetting(PendingRewardKey);
    const LevelSuccessDialogData& d = *m_Data;
    // One write: the pending record leaves with the coins, money and diamonds coming in.
    user->AddCoin(d.RewardCoinCount, false);
    if (rewardMoneyNum > 0) user->AddMoney(d.RewardMoneyCount, false);
    if (rewardDiamondNum > 0) user->AddDiamond(rewardDiamondNum, false);
    PlayerEventTracker::TrackCoinGain("level_success", d.RewardCoinCount, d.levelNum, CurrentChapter(),
                                      adGet ? "ad_more" : "free_get", "normal_level");
    if (rewardMoneyNum > 0) GameEventTracker::TrackCashGain("level_success", d.RewardMoneyCount);
    if (rewardDiamondNum > 0)
        PlayerEventTracker::TrackDiamondGain("level_success", rewardDiamondNum, d.levelNum, CurrentChapter());
}

void LevelSuccessDialog::StartFlights(std::function<void()> done) {
    GrantRewards();
    Engine::Ref<LevelSuccessDialog> self(this);
    auto after = [self](std::function<void()> completion) {
        if (!completion) return;
        // 0.1 s after the landing, and only while the dialog still shows.
        Engine::Sequence::Create().AppendInterval(0.1f).AppendCallback([self, completion] {
            if (self && self->gameObject()->activeInHierarchy()) completion();
        });
    };
    const bool big = rewardDiamondNum < 1;
    LevelRewardFlights::Start(LevelRewardFlights::Kind::Coin, Find(big ? CoinBigImage : MidCoinImage),
                              Find(CoinCellTarget), false, true, [after, done] {
                                  Notify(Constant::Event::UserDataCoinChangeNotify);
                                  after(done);
                              });
    if (rewardMoneyNum > 0)
        LevelRewardFlights::Start(LevelRewardFlights::Kind::Money, Find(big ? MoneyBigImage : MidMoneyImage),
                                  Find(MoneyCellTarget), false, false,
                                  [] { Notify(Constant::Event::UserDataMoneyChangeNotify); });
    if (rewardDiamondNum > 0)
        LevelRewardFlights::Start(LevelRewardFlights::Kind::Diamond, Find(MidDiamondImage),
                                  Find(DiamondCellTarget), false, false,
                                  [] { Notify(Constant::Event::UserDataDiamondChangeNotify); });
}

// ---- stages ----

void LevelSuccessDialog::SwitchStatus(Status status, bool anim) {
    m_Status = status;
    const int level = m_Data ? m_Data->levelNum : 0;
    switch (status) {
        case Status::Empty:
            for (const char* path :
                 {SpinArea, ContinueArea, CoinAdBtnArea, TapToGetArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            break;
        case Status::Spin:
            SetActive(TitleImage, true);
            SetActive(SpinArea, true);
            for (const char* path :
                 {ContinueArea, CoinAdBtnArea, TapToGetArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            SetActive(adIcon, level > 1);
            UpdateAdBtnVipUI();
            SetActive(spinNormalBtn, level >= 2);
            m_Pointer.Kill();
            if (Engine::GameObject* arrow = Find(ArrowImage)) {
                Engine::Vector3 p = arrow->transform()->localPosition();
                arrow->transform()->SetLocalPosition({PointerStartX, p.y, 0.0f});
            }
            UpdatePointer(PointerStartX);
            if (anim) {
                Engine::Ref<LevelSuccessDialog> self(this);
                FadeIn(SpinArea);
                Engine::Sequence::Create().AppendInterval(FadeSeconds).AppendCallback([self] {
                    if (self && self->m_Status == Status::Spin) self->StartPointer();
                });
            } else {
                StartPointer();
            }
            break;
        case Status::Continue:
            for (const char* path : {SpinArea, CoinAdBtnArea, TapToGetArea}) SetActive(path, false);
            if (!HasActivity())
                ShowContinueArea(ContinueY, anim);
            else
                SetActive(ContinueArea, false);
            OnSwitchToContinue();
            break;
        case Status::TapToGet:
            SetActive(TitleImage, true);
            for (const char* path :
                 {SpinArea, ContinueArea, CoinAdBtnArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            if (!HasActivity())
                ShowTapToGetArea(TapToGetY);
            else
                SetActive(TapToGetArea, false);
            break;
    }
}

void LevelSuccessDialog::StartPointer() {
    Engine::GameObject* arrow = Find(ArrowImage);
    if (!arrow) return;
    Engine::Ref<LevelSuccessDialog> self(this);
    Engine::Ref<Engine::GameObject> target(arrow);
    m_Pointer = Engine::Tweens::LocalMoveX(arrow->transform(), PointerEndX, PointerSeconds)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .OnUpdate([self, target] {
                        if (self && target) self->UpdatePointer(target->transform()->localPosition().x);
                    });
    OnSwitchToSpine();
}

void LevelSuccessDialog::UpdatePointer(float x) {
    currentAngle = x;
    if (!m_Data) return;
    const std::string amount = std::to_string(MultiplierAt(x) * m_Data->RewardDiamondCount);
    SetText(DiamondText, amount);
    SetText(DoubleBtnCoinText, amount);
}

void LevelSuccessDialog::ShowContinueArea(float offsetY, bool anim) {
    if (Engine::GameObject* area = Find(ContinueArea)) {
        area->SetActive(true);
        if (auto* rect = area->rectTransform()) rect->SetAnchoredPosition({0.0f, offsetY});
    }
    const bool next = !(m_Data && HideNext(m_Data->levelNum));
    SetActive(NextButton, next);
    // Without the next button the way home takes the middle.
    if (Engine::GameObject* back = Find(BackButton))
        if (auto* rect = back->rectTransform())
            rect->SetAnchoredPosition({next ? m_BackButtonX : 0.0f, rect->anchoredPosition().y});
    if (anim) FadeIn(ContinueArea);
}

void LevelSuccessDialog::FadeIn(const char* path) {
    Engine::GameObject* area = Find(path);
    if (!area) return;
    // Each graphic comes back to its own alpha, all at once.
    for (Engine::Graphic* g : area->GetComponentsInChildren<Engine::Graphic>(false)) {
        Engine::Tween::KillTarget(g, true);  // a fade still running first reaches its end
        Engine::Ref<Engine::Graphic> ref(g);
        const float to = g->color().a;
        Engine::Color c = g->color();
        c.a = 0;
        g->SetColor(c);
        Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                          [ref](float a) {
                              if (!ref) return;
                              Engine::Color col = ref->color();
                              col.a = a;
                              ref->SetColor(col);
                          },
                          to, FadeSeconds)
            .SetTarget(g);
    }
}

void LevelSuccessDialog::ShowTapToGetArea(float offsetY) {
    if (Engine::GameObject* area = Find(TapToGetArea)) {
        area->SetActive(true);
        if (auto* rect = area->rectTransform()) rect->SetAnchoredPosition({0.0f, offsetY});
    }
}

void LevelSuccessDialog::UpdateAdBtnVipUI() {
    const auto& services = LevelDialogServices::Get();
    if (LevelDialogServices::Ask(services.vipEnabled) && LevelDialogServices::Ask(services.hasDiamondVip)) {
        SetActive(vipPriviNoAdTips, true);
        SetActive(diamondIcon, true);
        SetActive(becomeVipTips, false);
        SetActive(adIcon, false);
        SetActive(goldIcon, false);
        SetButtonBackground(vipPriviBgSprite[1]);
    } else {
        SetActive(vipPriviNoAdTips, false);
        SetActive(becomeVipTips, false);
        // A dialog kept open while the membership ran out goes back to the ad offer's look.
        SetButtonBackground(vipPriviBgSprite[0]);
    }
}

void LevelSuccessDialog::SetButtonBackground(const std::string& key) const {
    Engine::GameObject* go = Find(vipPriviBgImg);
    auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    if (auto sprite = Engine::UIAssetResolver::ResolveSprite(key))
        image->SetSprite(std::move(sprite));
    else
        Log::Warning(Str("LevelSuccessDialog: no sprite '", key, "' for the double button"));
}

// ---- the choice ----

void LevelSuccessDialog::ClickDoubleBtn() {
    if (m_Status != Status::Spin || !m_Data) return;
    clickAdAngle = currentAngle;
    m_Pointer.Kill();
    const auto& services = LevelDialogServices::Get();
    if (services.setOopsRewardCount) services.setOopsRewardCount(m_Data->RewardCoinCount);
    const int level = m_Data->levelNum;
    if (level < 2 || LevelDialogServices::Ask(services.hasDiamondVip)) {
        DirectGetDiamond();
    } else {
        Engine::Ref<LevelSuccessDialog> self(this);
        IRewardedAds* ads = IRewardedAds::Current();
        if (!ads) {
            Log::Warning("LevelSuccessDialog: no rewarded ad can be shown; the free choice stays");
        } else {
            ads->ShowRewardedAD(
                DoubleAdPlacement,
                [self] {
                    if (!self || self->m_Status != Status::Spin) return;
                    self->DirectGetDiamond();
                    if (LevelDialogServices::Ask(LevelDialogServices::Get().showAdRewardSliverTip))
                        if (IRewardFlights* flights = IRewardFlights::Current())
                            flights->ShowSliverCoinGain(self->Find(addSliverCoinAnim), 2);
                },
                true);
        }
    }
    GameEventTracker::TrackLevelSuccess(1, level, "click", "ad_get");
}

void LevelSuccessDialog::DirectGetDiamond() {
    if (!m_Data || !Find(CoinAndDiamondContain) || !TextAt(LittleCoinText)) return;
    SetActive(CoinAndDiamondContain, true);
    SetActive(OnlyCoinContainNew, false);
    WriteCoinTexts();
    adGet = true;
    rewardDiamondNum = MultiplierAt(clickAdAngle) * m_Data->RewardDiamondCount;
    SetText(DiamondText, Plus(rewardDiamondNum));
    // Chosen: a kill from here on still pays them at the next start.
    m_DiamondsChosen = true;
    WritePendingReward();
    NextStage();
    ApplyVipBonus(true);
}

void LevelSuccessDialog::ClickNormalBtn() {
    if (m_Status != Status::Spin || !m_Data) return;
    m_Pointer.Kill();
    rewardDiamondNum = 0;
    SetText(DiamondText, "+0");
    NextStage();
    SetActive(OnlyCoinContainNew, true);
    SetActive(CoinAndDiamondContain, false);
    WriteCoinTexts();
    GameEventTracker::TrackLevelSuccess(1, m_Data->levelNum, "click", "free_get");
    ApplyVipBonus(false);
}

void LevelSuccessDialog::NextStage() {
    SwitchStatus(PositionOfWonLevel() > 0 ? Status::TapToGet : Status::Continue, false);
}

void LevelSuccessDialog::ApplyVipBonus(bool withDiamonds) {
    const auto& services = LevelDialogServices::Get();
    const bool coins = LevelDialogServices::Rate(services.coinBonusRate) > 0.0f;
    const bool diamonds =
        withDiamonds && LevelDialogServices::Rate(services.diamondBonusRate) > 0.0f && rewardDiamondNum > 0;
    if (!coins && !diamonds) {
        StartCoroutine(ActivityBarSequence());
        return;
    }
    m_BonusCoins = coins;
    m_BonusDiamonds = diamonds;
    StartCoroutine(VipBonusSequence(coins, diamonds, !withDiamonds));
}

void LevelSuccessDialog::LandVipBonus() {
    if (m_BonusApplied || m_RewardsGranted || !m_Data || (!m_BonusCoins && !m_BonusDiamonds)) return;
    const auto& services = LevelDialogServices::Get();
    if (m_BonusCoins) {
        m_Data->RewardCoinCount =
            WithBonus(m_Data->RewardCoinCount, LevelDialogServices::Rate(services.coinBonusRate));
        SetActive(goldBenefitsICon, false);
        WriteCoinTexts();
    }
    if (m_BonusDiamonds) {
        rewardDiamondNum = WithBonus(rewardDiamondNum, LevelDialogServices::Rate(services.diamondBonusRate));
        SetActive(diamondVipICon, false);
        SetText(DiamondText, Plus(rewardDiamondNum));
    }
    // The pending record now carries the bonus too.
    m_BonusApplied = true;
    WritePendingReward();
}

Engine::Coroutine LevelSuccessDialog::VipBonusSequence(bool coins, bool diamonds, bool toBigCoin) {
    Engine::Ref<LevelSuccessDialog> self(this);
    const auto& services = LevelDialogServices::Get();
    const float coinRate = LevelDialogServices::Rate(services.coinBonusRate);
    const float diamondRate = LevelDialogServices::Rate(services.diamondBonusRate);
    auto badge = [&](const char* path, const char* text, const char* start, float rate) {
        Engine::GameObject* go = Find(path);
        if (!go) return;
        if (Engine::GameObject* from = Find(start))
            go->transform()->SetPosition(from->transform()->position());
        go->transform()->SetLocalScale({0, 0, 0});
        go->SetActive(true);
        SetText(text, RateText(rate));
        Engine::Sequence::Create()
            .Append(Engine::Tweens::Scale(go->transform(), 1.1f, 0.2f))
            .Append(Engine::Tweens::Scale(go->transform(), 1.0f, 0.05f));
    };
    if (coins) badge(goldBenefitsICon, txtCoinBonus, coinBonusStart, coinRate);
    if (diamonds) badge(diamondVipICon, txtDiamondBonus, diamondBonusStart, diamondRate);
    co_await Engine::WaitForSeconds(0.55f);
    if (!self) co_return;
    auto jump = [&](const char* path, const char* to) {
        Engine::GameObject* go = Find(path);
        Engine::GameObject* target = Find(to);
        if (go && target)
            Engine::Tweens::Jump(go->transform(), target->transform()->position(), 1.0f, 1, 0.5f);
    };
    if (coins) jump(goldBenefitsICon, toBigCoin ? CoinBigImage : MidCoinImage);
    if (diamonds) jump(diamondVipICon, MidDiamondImage);
    co_await Engine::WaitForSeconds(0.5f);
    if (!self || !m_Data) co_return;
    LandVipBonus();
    for (const char* icon : {CoinBigImage, MidCoinImage, MidDiamondImage})
        if (Engine::GameObject* go = Find(icon))
            Engine::Sequence::Create()
                .Append(
                    Engine::Tweens::ScaleY(go->transform(), 0.8f, 0.075f).SetEase(Engine::Ease::InOutCirc))
                .Append(
                    Engine::Tweens::ScaleY(go->transform(), 1.0f, 0.075f).SetEase(Engine::Ease::InOutCirc));
    co_await Engine::WaitForSeconds(0.15f);
    if (!self) co_return;
    co_await ActivityBarSequence();
}

// ---- the activity bar ----

bool LevelSuccessDialog::HasActivity() const {
    const auto& s = LevelDialogServices::Get();
    if (PuzzleMatchManager::CurrentLevel() >= PiggyBankMinLevel && LevelDialogServices::Ask(s.hasPiggyBank))
        return true;
    if (LevelDialogServices::Ask(s.seasonCouldGetCrown)) return true;
    if (LevelDialogServices::Ask(s.tileCollectRunning) && TileGameLink::Get().CollectNum() > 0) return true;
    return LevelDialogServices::Ask(s.streakWinShows);
}

Engine::Coroutine LevelSuccessDialog::WaitStep(const char* what,
                                               std::function<void(std::function<void()>)> start) {
    auto done = std::make_shared<bool>(false);
    start([done] { *done = true; });
    float waited = 0.0f;
    while (!*done && waited < ActivityStepTimeout) {
        co_await Engine::NextFrame();
        waited += Engine::Time::deltaTime();
    }
    if (!*done)
        Log::Warning(Str("LevelSuccessDialog: ", what, " did not finish in time; the dialog goes on"));
}

Engine::Coroutine LevelSuccessDialog::ActivityBarSequence() {
    Engine::Ref<LevelSuccessDialog> self(this);
    if (!HasActivity()) {
        activityDone = true;
        co_return;
    }
    const auto& services = LevelDialogServices::Get();
    if (Engine::GameObject* bar = Find(activityBar)) {
        if (auto* rect = bar->rectTransform()) rect->SetAnchoredPosition({450.0f, -100.0f});
        bar->SetActive(true);
        Engine::Tweens::LocalMoveX(bar->transform(), 0.0f, 0.7f);
    }
    const int collected = TileGameLink::Get().CollectNum();
    if (LevelDialogServices::Ask(services.tileCollectRunning) && collected > 0) {
        SetActive(collectProgressBar, true);
        SetText(fishTxt, std::to_string(collected));
        co_await Engine::WaitForSeconds(0.7f);
        if (!self) co_return;
        Engine::GameObject* fish = Find(fishObj);
        const Engine::Vector3 fishHome = fish ? fish->transform()->localPosition() : Engine::Vector3{};
        co_await IconFlight(fishObj, collectFIshImage, 1.15f, 1.2f, collectStartEffect, collectMoveEffect,
                            nullptr);
        if (!self) co_return;
        MatchGame::Core::SoundManager::Play("fish_fly");
        SetActive(collectMoveEffect, false);
        SetActive(collectStartEffect, false);
        if (Engine::GameObject* back = Find(fishObj)) {
            back->transform()->SetLocalPosition(fishHome);
            back->transform()->SetLocalScale({0, 0, 0});
        }
        SetText(fishTxt, "0");
        SetActive(fishObj, false);
        co_await WaitStep("the collect bar", [&services, collected](std::function<void()> done) {
            if (services.playCollectBar)
                services.playCollectBar(collected, std::move(done));
            else
                done();
        });
        if (!self) co_return;
        co_await Engine::WaitForSeconds(1.0f);
        if (!self) co_return;
        // The bar shrinks away, then takes its size back while hidden for the next win.
        if (Engine::GameObject* bar = Find(collectProgressBar)) {
            Engine::Ref<Engine::GameObject> barRef(bar);
            const Engine::Vector3 size = bar->transform()->localScale();
            Engine::Tweens::Scale(bar->transform(), 0.0f, 0.15f);
            co_await Engine::WaitForSeconds(0.15f);
            if (!self || !barRef) co_return;
            barRef->SetActive(false);
            Engine::Tweens::Scale(barRef->transform(), size, 0.15f);
            co_await Engine::WaitForSeconds(0.15f);
            if (!self) co_return;
        }
    }
    const bool showStreak = LevelDialogServices::Ask(services.streakWinShows);
    if (showStreak) SetActive(winStreakSuccessCelll, true);
    if (PuzzleMatchManager::CurrentLevel() >= PiggyBankMinLevel &&
        LevelDialogServices::Ask(services.hasPiggyBank)) {
        SetActive(moneyBoxParent, true);
        SetActive(moneyBoxSuccessCell, true);
        co_await WaitStep("the piggy bank cell", [&services](std::function<void()> done) {
            LevelDialogServices::Play(services.playPiggyBank, std::move(done));
        });
        if (!self) co_return;
        if (services.piggyBankAddWin) services.piggyBankAddWin();
    }
    if (showStreak) {
        co_await WaitStep("the win streak cell", [&services](std::function<void()> done) {
            LevelDialogServices::Play(services.playWinStreak, std::move(done));
        });
        if (!self) co_return;
    }
    if (LevelDialogServices::Ask(services.seasonCouldGetCrown)) {
        const int level = m_Data ? m_Data->levelNum : 0;
        co_await WaitStep("the season cell", [&services, level](std::function<void()> done) {
            if (services.addSeasonCrowns)
                services.addSeasonCrowns(level, std::move(done));
            else
                done();
        });
        if (!self) co_return;
    }
    if (LevelDialogServices::Ask(services.coinRushCheckShow)) {
        co_await Engine::WaitForSeconds(1.0f);
        if (!self) co_return;
    }
    if (m_Status == Status::TapToGet)
        ShowTapToGetArea(TapToGetYAfterActivity);
    else if (m_Status == Status::Continue)
        ShowContinueArea(ContinueYAfterActivity, false);
    activityDone = true;
}

// ---- the extra diamonds ----

Engine::Coroutine LevelSuccessDialog::IconFlight(const char* flying, const char* target, float popPeak,
                                                 float risePeak, const char* startEffect,
                                                 const char* moveEffect, const char* resting) {
    Engine::Ref<LevelSuccessDialog> self(this);
    Engine::GameObject* icon = Find(flying);
    Engine::GameObject* to = Find(target);
    if (!icon || !to) co_return;
    Engine::Transform* t = icon->transform();
    t->SetLocalScale({0, 0, 0});
    icon->SetActive(true);
    SetActive(startEffect, true);
    const float homeY = t->localPosition().y;
    Engine::Sequence flight = Engine::Sequence::Create();
    flight.Append(Engine::Tweens::Scale(t, 1.0f, 0.05f))
        .Append(Engine::Tweens::Scale(t, popPeak, 0.05f))
        .Append(Engine::Tweens::Scale(t, 0.85f, 0.05f))
        .Append(Engine::Tweens::Scale(t, 1.0f, 0.06f))
        .AppendInterval(0.25f)
        .Append(Engine::Tweens::Scale(t, risePeak, 0.1f))
        .Join(Engine::Tweens::LocalMoveY(t, homeY + 50.0f, 0.1f))
        .Append(Engine::Tweens::Move(t, to->transform()->position(), 0.45f))
        .Join(Engine::Tweens::Scale(t, 0.8f, 0.45f));
    co_await Engine::WaitForSeconds(0.4f);
    if (!self) co_return;
    if (resting) SetActive(resting, false);
    SetActive(moveEffect, true);
    co_await Engine::WaitForSeconds(0.61f);
    // Its last frame must not land after the caller puts the icon back: it would rest on the target.
    if (self) flight.Kill(true);
}

Engine::Coroutine LevelSuccessDialog::ExtraDiamondFlight() {
    Engine::Ref<LevelSuccessDialog> self(this);
    SwitchStatus(Status::Empty, false);
    co_await Engine::WaitForSeconds(0.7f);
    if (!self) co_return;
    Engine::GameObject* flying = Find(extraDiamondObj);
    Engine::GameObject* target = Find(MidDiamondImage);
    if (flying && target) {
        Engine::Ref<Engine::GameObject> flyingRef(flying), targetRef(target);
        const Engine::Vector3 home = flying->transform()->localPosition();
        co_await IconFlight(extraDiamondObj, MidDiamondImage, 1.2f, 1.3f, extraDiamondStartEffect,
                            extraDiamondMoveEffect, extraDiamondImg);
        if (!self || !flyingRef || !targetRef) co_return;
        Engine::Tweens::PunchScale(targetRef->transform(), {0.2f, 0.2f, 0.2f}, 0.2f, 1, 0.0f);
        SetActive(extraDiamondMoveEffect, false);
        SetActive(extraDiamondStartEffect, false);
        flyingRef->transform()->SetLocalPosition(home);
        flyingRef->transform()->SetLocalScale({0, 0, 0});
        SetActive(extraDiamondImg, true);
    }
    co_await Engine::WaitForSeconds(0.3f);
    if (!self || !m_Data) co_return;
    m_Data->RewardDiamondCount += m_Data->extraRewardDiamondCount;
    SetText(DiamondText, Plus(m_Data->RewardDiamondCount));
    co_await Engine::WaitForSeconds(0.1f);
    if (!self) co_return;
    SetActive(rewardEffect, true);
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    SwitchStatus(Status::Spin, true);
}

// ---- the ways out ----

void LevelSuccessDialog::OnClickNextBtn() {
    if (m_Status != Status::Continue || isClosing || !m_Data) return;
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    if (!HasGotLevelReward) {
        isClosing = true;
        BeforeCoinAndDiamondAnim();
        StartFlights([self, opened] {
            if (self) self->Close(true);
            if (opened->NextCloseAction) opened->NextCloseAction();
        });
        return;
    }
    Close(true);
    if (opened->NextCloseAction) opened->NextCloseAction();
}

void LevelSuccessDialog::BackToDressUp() {
    if (!IsActive(ContinueArea) && !IsActive(TapToGetArea)) return;
    if (m_Status == Status::TapToGet) {
        TapToGetBtnClick();
        return;
    }
    if (m_Status != Status::Continue || isClosing || !m_Data) return;
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    SetActive(Finger, false);
    if (!HasGotLevelReward) {
        isClosing = true;
        BeforeCoinAndDiamondAnim();
        StartFlights([self, opened] {
            if (self) self->Close(true);
            if (opened->BackCloseAction) opened->BackCloseAction();
        });
        return;
    }
    Close(true);
    if (opened->BackCloseAction) opened->BackCloseAction();
}

void LevelSuccessDialog::TapToGetBtnClick() {
    if (m_Status != Status::TapToGet || isClosing || !m_Data) return;
    isClosing = true;
    SetActive(Finger, false);
    BeforeCoinAndDiamondAnim();
    std::shared_ptr<LevelSuccessDialogData> opened = m_Data;
    Engine::Ref<LevelSuccessDialog> self(this);
    StartFlights([self, opened] {
        if (!self || self->m_Status != Status::TapToGet) return;
        self->Close(true);
        if (opened->BackCloseAction) opened->BackCloseAction();
    });
}

void LevelSuccessDialog::OnClickBecomeVip() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, {}, false, false);
}

void LevelSuccessDialog::ClickDiamondAdFreeTips() {
    UIManager::Toast(Localized("30583"));
}

// ---- flow steps ----

void LevelSuccessDialog::DoNextAction(int level) {
    auto user = ProxyManager::userProxy();
    const bool hasLife =
        (user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus();
    if (hasLife) {
        ToNextLevel(level);
    } else {
        GetLifeDialog::Data lives;
        lives.source_type = 3;
        lives.playAfterWatchAd = true;
        lives.PlayAction = [level] { ToNextLevel(level); };
        lives.CloseAction = [] { LevelFlow::BackToMain(false); };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog,
                                std::make_shared<GetLifeDialog::Data>(lives), true, false);
    }
    const int won = PuzzleMatchManager::CurrentLevel() - 1;
    InterstitialAdPolicy::CheckShowInterAd(won, CurrentChapter(), "KZ_inter_victory_next");
    InterstitialAdPolicy::TryPreloadInterAd(won, CurrentChapter());
    AdManager::Instance().CheckLoadBanner();
    GameEventTracker::TrackLevelSuccess(2, level, "click", "next");
}

void LevelSuccessDialog::DoBackAction(int level) {
    const auto& services = LevelDialogServices::Get();
    if (LevelDialogServices::Ask(services.luckySpinNeedsAutoOpen) && services.luckySpinShowWhenHome)
        services.luckySpinShowWhenHome();
    LevelFlow::BackToMain(false);
    const int won = PuzzleMatchManager::CurrentLevel() - 1;
    InterstitialAdPolicy::CheckShowInterAd(won, CurrentChapter(), "KZ_inter_victory_return");
    InterstitialAdPolicy::TryPreloadInterAd(won, CurrentChapter());
    AdManager::Instance().CheckLoadBanner();
    GameEventTracker::TrackLevelSuccess(2, level, "click", "tap to return");
}

void LevelSuccessDialog::ToNextLevel(int level) {
    LevelGoalDialogData request;
    request.source = "next";
    request.levelNum = PuzzleMatchManager::CurrentLevel();
    request.playAction = [level] { ToNextLevelInternal(level); };
    request.closeAction = [] { LevelFlow::BackToMain(true); };
    LevelFlow::StartLevelWithGoalData(request.levelNum, request);
}

void LevelSuccessDialog::ToNextLevelInternal(int /*level*/) {
    SceneTransition::Instance()->PerformTransition("", 0.0f, [](const std::string&) {
        if (reloadTileGame)
            reloadTileGame();
        else if (TileGameLink::Get().reloadScene)
            TileGameLink::Get().reloadScene();
    });
}

// ---- the shipped form ----

void LevelSuccessDialogV2::OnOpen(const std::any& userData) {
    NeedAnimation = false;
    LevelSuccessDialog::OnOpen(userData);
    MatchGame::Core::SoundManager::Play("congratulations");
}

void LevelSuccessDialogV2::OnClose(bool isShutdown, const std::any& userData) {
    LevelSuccessDialog::OnClose(isShutdown, userData);
}

void LevelSuccessDialogV2::UpdateActivityUIOnOpen() {
    const bool bonus = data() && data()->bonusLevel;
    SetActive(velmoraSeasonSuccessCell, false);
    const auto& services = LevelDialogServices::Get();
    if (!bonus && services.seasonOnLevelSucceed) services.seasonOnLevelSucceed();
    SetActive(activityBar, false);
    SetActive(valueBar, false);
}

void LevelSuccessDialogV2::OnSwitchToContinue() {
    if (IsActive(velmoraSeasonSuccessCell)) SetActive(ContinueArea, false);
}

void LevelSuccessDialogV2::BeforeCoinAndDiamondAnim() {
    SetActive(activityBar, false);
    SetActive(valueBar, true);
}

}  // namespace DrelkGame
