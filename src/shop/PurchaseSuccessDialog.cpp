/*
 * Shows what a purchase or an e-mail delivered and, on the collect button, flies it to the
 * counters. Awake prepares three rows from one cell template. OnOpen takes the params, clears the
 * rows, fills them from the shop row or the plain list, shows the large cell for an e-mail, and
 * picks the flight targets. OnGetClick starts the flights, hides the panel and closes after a
 * delay, when the caller's close action runs. These steps share openParams and shopData, which are
 * set in OnOpen and dropped in OnClose.
 */
#include "shop/PurchaseSuccessDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/tables/DRShop.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPModels.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseSuccessParams.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {

constexpr int kTimedItemType = 2;
// Paths below the root of another form, not below this dialog, so they have to match that form's
// layout. PickTargets keeps the dialog's own icon for a counter it cannot find.
constexpr const char* kShopCoin = "LeftBar/CoinCurrentCell/Coin";
constexpr const char* kShopDiamond = "LeftBar/DiamondCurrentCell/Diamond";
constexpr const char* kShopCrystal = "LeftBar/CrystalCurrentCell/Crystal";
constexpr const char* kHomeCoin = "ValueArea/CoinCurrentCell/Coin";
constexpr const char* kHomeDiamond = "ValueArea/DiamondCurrentCell/Diamond";
constexpr const char* kHomeLive = "ValueArea/LiveCurrentCell/LiveIcon";

void Notify(int eventId) {
    EventManager::Instance().NotifyEvent(eventId, {});
}

UGuiForm* OpenForm(UIFormType type) {
    return UIExtension::GetUIForm(UIExtension::UI(), type);
}

// Takes a null form, so the result of OpenForm can be passed straight in.
Engine::GameObject* ChildOf(UGuiForm* form, const char* path) {
    Engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetLocalized(Engine::GameObject* go, const char* key) {
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    if (!text) return;
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    text->SetText(localization ? localization->GetString(key) : std::string(key));
}

// 1006, the limited slot booster of GetRewardItemType, is outside the range, so DirectShowReward
// places it like any other item.
bool IsBooster(int32_t id) {
    return id >= 1001 && id <= 1005;
}

// A placeholder counts as no icon, so callers get either a real picture or null.
std::shared_ptr<Engine::Sprite> LoadIcon(const std::string& path) {
    auto sprite = path.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(path);
    return sprite && !sprite->isPlaceholder() ? sprite : nullptr;
}

void SetGrid(Engine::GameObject* row, float side) {
    if (auto* grid = row ? row->GetComponent<Engine::GridLayoutGroup>() : nullptr)
        grid->SetCellSize({side, side});
}

}  // namespace

// Null for an empty path too, which lets a template leave a part out.
Engine::GameObject* PurchaseSuccessDialog::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void PurchaseSuccessDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("bg", bg);
    v.Field("verticalContent", verticalContent);
    v.Field("firstRow", firstRow);
    v.Field("secondRow", secondRow);
    v.Field("thirdRow", thirdRow);
    v.Field("itemCell", itemCell);
    v.Field("itemCell120", itemCell120);
    v.Field("coinCellIcon", coinCellIcon);
    v.Field("diamondCellIcon", diamondCellIcon);
    v.Field("liveCellIcon", liveCellIcon);
    v.Field("itemCellIcon", itemCellIcon);
    v.Field("PurchsaeIitle", PurchsaeIitle);
    v.Field("CommonTitle", CommonTitle);
    v.Field("EmailImage", EmailImage);
    v.Field("getButton", getButton);
    v.Field("lifeNoConsumeSprite", lifeNoConsumeSprite);
}

void PurchaseSuccessDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* cell = Obj(itemCell);
    auto* cellTemplate = cell ? cell->GetComponent<PurchaseSuccessCell>() : nullptr;
    if (!cellTemplate) Engine::Log::Error("PurchaseSuccessDialog: no reward cell template; rows stay empty");
    const std::string* rows[3] = {&firstRow, &secondRow, &thirdRow};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* row = Obj(*rows[i]);
        m_Rows[i].Init(cellTemplate, row ? row->transform() : nullptr, false);
    }
    // Hidden once the rows have been given it, so the template does not show beside the reward
    // cells. The large cell starts hidden too, as ShowEmailReward is what turns it on.
    if (cell) cell->SetActive(false);
    if (auto* big = Obj(itemCell120)) big->SetActive(false);
    SetLocalized(Obj(PurchsaeIitle), "30260");
    SetLocalized(Obj(CommonTitle), "30049");
    SetLocalized(Obj(EmailImage), "30902");
    SetLocalized(Obj(getButton + "/Label"), "30901");
    if (auto* go = Obj(getButton))
        if (auto* button = go->GetComponent<Engine::Button>()) {
            Engine::Ref<PurchaseSuccessDialog> self(this);
            button->onClick().Add([self] {
                if (self) self->OnGetClick();
            });
        }
}

void PurchaseSuccessDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The any has to hold exactly a shared_ptr to PurchaseSuccessParams, as GrantShopRow passes
    // it. Another type or a null pointer gives empty params, so the steps below can use openParams
    // without checks.
    if (const auto* given = std::any_cast<std::shared_ptr<PurchaseSuccessParams>>(&userData); given && *given)
        openParams = *given;
    else {
        Engine::Log::Error("PurchaseSuccessDialog: opened without its data; shows nothing");
        openParams = std::make_shared<PurchaseSuccessParams>();
    }
    if (auto* b = Obj(bg))
        if (auto* image = b->GetComponent<Engine::Image>()) {
            // Undoes the fade of an earlier collect, so a reused dialog does not open with an
            // invisible backdrop.
            image->CrossFadeAlpha(1.0f, 0, true);
            Engine::Color c{0, 0, 0, 250.0f / 255.0f};
            image->SetColor(c);
        }
    if (auto* p = Obj(panel)) p->SetActive(true);
    if (auto* big = Obj(itemCell120)) big->SetActive(false);
    // Still true after an earlier collect; without the reset OnGetClick would ignore the button.
    isCollecting = false;
    shopData = nullptr;
    // Every opening shows only its own rewards: cells of an earlier opening would show and fly.
    ClearRows();
    // Not an alternative to the branch below: the large cell is separate from the rows, so an
    // e-mail can show both.
    if (openParams->ItemModel.has_value() && openParams->Mode == PurchaseSuccessMode::EmailReward)
        ShowEmailReward(openParams->ItemModel);
    if (openParams->ShopData)
        ShowShopReward(*openParams->ShopData);
    else if (!openParams->Rewards.empty())
        DirectShowReward(&openParams->Rewards, nullptr, false);
    const std::pair<const std::string*, PurchaseSuccessMode> titles[] = {
        {&PurchsaeIitle, PurchaseSuccessMode::PurchassSuccess},
        {&CommonTitle, PurchaseSuccessMode::Congratulation},
        {&EmailImage, PurchaseSuccessMode::EmailReward}};
    for (const auto& [path, mode] : titles)
        if (auto* go = Obj(*path)) go->SetActive(openParams->Mode == mode);
    PickTargets();
}

// The counters the player sees behind the dialog: the shop's bar, else the home page's top bar,
// else the template's places.
void PurchaseSuccessDialog::PickTargets() {
    // The template's icons are set first as the fallback. Each counter found on the host then
    // replaces its own entry, so a missing coin counter does not affect the diamond's.
    m_CoinTarget = Obj(coinCellIcon);
    m_DiamondTarget = Obj(diamondCellIcon);
    m_LiveTarget = Obj(liveCellIcon);
    const char* coin = nullptr;
    const char* diamond = nullptr;
    // The shop is asked first and has no life counter here, so with the shop open lives fly to the
    // template's icon even if the home page is open too.
    UGuiForm* host = OpenForm(UIFormType::ShopDialog);
    if (host) {
        coin = kShopCoin, diamond = kShopDiamond;
    } else if ((host = OpenForm(UIFormType::MainPageUI))) {
        coin = kHomeCoin, diamond = kHomeDiamond;
        if (auto* live = ChildOf(host, kHomeLive)) m_LiveTarget = live;
    }
    if (!host) return;
    if (auto* go = ChildOf(host, coin)) m_CoinTarget = go;
    if (auto* go = ChildOf(host, diamond)) m_DiamondTarget = go;
}

void PurchaseSuccessDialog::ShowEmailReward(const std::any& itemModel) {
    const auto* model = std::any_cast<IAPDataItemModel>(&itemModel);
    if (!model) {
        Engine::Log::Warning("PurchaseSuccessDialog: the e-mail reward carries no offer model");
        return;
    }
    for (const IAPRewardsItem& reward : model->rewards) {
        // Plain entries are passed over, so an e-mail with a plain entry followed by a timed one
        // shows the timed one.
        if (!reward.IsTimedReward()) continue;
        PurchaseRewardItemData data;
        data.content = reward.DurationTxt();
        data.sprite = LoadIcon(lifeNoConsumeSprite);
        data.itemType = PurchaseRewardItemType::LifeNoConsume;
        data.cellSize = 3;
        Engine::GameObject* big = Obj(itemCell120);
        if (auto* cell = big ? big->GetComponent<PurchaseSuccessCell>() : nullptr) {
            cell->RefreshUI(data);
            big->SetActive(true);
        }
        return;  // one large cell; further entries are not shown
    }
}

void PurchaseSuccessDialog::ShowShopReward(const DRShop& row) {
    shopData = &row;
    // The grant hands over what it paid (bonus and VIP crystals included); the dialog only shows it.
    if (!openParams->Rewards.empty()) {
        DirectShowReward(&openParams->Rewards, &row, openParams->RewardDoubled);
        return;
    }
    // Without a list from the grant, the amounts are worked out from the row's text and
    // first-purchase bonus as in GrantShopRow, but without pass rewards or VIP crystals.
    std::vector<RewardItem> rewards;
    if (auto parsed = IAPShopListDataManager::ParseRewardString(row.Reward())) rewards = *parsed;
    const bool doubled = row.Type() == 5 && IAPShopListDataManager::Instance().IsRewardDoubled(row.Id());
    if (doubled)
        for (RewardItem& r : rewards)
            if (r.rewardID == Constant::Item::Diamond) r.rewardNum += row.FirstGift();
    DirectShowReward(&rewards, &row, doubled);
}

// Sorts the rewards into one list per row: plain items first, then boosters, then timed items in
// the second or third. It takes two passes, because the place of a timed item depends on how many
// boosters the second list already has.
void PurchaseSuccessDialog::DirectShowReward(const std::vector<RewardItem>* rewards, const DRShop* row,
                                             bool doubled) {
    if (!rewards || rewards->empty()) return;
    std::vector<PurchaseRewardItemData> lists[3];
    std::vector<const RewardItem*> sources[3];
    // Counts rewards, not cells: one whose icon is missing is left out of the lists but still
    // counts here.
    const size_t n = rewards->size();
    auto add = [&](int list, const RewardItem& r, std::string content, bool glow) {
        PurchaseRewardItemData data;
        data.content = std::move(content);
        data.showEffect = glow;
        data.itemType = GetRewardItemType(r.rewardID);
        data.sprite = LoadIcon(r.RewardImg());
        if (!data.sprite) {
            Engine::Log::Warning(Engine::Str("PurchaseSuccessDialog: no icon for item ", r.rewardID,
                                             "; its cell is left out"));
            return;
        }
        lists[list].push_back(std::move(data));
    };
    for (const RewardItem& r : *rewards) {
        if (r.RewardType() == kTimedItemType) continue;
        if (IsBooster(r.rewardID)) {
            add(1, r, r.RewardString(), false);
            continue;
        }
        // The doubled amount reads as a plain number: the granted amount, bonus included.
        const bool plain = doubled && row && row->Type() == 5 && r.rewardID != Constant::Item::Crystal;
        // Glow is for plain items, either a lone one or those of a type 10 row; boosters and timed
        // items are added without it.
        const bool glow = n == 1 || (row && row->Type() == 10);
        add(0, r, plain ? std::to_string(r.rewardNum) : r.RewardString(), glow);
    }
    for (const RewardItem& r : *rewards) {
        if (r.RewardType() != kTimedItemType) continue;
        // Timed items go to row 3 when there are more than three rewards or row 2 already has two
        // cells. With 1 booster and 2 timed items n is 3: the first timed item joins the booster
        // in row 2, and the second finds two cells there and goes to row 3.
        const int list = n > 3 || lists[1].size() >= 2 ? 2 : 1;
        add(list, r, r.RewardString(), false);
    }
    const std::string* rowPaths[3] = {&firstRow, &secondRow, &thirdRow};
    // Back to the small size first, as the grids keep what an earlier opening set.
    for (const std::string* path : rowPaths) SetGrid(Obj(*path), 64);
    const size_t total = lists[0].size() + lists[1].size() + lists[2].size();
    const size_t largest = std::max({lists[0].size(), lists[1].size(), lists[2].size()});
    // An empty row and no row above two cells mean medium cells. Two plain items and one booster
    // give sizes 2, 1 and 0, so cells of 100; three plain items give a largest of 3 and stay at
    // 64.
    const bool anyEmpty = lists[0].empty() || lists[1].empty() || lists[2].empty();
    if (total < 2) {
        // A lone reward is large in whichever row it sits (a lone booster sits in row 2).
        for (int i = 0; i < 3; ++i)
            if (!lists[i].empty() || (total == 0 && i == 0)) SetGrid(Obj(*rowPaths[i]), 140);
        m_SizeMode = 2;
    } else if (anyEmpty && largest <= 2) {
        for (const std::string* path : rowPaths) SetGrid(Obj(*path), 100);
        m_SizeMode = 1;
    } else {
        m_SizeMode = 0;
    }
    // m_SizeMode has to be settled before this, because FillRow copies it into each entry.
    for (int i = 0; i < 3; ++i) FillRow(i, lists[i]);
    // Rows have just been switched on or off and their cells changed, so the layout is rebuilt now
    // instead of waiting for a later pass.
    if (auto* content = Obj(verticalContent))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
}

void PurchaseSuccessDialog::FillRow(int index, std::vector<PurchaseRewardItemData>& entries) {
    const std::string* rowPaths[3] = {&firstRow, &secondRow, &thirdRow};
    Engine::GameObject* row = Obj(*rowPaths[index]);
    // An empty row is hidden and its count set to 0, so FindCell, which goes by the count, does
    // not meet cells of an earlier opening.
    if (entries.empty()) {
        if (row) row->SetActive(false);
        m_Rows[index].SetCount(0);
        return;
    }
    if (row) row->SetActive(true);
    m_Rows[index].SetCount(static_cast<int32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].cellSize = m_SizeMode;
        if (PurchaseSuccessCell* cell = m_Rows[index].GetItem(static_cast<int32_t>(i)))
            cell->RefreshUI(entries[i]);
    }
}

void PurchaseSuccessDialog::ClearRows() {
    std::vector<PurchaseRewardItemData> none;
    for (int i = 0; i < 3; ++i) FillRow(i, none);
}

// Returns the first match in row order, so two coin cells play one flight. An id that
// GetRewardItemType does not know is a coin here as well.
PurchaseSuccessCell* PurchaseSuccessDialog::FindCell(PurchaseRewardItemType kind) {
    for (auto& row : m_Rows)
        for (int32_t i = 0; i < row.Count(); ++i)
            if (PurchaseSuccessCell* cell = row.GetItem(i); cell && cell->Data().itemType == kind)
                return cell;
    return nullptr;
}

// One collect per opening: the flag is cleared in OnOpen, so a second click during the delay
// starts neither new flights nor a second close.
void PurchaseSuccessDialog::OnGetClick() {
    if (isCollecting) return;
    isCollecting = true;
    if (auto* b = Obj(bg))
        if (auto* image = b->GetComponent<Engine::Image>()) image->CrossFadeAlpha(0, 0.3f, false);
    // The flights start from the cells, so they read their places before the panel goes.
    PlayFlights();
    if (auto* p = Obj(panel)) p->SetActive(false);
    Engine::Ref<PurchaseSuccessDialog> self(this);
    // The dialog stays open with its panel hidden until ExitDelay has passed, which also holds
    // back the caller's close action.
    StartCoroutine(DelayAction(ExitDelay, [self] {
        if (self) self->CloseAndNotify();
    }));
}

void PurchaseSuccessDialog::PlayFlights() {
    const bool fly = openParams && openParams->ShowFlyEffects;
    using Kind = PurchaseRewardItemType;
    using Event = Constant::Event;
    auto icon = [](PurchaseSuccessCell* cell) -> Engine::GameObject* {
        Engine::Transform* t = cell->Iv.empty() ? nullptr : cell->transform()->Find(cell->Iv);
        return t ? t->gameObject() : cell->gameObject();
    };
    PurchaseSuccessCell* diamond = fly ? FindCell(Kind::Diamond) : nullptr;
    // With a flight, the change event is handed over as its callback. Without a diamond cell, or
    // with flights off, it goes out at once so the counter still catches up; coins below work the
    // same way.
    if (diamond)
        EffectMoveManager::ShowDiamondAnimation(diamond->gameObject(), m_DiamondTarget.get(), false,
                                                [] { Notify(Event::UserDataDiamondChangeNotify); });
    else
        Notify(Event::UserDataDiamondChangeNotify);
    PurchaseSuccessCell* coin = fly ? FindCell(Kind::Coin) : nullptr;
    if (coin)
        EffectMoveManager::ShowCoinAnimation(coin->gameObject(), m_CoinTarget.get(), false,
                                             [] { Notify(Event::UserDataCoinChangeNotify); });
    else
        Notify(Event::UserDataCoinChangeNotify);
    if (!fly) return;
    if (PurchaseSuccessCell* life = FindCell(Kind::LifeNoConsume))
        EffectMoveManager::ShowLiveAnimation(life->gameObject(), m_LiveTarget.get(), 0.7f);
    // Both are needed, the open home page and an object with the play button's tag; otherwise
    // boosters fly to the dialog's own item icon.
    const bool homeEntrance =
        OpenForm(UIFormType::MainPageUI) && EffectMoveManager::FindWithTag(EffectMoveManager::PlayButtonTag);
    const Kind boosters[] = {Kind::Limit_Booster_AddSLot, Kind::Booster_AddSlot, Kind::Booster_Rollback,
                             Kind::Booster_Glover,        Kind::Booster_Fan,     Kind::Booster_Magnet};
    // Parallel to boosters, so a change to one array needs the same change in the other and in the
    // loop's 6. A Booster_AddSlot cell gets BoosterFlyBase + 4 * BoosterFlyStep.
    const int steps[] = {3, 4, 5, 6, 7, 7};
    for (int i = 0; i < 6; ++i) {
        PurchaseSuccessCell* cell = FindCell(boosters[i]);
        if (!cell) continue;
        Engine::GameObject* image = icon(cell);
        if (homeEntrance)
            EffectMoveManager::ShowBoosterAnim(image, BoosterFlyBase + BoosterFlyStep * steps[i], image,
                                               false);
        else if (Engine::GameObject* target = Obj(itemCellIcon))
            EffectMoveManager::ShowBoosterAnim(image, BoosterFlyDuration, image, false, {}, target);
    }
    PurchaseSuccessCell* crystal = FindCell(Kind::Crystal);
    if (!crystal) return;
    TrailPlayUI* trails = TrailPlayUI::Instance();
    auto landed = [] { Notify(Event::UserDataCrystalChangeNotify); };
    // The shop goes before the piggy bank, and that before the home page. The trail player is part
    // of this condition, so without one an open shop falls through to the branches below.
    if (UGuiForm* shop = OpenForm(UIFormType::ShopDialog); shop && trails) {
        trails->ShowCrystal(crystal->gameObject(), ChildOf(shop, kShopCrystal), false, landed, true);
    } else if (UGuiForm* piggy = OpenForm(UIFormType::PiggyBankDialog)) {
        if (trails)
            trails->ShowCrystal(crystal->gameObject(), ChildOf(piggy, kShopCrystal), false, landed, true);
        Notify(Event::UserDataCrystalChangeNotify);
    } else if (OpenForm(UIFormType::MainPageUI) && shopData) {
        // The gain is read from the row, so rewards opened without a shop row do not take this
        // branch.
        if (s_HomeCrystalGain) s_HomeCrystalGain(shopData->Crystal());
        Notify(Event::UserDataCrystalChangeNotify);
    }
}

void PurchaseSuccessDialog::CloseAndNotify() {
    // Copied before Close, because OnClose resets openParams and the action would go with it.
    std::function<void()> closeAction = openParams ? openParams->CloseAction : nullptr;
    Close(true);
    if (closeAction) closeAction();
}

void PurchaseSuccessDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    openParams.reset();
    // Points at a row the dialog does not own, so it is cleared together with the params that
    // brought it.
    shopData = nullptr;
    if (!isShutdown) GlobalVipDataManager::Instance().CheckShowCrystalGift(true);
}

}  // namespace DrelkGame
