/*
 * Sells one kind of booster for diamonds, for money or for watching an ad. OnOpen takes the
 * opener's data, fills the texts and decides which offers show. Diamond purchases go through a
 * balance check and a flight of diamonds before they are paid, and end, like an ad reward, in
 * OnRewardBooster, which adds the boosters, tells the opener and closes. A money purchase runs
 * through IAPManager with its own callbacks. The diamond path shares DiamondNeedAmount, the data's
 * BoosterCount and a flag that is set while a flight runs.
 */
#include "shop/BuyBoosterDialog.h"

#include <utility>

#include "ads/AdDialogBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "guides/booster/BoosterGuideUI.h"
#include "match/PuzzleMatchManager.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/effects/MatchUiBuild.h"
#include "player/item/BoosterStore.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopOpenParams.h"
#include "tracking/GameEventTracker.h"
#include "tracking/reports/LevelSessionTracker.h"

namespace DrelkGame {

namespace {

constexpr const char* kDialogs = "atlas/LevelDialogs:";
// Indexed by booster type, 0 to 4; StockBooster must be asked first, as another type would read
// past the end.
constexpr const char* kDescriptionKeys[] = {"30538", "30539", "30540", "30541", "30542"};

// Builds the full sprite name: "close" becomes "atlas/LevelDialogs:close".
std::string Sprite(const char* name) {
    return std::string(kDialogs) + name;
}

int TypeIndex(BoosterType type) {
    return static_cast<int>(type);
}

// The types 0 to 4, for which the description keys have an entry. The other types get no
// description, three-pack or ad offer.
bool StockBooster(BoosterType type) {
    return TypeIndex(type) >= 0 && TypeIndex(type) <= 4;
}

// No user proxy reads as 0 diamonds, so a purchase with a price is then refused rather than
// failing on a null.
int Diamonds() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().DiamondCount : 0;
}

// Makes a button with the children "Count" and "Price", and "Icon" when a sprite is given. OnOpen
// fills the labels by these names, and the diamond flight looks for the icon, so renaming a child
// breaks those lookups without an error.
Engine::Button* PriceButton(Engine::Transform* parent, const char* name, const char* sprite,
                            Engine::Vector2 pos, const char* icon) {
    using namespace MatchUiBuild;
    Engine::Button* b = ImageButton(parent, name, Sprite(sprite), {0.5f, 0.5f}, pos, {380, 150}, true);
    if (icon) Picture(b->transform(), "Icon", icon, {0.5f, 0.5f}, {-110, 4}, {90, 90});
    // The amount sits inside the button's top corner: above it, it ran into the row of buttons above.
    Label(b->transform(), "Count", "", {1, 1}, {-56, -26}, {100, 44}, 34, Engine::Color::white());
    // With an icon the price moves 40 to the right to leave it room; without one it stays centred.
    Label(b->transform(), "Price", "", {0.5f, 0.5f}, {icon ? 40.0f : 0.0f, 0}, {260, 100}, 52,
          Engine::Color::white());
    return b;
}

}  // namespace

// Opens the dialog for one booster on behalf of the board. True means the request was accepted,
// not that the dialog shows: OpenUIForm's -1 for a queued request also has a value.
bool BuyBoosterDialog::OpenFromBoard(BoosterType type, int levelNum,
                                     std::function<void(const std::string&)> success) {
    auto data = std::make_shared<BuyBoosterDialogData>();
    data->levelNum = levelNum;
    data->boosterType = type;
    data->OpenFrom = OpenBuyBoosterDialogSource::DozevGameBoard;
    data->BoosterCount = 1;
    data->successAction = std::move(success);
    return UIExtension::OpenUIForm(UIExtension::UI(), FormId, data, true, false).has_value();
}

const DRShop* BuyBoosterDialog::GetShopDataByBoosterType(BoosterType type) {
    const int t = TypeIndex(type);
    // Types 1 to 4 map to rows 17 to 20, so type 3 reads row 19. Type 0 and types out of range
    // read row 16, which the check below then accepts only if it gives this very booster.
    const int id = t >= 1 && t <= 4 ? 16 + t : 16;
    const DRShop* row = IAPShopListDataManager::Instance().GetShopRowById(id);
    if (!row) return nullptr;
    // The money button sells the booster's own pack: an item row (type 9) that gives this booster.
    // Any other row (a table that moved its rows) is refused, so no money buys something else.
    bool givesBooster = false;
    if (row->Type() == 9)
        if (auto rewards = IAPShopListDataManager::ParseRewardString(row->Reward()))
            for (const RewardItem& r : *rewards)
                givesBooster = givesBooster || r.rewardID == BoosterStore::GetBoosterItemId(type);
    if (!givesBooster) {
        Engine::Log::Error(Engine::Str("BuyBoosterDialog: shop row ", id, " is not the pack of booster ", t,
                                       "; no money offer"));
        // Null makes OnOpen hide the money button, and OnBuyButtonPressedExp9 returns at once.
        return nullptr;
    }
    return row;
}

// The path is relative to the dialog's own transform; null when there is no such object.
Engine::GameObject* BuyBoosterDialog::Find(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A missing object or one without a Text is skipped silently, so a template may leave out labels.
void BuyBoosterDialog::SetText(const char* path, const std::string& text) const {
    if (Engine::GameObject* go = Find(path))
        if (auto* t = go->GetComponent<Engine::Text>()) t->SetText(text);
}

void BuyBoosterDialog::Awake() {
    BaseDialog::Awake();
    // The layout is built in code only when the template brought no "Panel". This must come before
    // the binding, which looks the buttons up by path.
    if (!Find("Panel")) Build();
    Engine::Ref<BuyBoosterDialog> self(this);
    auto bind = [&](const char* path, void (BuyBoosterDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        // A missing button costs only its own offer: the warning is logged and the others are
        // still bound.
        if (!button) return Engine::Log::Warning(Engine::Str("BuyBoosterDialog: no button '", path, "'"));
        // The handler goes through a Ref, so a click after the dialog is destroyed does nothing.
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(DiamondButtonPath, &BuyBoosterDialog::OnBuyButtonPressed);
    bind(Diamond3ButtonPath, &BuyBoosterDialog::OnBuyButtonPressedExp3);
    bind(PriceButtonPath, &BuyBoosterDialog::OnBuyButtonPressedExp9);
    bind(AdButtonPath, &BuyBoosterDialog::OnAdButtonPressed);
    bind(CloseButtonPath, &BuyBoosterDialog::OnGiveupBtnClick);
    AdDialogBuild::DecorateAdButton(transform()->Find(AdButtonPath));
}

// Builds the whole layout in code. The object names are a contract with the rest of the class,
// which finds them by paths such as "Panel/BtnDiamond/Price"; a changed name leaves its text or
// button dead.
void BuyBoosterDialog::Build() {
    using namespace MatchUiBuild;
    Engine::Transform* root = transform();
    // A dark layer at 72 percent opacity, stretched over the dialog's root and made before the
    // panel.
    AddImage(Stretch(root, "Mask"), "", false, true)->SetColor({0, 0, 0, 0.72f});
    Engine::Transform* p = Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1400})->transform();
    Picture(p, "Bg", Sprite("panel_normal"), {0.5f, 0.5f}, {0, -40}, {940, 1100}, true);
    Picture(p, "Ribbon", Sprite("ribbon"), {0.5f, 0.5f}, {0, 520}, {900, 200}, true);
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // The English title is used when there is no localization component.
    FitLabel(Label(p, "Title", localization ? localization->GetString("35175") : "Need a booster?",
                   {0.5f, 0.5f}, {0, 530}, {820, 140}, 64, Engine::Color::white()),
             44);
    Engine::GameObject* cell = Rect(p, "DiamondCurrentCell", {0.5f, 0.5f}, {0, 660}, {300, 90});
    AddImage(cell, "atlas/UiHelpers:bar_bg", true);
    Picture(cell->transform(), "Diamond", "atlas/Flight:diamond", {0.5f, 0.5f}, {-110, 0}, {84, 84});
    Label(cell->transform(), "Value", "", {0.5f, 0.5f}, {30, 0}, {200, 80}, 44, Engine::Color::white());
    Picture(p, "Icon", "", {0.5f, 0.5f}, {0, 260}, {260, 260});
    Label(p, "Amount", "", {0.5f, 0.5f}, {150, 160}, {200, 90}, 60, Engine::Color::white());
    Label(p, "Description", "", {0.5f, 0.5f}, {0, 60}, {820, 160}, 44, Engine::Color(0.45f, 0.22f, 0.1f, 1),
          false);
    PriceButton(p, "BtnDiamond", "btn_green", {-200, -160}, "atlas/Flight:diamond");
    PriceButton(p, "BtnDiamond3", "btn_orange", {200, -160}, "atlas/Flight:diamond");
    PriceButton(p, "BtnPrice", "btn_blue", {-200, -360}, nullptr);
    // The temporary string lives until the end of this statement, so its c_str() is valid for the
    // whole call.
    PriceButton(p, "BtnAd", "btn_purple", {200, -360}, (std::string(kDialogs) + "ad").c_str());
    Label(p, "NeedDiamond", "", {0.5f, 0.5f}, {0, -500}, {820, 80}, 46, Engine::Color(0.85f, 0.2f, 0.2f, 1),
          false);
    ImageButton(p, "BtnClose", Sprite("close"), {0.5f, 0.5f}, {420, 480}, {120, 120});
}

// The booster's demonstration in the icon's place, for every booster but the extra slots.
void BuyBoosterDialog::ShowDemo(BoosterType type) {
    // The demonstration also needs the panel to attach to. When Attach gives nothing, the plain
    // icon shows instead.
    const bool demo = type != BoosterType::AddSlot && type != BoosterType::Limit_AddSlot;
    Engine::GameObject* panel = Find("Panel");
    BoosterGuideUI* ui = demo && panel ? BoosterGuideUI::Attach(panel->transform()) : nullptr;
    if (ui) {
        Engine::RectTransform* rect = ui->gameObject()->rectTransform();
        // The same place as the icon that Build makes, with the demonstration scaled down to 42
        // percent.
        rect->SetAnchoredPosition({0, 260});
        rect->SetLocalScale({0.42f, 0.42f, 1});
        ui->gameObject()->SetActive(true);
        ui->Show(type, "buy");
    } else if (Engine::Transform* made = panel ? panel->transform()->Find("Demo") : nullptr) {
        // A demonstration left from an earlier opening is hidden, or it would cover the icon of a
        // booster that has none.
        made->gameObject()->SetActive(false);
    }
    if (Engine::GameObject* icon = Find("Panel/Icon")) icon->SetActive(!ui);
}

void BuyBoosterDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Looked up by path because a dialog that has shown no demonstration may have no such object;
    // there is then nothing to reset.
    if (Engine::GameObject* made = Find("Panel/Demo"))
        if (auto* ui = made->GetComponent<BoosterGuideUI>()) ui->Reset();
}

// Sets the dialog up anew for each opening, because the same object can be opened again with other
// data. Offers that do not apply are hidden, and the state of the previous showing is overwritten.
void BuyBoosterDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    NeedAnimation = false;
    // Back to the price of the single offer, since a press on the three-pack button raises this
    // field.
    DiamondNeedAmount = kDiamondPrice;
    // The pointer form of any_cast gives null for another type instead of throwing. Default data
    // then takes over, so the handlers need not test for missing data.
    if (const auto* shared = std::any_cast<std::shared_ptr<BuyBoosterDialogData>>(&userData))
        boosterDialogData = *shared;
    else
        boosterDialogData = std::make_shared<BuyBoosterDialogData>();
    const BuyBoosterDialogData& d = *boosterDialogData;
    const int t = TypeIndex(d.boosterType);
    if (Engine::GameObject* icon = Find("Panel/Icon"))
        if (auto* img = icon->GetComponent<Engine::Image>())
            img->SetSprite(
                Engine::UIAssetResolver::ResolveSprite("atlas/TileBoard/icon_booster_" + std::to_string(t)));
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    SetText("Panel/Description",
            StockBooster(d.boosterType) && localization ? localization->GetString(kDescriptionKeys[t]) : "");
    SetText("Panel/Amount", "x" + std::to_string(d.BoosterCount));
    ShowDemo(d.boosterType);
    SetText("Panel/DiamondCurrentCell/Value", std::to_string(Diamonds()));
    // The cell follows the diamonds while the dialog shows (a payment, a shop visit).
    Engine::Ref<BuyBoosterDialog> self(this);
    AddEventListener(Constant::Event::UserDataDiamondChangeNotify,
                     EventDelegate(this, "RefreshDiamonds",
                                   [self](const EventArgs&) {
                                       if (self)
                                           self->SetText("Panel/DiamondCurrentCell/Value",
                                                         std::to_string(Diamonds()));
                                   }),
                     "RefreshDiamonds");
    SetText("Panel/BtnDiamond/Count", "x" + std::to_string(d.BoosterCount));
    SetText("Panel/BtnDiamond/Price", std::to_string(kDiamondPrice));
    SetText("Panel/BtnDiamond3/Count", "x3");
    // The price list is indexed by type, so it is read only for a stock booster; for others the
    // text is blank and the button is hidden below.
    SetText("Panel/BtnDiamond3/Price",
            StockBooster(d.boosterType) ? std::to_string(itemPrice3[size_t(t)]) : "");
    if (Engine::GameObject* three = Find(Diamond3ButtonPath)) three->SetActive(StockBooster(d.boosterType));
    // The hint may still be on from an earlier showing that ended short of diamonds.
    if (Engine::GameObject* need = Find(NeedDiamondPath)) need->SetActive(false);
    // From the board a level allows no ad purchase; the other openers offer one.
    const bool ad = d.boosterType != BoosterType::AddSlot &&
                    d.OpenFrom != OpenBuyBoosterDialogSource::DozevGameBoard && StockBooster(d.boosterType);
    if (Engine::GameObject* adButton = Find(AdButtonPath)) adButton->SetActive(ad);
    isPlayingConsumeAnimation = false;
    shopData = GetShopDataByBoosterType(d.boosterType);
    if (Engine::GameObject* price = Find(PriceButtonPath)) price->SetActive(shopData != nullptr);
    if (shopData) {
        // What the pack gives, not the dialog's single booster.
        int64_t bought = 0;
        // Counts add up over the matching entries: a pack listing this booster twice, with 2 and
        // 3, shows "x5". Other items in the pack are not counted.
        if (auto rewards = IAPShopListDataManager::ParseRewardString(shopData->Reward()))
            for (const RewardItem& r : *rewards)
                if (r.rewardID == BoosterStore::GetBoosterItemId(d.boosterType)) bought += r.rewardNum;
        SetText("Panel/BtnPrice/Count", "x" + std::to_string(bought));
        SetText("Panel/BtnPrice/Price",
                IAPManager::Instance()
                    .GetLocalPriceInfo(shopData->PurchaseId(), shopData->Price(), shopData->OriginPrice())
                    .price_string);
    }
    // Reported at the end, once DiamondNeedAmount holds the single price that the status is
    // measured against.
    GameEventTracker::TrackPropPurchasePopup(t, "show", 0, PuzzleMatchManager::CurrentLevel(), "normal_level",
                                             RecordDiamondStatus());
}

void BuyBoosterDialog::OnDestroy() {
    // The ad service may outlive the dialog, so the callback registered for this placement is
    // withdrawn with it.
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(AdPlacement);
    BaseDialog::OnDestroy();
}

// "2" means too few diamonds for the amount now needed, "1" means enough: 50 diamonds against a
// need of 90 report "2", and 90 against 90 report "1".
std::string BuyBoosterDialog::RecordDiamondStatus() const {
    return Diamonds() < DiamondNeedAmount ? "2" : "1";
}

void BuyBoosterDialog::OnAdButtonPressed() {
    IRewardedAds* ads = IRewardedAds::Current();
    // Without an ad service the press does nothing.
    if (!ads) return;
    Engine::Ref<BuyBoosterDialog> self(this);
    ads->ShowRewardedAD(
        AdPlacement,
        [self](const std::string&, const Services::AdReward&) {
            // An ad gives the data's BoosterCount at a cost of 0. If the dialog is gone when the
            // reward arrives, this callback grants nothing.
            if (self) self->OnRewardBooster("ad", 0);
        },
        true);
}

void BuyBoosterDialog::OnBuyButtonPressedExp3() {
    // The price list has no entry to read for other types, so the press is ignored.
    if (!StockBooster(boosterDialogData->boosterType)) return;
    numType = 2;
    // Price and count are set before the shared purchase path runs, because that path reads both
    // from the dialog and its data rather than taking them as arguments.
    DiamondNeedAmount = itemPrice3[size_t(TypeIndex(boosterDialogData->boosterType))];
    boosterDialogData->BoosterCount = 3;
    OnBuyButtonPressed();
}

// With enough diamonds the purchase starts. Otherwise the shop opens and the hint shows how many
// are missing; coming back from the shop refreshes the hint, and the player has to press again to
// buy.
void BuyBoosterDialog::OnBuyButtonPressed() {
    if (Diamonds() >= DiamondNeedAmount) {
        HaveEnoughDiamondToBuy();
        return;
    }
    Engine::Ref<BuyBoosterDialog> self(this);
    ShopOpenParams params;
    params.PurchaseSuccessDialogEnterMutexQueue = false;
    // The shop can close after this dialog has been destroyed, hence the Ref.
    params.closeAction = [self] {
        if (self) self->CheckDiamondEnough();
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
    // The player is told at once what is missing; a shop visit cannot buy by itself.
    CheckDiamondEnough();
}

// Shows or hides the hint from the current balance: with 300 needed and 120 owned it reads "180
// more", and at 0 or below it is hidden. It never buys.
void BuyBoosterDialog::CheckDiamondEnough() {
    Engine::GameObject* need = Find(NeedDiamondPath);
    if (!need) return;
    const int missing = DiamondNeedAmount - Diamonds();
    need->SetActive(missing > 0);
    if (missing > 0) SetText(NeedDiamondPath, std::string(std::to_string(missing)) + " more");
}

// Plays the flight first and pays when its callback runs. If the dialog is destroyed in between,
// the callback returns before taking any diamonds.
void BuyBoosterDialog::HaveEnoughDiamondToBuy() {
    // The flag stays set from the press until the purchase ends or is refused, so a second press
    // during the flight cannot pay twice.
    if (isPlayingConsumeAnimation) return;
    isPlayingConsumeAnimation = true;
    Engine::Ref<BuyBoosterDialog> self(this);
    // The flight ends at the icon of the button that was pressed: 2 stands for the three-pack
    // button.
    Engine::GameObject* to = Find(numType == 2 ? "Panel/BtnDiamond3/Icon" : "Panel/BtnDiamond/Icon");
    LevelRewardFlights::Start(LevelRewardFlights::Kind::Diamond, Find("Panel/DiamondCurrentCell/Diamond"), to,
                              true, true, [self] {
                                  if (!self) return;
                                  const int price = self->DiamondNeedAmount;
                                  auto user = ProxyManager::userProxy();
                                  // The balance is tested again because it may have changed during
                                  // the flight. On a refusal the flag is cleared, or the diamond
                                  // buttons would stay dead until the next opening.
                                  if (!user || user->Model().DiamondCount < price) {
                                      self->isPlayingConsumeAnimation = false;
                                      return;
                                  }
                                  {
                                      // The diamonds paid and the boosters bought: one write.
                                      ProgressSave::Batch oneWrite;
                                      // The diamonds are taken before the boosters are added, and
                                      // both happen while the batch is alive. OnRewardBooster also
                                      // runs the opener's action and the close, so these fall
                                      // inside the batch too.
                                      user->AddDiamond(-price, true);
                                      LevelSessionTracker::diamondCost += price;
                                      self->OnRewardBooster("diamond", price);
                                  }
                                  // Uses the local copy of the price, since the dialog has already
                                  // been closed by this point.
                                  GameEventTracker::TrackDiamondCost("booster_gain", price);
                                  GameEventTracker::TrackDiamondUse("in_booster_gain", price);
                              });
}

// The common end of a diamond purchase and an ad reward. The source, "diamond" or "ad", goes to
// the booster store and on to the opener's action.
void BuyBoosterDialog::OnRewardBooster(const std::string& source, int diamondCost) {
    const BuyBoosterDialogData& d = *boosterDialogData;
    BoosterStore::AddBoosterCount(d.boosterType, d.BoosterCount, source, true, diamondCost);
    // The opener hears of the boosters after they are in the store, so its action can count on
    // them, and before the dialog closes.
    if (d.successAction) d.successAction(source);
    MatchGame::Core::SoundManager::Play("BuyPopButton");
    isPlayingConsumeAnimation = false;
    Close(true);
}

void BuyBoosterDialog::OnBuyButtonPressedExp9() {
    // No shop row passed the check in GetShopDataByBoosterType, so there is nothing to sell.
    if (!shopData) return;
    numType = 10;
    Engine::Ref<BuyBoosterDialog> self(this);
    // The callbacks hold the data by shared_ptr, apart from the dialog: a payment can finish after
    // the dialog is gone, and the opener must still be told.
    auto data = boosterDialogData;
    IAPManager::Instance().BuyProductID(
        shopData->PurchaseId(),
        [self, data](const std::string&) {
            // Closes the dialog first, if it still exists, then reports "iap". This callback adds
            // no boosters itself, unlike OnRewardBooster.
            if (self) self->Close(true);
            if (data && data->successAction) data->successAction("iap");
        },
        -1, {},
        [data] {
            if (data && data->purchaseSuccessaCloseAction) data->purchaseSuccessaCloseAction();
        },
        false, {});
}

// Giving up closes the dialog without running the opener's success action.
void BuyBoosterDialog::OnGiveupBtnClick() {
    Close(true);
}

}  // namespace DrelkGame
