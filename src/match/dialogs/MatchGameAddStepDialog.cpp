/*
 * Offers a revive after a failed level, for diamonds, a rewarded ad or a gift pack, and otherwise
 * leads to a retry panel or home. Awake binds the buttons once; OnOpen works out the price and the
 * offers and lays out the panel. The three payments meet in Revive, which closes the form, counts
 * the revive and resumes the board through TileGameLink. Giving up runs through OnCloseClick, and
 * TryAgain then reloads the board or asks for lives. Shop, board and event pages are reached
 * through hooks that may be unset.
 */
#include "match/dialogs/MatchGameAddStepDialog.h"

#include <algorithm>

#include "ads/AdDialogBuild.h"
#include "ads/AdManager.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/dialogs/RetainContinueLink.h"
#include "match/dialogs/TileGameLink.h"
#include "match/levels/LevelConfigManager.h"
#include "player/item/ItemManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/InterAdProxy.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRShop.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "tracking/reports/LevelSessionTracker.h"
#include "ui/input/PageView.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

// Diamond price by the number of diamond revives already used; PriceOf keeps the last entry for
// any further ones.
const std::vector<int> MatchGameAddStepDialog::priceList = {900, 1900, 1900, 2500, 2500};

namespace {

// The ids GiftShopId can return, apart from 0. A purchase of any of them today withdraws the gift
// offer, so an id added there belongs here too.
constexpr int kGiftShopIds[] = {43, 47, 48, 49};

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// Without a localization component the game counts as English, which selects the lower diamond
// threshold in AdReviveLimit.
bool GameIsEnglish() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return !localization || localization->GetLanguage() == Framework::Language::English;
}

int CurrentChapter() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

// The no-consume status counts as a life even when there is no player record.
bool HasLife() {
    auto user = ProxyManager::userProxy();
    return (user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus();
}

}  // namespace

// ---- rules ----

int MatchGameAddStepDialog::PriceOf(int diamondRevives) {
    // The clamp covers both ends: 0 revives cost 900, 1 costs 1900, 3 cost 2500, and 7 falls back
    // to the last entry, 2500. A negative count is priced as the first revive.
    const int i = std::clamp(diamondRevives, 0, static_cast<int>(priceList.size()) - 1);
    return priceList[static_cast<size_t>(i)];
}

// One ad revive for an old VIP or a player with enough diamonds, three for the rest. In English
// 900 diamonds give 1 and 899 give 3; in other languages 900 still gives 3 and 2000 gives 1.
int MatchGameAddStepDialog::AdReviveLimit(bool oldVip, int diamonds, bool english) {
    const int threshold = english ? 900 : 2000;
    return oldVip || diamonds >= threshold ? 1 : 3;
}

int MatchGameAddStepDialog::GiftShopId(double spent, int days) {
    // Low spending is settled first, whatever the days; beyond it, less than one day since the
    // last purchase gives 0, meaning no gift.
    if (spent <= 2.99) return 43;
    if (days < 1) return 0;
    // The more was spent and the fresher the purchase, the further the pick moves from 43. For 12
    // spent, days 1 and 2 give 49, days 3 and 4 give 48, days 5 and 6 give 47, then 43. For 7.5
    // spent, day 2 gives 48, day 3 gives 47 and day 4 gives 43.
    if (days <= 2) return spent <= 5.99 ? 47 : spent <= 9.99 ? 48 : 49;
    if (spent <= 5.99) return 43;
    if (spent <= 9.99) return days == 3 ? 47 : 43;
    if (days <= 4) return 48;
    if (days <= 6) return 47;
    return 43;
}

// Page 0 is the ad, page 1 the gift. A count of 3 opens the gift at any level. With a count of 2
// it takes a level of 51 or more and money spent; level 50 still opens the ad. Without two offers
// to page through, the answer is 0.
int MatchGameAddStepDialog::StartPage(bool pagerEnabled, int closeWithoutAd, int level, bool moneySpent) {
    return pagerEnabled && (closeWithoutAd > 2 || (level > 50 && moneySpent)) ? 1 : 0;
}

std::string MatchGameAddStepDialog::SpriteOfPosition(const std::vector<std::string>& sprites, int position) {
    // An empty name makes SetSprite leave the present picture alone.
    if (sprites.empty()) return {};
    if (position < 0 || position >= static_cast<int>(sprites.size())) {
        Log::Warning(
            Str("MatchGameAddStepDialog: no background for level position ", position, ", the normal one"));
        position = 0;
    }
    return sprites[static_cast<size_t>(position)];
}

int MatchGameAddStepDialog::LevelPosition() {
    // The board knows the level it loaded; without one, the level file tells.
    const TileGameLink& game = TileGameLink::Get();
    if (game.IsRunning() && game.levelPosition) return game.LevelPosition();
    return LevelConfigManager::GetLevelPosition(PuzzleMatchManager::CurrentLevel());
}

// Counts how often an ad bubble was on show and the player revived another way or gave up. It is
// kept in the preferences, raised by Revive and OnCloseClick, set to 0 by the first opening of a
// day, and read when the starting page is chosen.
int MatchGameAddStepDialog::CloseWithoutAd() {
    return Engine::Preferences::GetInt(CloseWithoutAdKey, 0);
}

void MatchGameAddStepDialog::SetCloseWithoutAd(int value) {
    Engine::Preferences::SetInt(CloseWithoutAdKey, value);
}

// ---- the form ----

Engine::GameObject* MatchGameAddStepDialog::Find(const std::string& path) const {
    // An empty or unknown path gives null, and the helpers below accept that, so a piece missing
    // from the layout is skipped instead of stopping the dialog.
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

PageView* MatchGameAddStepDialog::Pager() const {
    Engine::GameObject* go = Find(pageView);
    return go ? go->GetComponent<PageView>() : nullptr;
}

Engine::ScrollRect* MatchGameAddStepDialog::BottomScroll() const {
    Engine::GameObject* go = Find(bottomScrollRect);
    return go ? go->GetComponent<Engine::ScrollRect>() : nullptr;
}

Engine::Toggle* MatchGameAddStepDialog::ToggleAt(const char* path) const {
    Engine::GameObject* go = Find(path);
    return go ? go->GetComponent<Engine::Toggle>() : nullptr;
}

void MatchGameAddStepDialog::SetActive(const std::string& path, bool active) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(active);
}

void MatchGameAddStepDialog::SetText(const std::string& path, const std::string& text) const {
    if (Engine::GameObject* go = Find(path))
        if (auto* t = go->GetComponent<Engine::Text>()) t->SetText(text);
}

void MatchGameAddStepDialog::SetSprite(const std::string& path, const std::string& key) const {
    Engine::GameObject* go = Find(path);
    auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
    if (!image || key.empty()) return;
    if (auto sprite = Engine::UIAssetResolver::ResolveSprite(key))
        image->SetSprite(std::move(sprite));
    else
        Log::Warning(Str("MatchGameAddStepDialog: no sprite '", key, "', the background stays"));
}

// Reads the bubble's own switch. OnOpen turns this bubble on only when the ad is the single offer;
// with two offers the pager area shows instead and the bubble stays off.
bool MatchGameAddStepDialog::AdBubbleShown() const {
    Engine::GameObject* go = Find(adBubble);
    return go && go->activeSelf();
}

void MatchGameAddStepDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("delayShowToggleOnOpen", delayShowToggleOnOpen);
    v.Field("titleBgSprites", titleBgSprites);
    v.Field("panelBgSprites", panelBgSprites);
    v.Field("rewardBgSprites", rewardBgSprites);
}

void MatchGameAddStepDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<MatchGameAddStepDialog> self(this);
    // A missing button is logged and skipped; the other buttons still get their handlers.
    auto bind = [&](const char* path, void (MatchGameAddStepDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Log::Warning(Str("MatchGameAddStepDialog: no button '", path, "' in the dialog"));
            return;
        }
        // The dialog opens where the tiles were: a tap meant for a tile must not buy a revive.
        button->onClick().Add([self, handler] {
            if (self && self->TakesTaps()) (self.get()->*handler)();
        });
    };
    // The ad and the gift each have two buttons, one on the single offer and one in the pager, and
    // both lead to the same handler.
    bind(diamondButton, &MatchGameAddStepDialog::ClickDiamondGet);
    bind(adButton, &MatchGameAddStepDialog::ClickADGet);
    bind(bothAdButton, &MatchGameAddStepDialog::ClickADGet);
    bind(giftButton, &MatchGameAddStepDialog::ClickBuyReliveGift);
    bind(bothGiftButton, &MatchGameAddStepDialog::ClickBuyReliveGift);
    bind(closeButton, &MatchGameAddStepDialog::OnCloseClick);
    bind(retryCloseButton, &MatchGameAddStepDialog::OnCloseClick);
    bind(tryAgainButton, &MatchGameAddStepDialog::TryAgain);
    // Bound once: binding at every open would stack copies of the same handler.
    for (auto [path, page] : {std::pair{btnSwitchAd, 0}, std::pair{bgSwitchAdGift, 1}}) {
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Log::Warning(Str("MatchGameAddStepDialog: no button '", path, "' in the dialog"));
            continue;
        }
        // The page is copied into the handler, which runs long after the loop's pair is gone.
        button->onClick().Add([self, page = page] {
            if (self && self->TakesTaps()) self->SwitchPage(page);
        });
    }
    // The ad buttons' finger and "+2" tag.
    for (const char* path : {adButton, bothAdButton})
        AdDialogBuild::DecorateAdButton(transform()->Find(path));
}

// Moves the pager and sets both toggles, so the switches agree with the page also when the tap
// came from elsewhere than the toggle itself.
void MatchGameAddStepDialog::SwitchPage(int page) {
    if (PageView* pager = Pager()) pager->pageTo(page, false);
    if (Engine::Toggle* ad = ToggleAt(adToggle)) ad->SetIsOn(page == 0);
    if (Engine::Toggle* gift = ToggleAt(iapToggle)) gift->SetIsOn(page == 1);
}

// The scroll's enabled state serves as the sign that two offers are up: DelayShowToggle sets it,
// and with one offer the switches stay hidden.
void MatchGameAddStepDialog::ShowToggle() {
    Engine::ScrollRect* scroll = BottomScroll();
    if (scroll && scroll->enabled()) SetActive(objToggleList, true);
}

Engine::Coroutine MatchGameAddStepDialog::DelayShowToggle() {
    co_await Engine::WaitForSeconds(0.35f);
    if (Engine::GameObject* content = Find(bottomScrollContent))
        if (Engine::RectTransform* rect = content->rectTransform()) rect->SetAnchoredPosition({0, 0});
    // OnOpen has settled both flags by now. Swiping is allowed only with two offers, since a
    // single one has no second page.
    const bool both = adOffered && giftOffered;
    Engine::ScrollRect* scroll = BottomScroll();
    if (scroll) scroll->SetEnabled(both);
    const auto& services = LevelDialogServices::Get();
    const bool spent = services.purchasedCost && services.purchasedCost() > 0;
    // The pager counts as enabled only with a scroll and both offers; in other cases StartPage
    // gives 0.
    if (PageView* pager = Pager())
        pager->SlideTo(
            StartPage(scroll && both, CloseWithoutAd(), PuzzleMatchManager::CurrentLevel(), spent));
    co_await Engine::WaitForSeconds(0.2f);
    ShowToggle();
}

// The ad service is reached through a global pointer and can outlive the dialog, so the callback
// registered for this placement is cleared here.
void MatchGameAddStepDialog::OnDestroy() {
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(AdPlacement);
    BaseDialog::OnDestroy();
}

// Switches the object on at once but at zero size, so it counts as active from this moment
// although the player sees it only after the delay. AdBubbleShown relies on that.
void MatchGameAddStepDialog::PopIn(const std::string& path, float delay, float duration) {
    Engine::GameObject* go = Find(path);
    if (!go) return;
    go->transform()->SetLocalScale({0, 0, 0});
    go->SetActive(true);
    Engine::Sequence::Create().AppendInterval(delay).Append(
        Engine::Tweens::Scale(go->transform(), 1.0f, duration));
}

// Accepts a shared record, a plain one that is copied, or anything else, which gives an empty
// record. A null shared record stays null, so OnCloseClick tests m_Data before using it.
void MatchGameAddStepDialog::OnOpen(const std::any& userData) {
    if (const auto* shared = std::any_cast<std::shared_ptr<ReliveDialogData>>(&userData))
        m_Data = *shared;
    else if (const auto* value = std::any_cast<ReliveDialogData>(&userData))
        m_Data = std::make_shared<ReliveDialogData>(*value);
    else
        m_Data = std::make_shared<ReliveDialogData>();
    BaseDialog::OnOpen(userData);
    // Done before DelayShowToggle reads the count, so yesterday's refusals do not choose today's
    // first page.
    if (TimeUtility::IsFirstTimeToday(CloseWithoutAdDayKey)) SetCloseWithoutAd(0);
    // Clears what an earlier opening left: a leftover m_Paying would block the diamond button, and
    // a leftover page count would send the first give-up straight home.
    m_Paying = false;
    m_DefaultPages = 0;

    // OnCloseClick hides these five on the way to the retry panel, so each opening has to bring
    // them back.
    SetActive(imgPanelBg, true);
    SetActive(addStepContent, true);
    SetActive(imgTitleBg, true);
    SetActive(closeButton, true);
    SetActive(DiamondCell, true);
    // Everything that depends on the offers starts hidden and is switched on below once they are
    // known.
    for (const char* path : {retryPanel, guidePerson, adBubble, objReliveGift, objToggleList,
                             iapAndAdAddStepArea, diamondButton})
        SetActive(path, false);
    // Stays off until DelayShowToggle knows whether there are two offers to swipe between.
    if (Engine::ScrollRect* scroll = BottomScroll()) scroll->SetEnabled(false);
    MatchGame::Core::SoundManager::Play("bage_kelian");

    SetText(levelText, Localized("20051") + " " + std::to_string(PuzzleMatchManager::CurrentLevel()));
    // One position picks from all three sprite lists, so their entries must follow the same order.
    const int position = LevelPosition();
    SetSprite(imgTitleBg, SpriteOfPosition(titleBgSprites, position));
    SetSprite(imgPanelBg, SpriteOfPosition(panelBgSprites, position));
    SetSprite(RetryPanelBg, SpriteOfPosition(panelBgSprites, position));
    // The offer cards are cards of the same kind as the reward's.
    for (const char* card : {imgRewardBg, adBubble, objReliveGift, BothAdOffer, BothGiftOffer})
        SetSprite(card, SpriteOfPosition(rewardBgSprites, position));
    const TileGameLink& game = TileGameLink::Get();
    // Despite its name this holds the price in diamonds, not a number of steps. It is fixed for
    // this opening: after two diamond revives the third costs 1900.
    diamondAddStepCount = PriceOf(game.UseDiamondReliveCount());
    SetText(txtCostDiamond, std::to_string(diamondAddStepCount));

    auto user = ProxyManager::userProxy();
    if (user) SetText(diamondCellValue, std::to_string(user->Model().DiamondCount));
    const auto& services = LevelDialogServices::Get();
    adReviveLimit = AdReviveLimit(LevelDialogServices::Ask(services.hasOldVip),
                                  user ? user->Model().DiamondCount : 0, GameIsEnglish());
    const double spent = services.purchasedCost ? services.purchasedCost() : 0.0;
    const int days = services.daysSinceLastPurchase ? services.daysSinceLastPurchase() : 0;
    const int giftId = GiftShopId(spent, days);
    // A null row means no gift: either the rules gave id 0, or the shop hook is unset or knows no
    // such row. The offer check and the buy button both depend on it.
    reliveGiftRow = giftId > 0 && services.shopRow ? services.shopRow(giftId) : nullptr;
    int boughtToday = 0;
    if (services.todayPurchaseCount)
        for (int id : kGiftShopIds) boughtToday += services.todayPurchaseCount(id);
    // All conditions must hold: a row, none of the gift ids bought today, level 36 or higher, and
    // a player record with an active day of 3 or more.
    giftOffered = reliveGiftRow && boughtToday == 0 && PuzzleMatchManager::CurrentLevel() > 35 && user &&
                  user->GetActiveDay() > 2;
    // Filled even when the gift is not offered, and for the single card as well as the pager, so
    // whichever one shows has its price and amounts.
    if (reliveGiftRow) {
        const std::string price = services.localPrice ? services.localPrice(*reliveGiftRow) : std::string();
        SetText(txtReLiveGiftPrize, price);
        SetText(txtReLiveGiftPrizeRight, price);
        ShowGiftRewards(*reliveGiftRow);
    }

    // With a limit of 1, no ad revive used yet gives the offer and one used removes it.
    adOffered = game.UseAdReliveCount() < adReviveLimit;
    // Two offers share the pager area; a single one gets its own card and the guide person. With
    // none, the diamond button stands alone.
    if (adOffered && giftOffered) {
        PopIn(iapAndAdAddStepArea, 0.25f, 0.5f);
    } else if (adOffered || giftOffered) {
        if (Engine::GameObject* person = Find(guidePerson)) {
            // The person may be destroyed within the 0.3 s, so the callback holds a reference and
            // tests it.
            Engine::Ref<Engine::GameObject> p(person);
            Engine::Sequence::Create().AppendInterval(0.3f).AppendCallback([p] {
                if (p) p->SetActive(true);
            });
        }
        // Set now so the give-up and revive steps see which offer shows.
        if (adOffered) PopIn(adBubble, 0.4f, 0.25f);
        if (giftOffered) PopIn(objReliveGift, 0.4f, 0.25f);
    }
    // The diamond revive is offered whatever the other two are; a player short of diamonds is sent
    // to the shop on tapping it.
    SetActive(diamondButton, true);
    // Needs adOffered and giftOffered as settled above, so it must not move ahead of them.
    FitPanelToOffers();
    const RetainContinueLink& retain = RetainContinueLink::Get();
    if (retain.onOpen) retain.onOpen();
    if (delayShowToggleOnOpen) StartCoroutine(DelayShowToggle());
}

// The panel ends a margin below its lowest offer: the pager of two offers with its switches, one
// offer's bubble, or the diamond button alone; no empty band under a single offer.
void MatchGameAddStepDialog::FitPanelToOffers() {
    Engine::GameObject* bg = Find(imgPanelBg);
    Engine::RectTransform* rect = bg ? bg->rectTransform() : nullptr;
    if (!rect) return;
    // The designed edges are measured only once. This method resizes the panel, so measuring again
    // at a later opening would take the shortened panel for the designed one.
    if (!m_PanelFitKnown) {
        // Half the height on each side of the position: at y 0 with height 1000 the edges are 500
        // and -500.
        m_PanelTop = rect->anchoredPosition().y + rect->sizeDelta().y / 2;
        m_PanelBottom = rect->anchoredPosition().y - rect->sizeDelta().y / 2;
        m_PanelFitKnown = true;
    }
    auto bottomOf = [this](const char* path) {
        Engine::GameObject* go = Find(path);
        Engine::RectTransform* r = go ? go->rectTransform() : nullptr;
        return r ? r->anchoredPosition().y - r->sizeDelta().y / 2 : 0.0f;
    };
    constexpr float kMargin = 60;
    float bottom = m_PanelBottom;
    // With edges 500 and -500 and a bubble ending at -300, the bottom becomes -360. A bubble
    // ending at -480 would give -540, and the max holds it at -500, so the panel never grows past
    // its design. The ad bubble is the measure for a lone gift too.
    if (!(adOffered && giftOffered))
        bottom =
            std::max(m_PanelBottom,
                     (adOffered || giftOffered ? bottomOf(adBubble) : bottomOf(diamondButton)) - kMargin);
    // The top edge stays and only the bottom moves, so the centre shifts as well: top 500 and
    // bottom -360 give height 860 and centre 70.
    Engine::Vector2 size = rect->sizeDelta();
    size.y = m_PanelTop - bottom;
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, (m_PanelTop + bottom) / 2});
}

void MatchGameAddStepDialog::ShowGiftRewards(const DRShop& row) {
    bool diamondsShown = false, boosterShown = false;
    // If the reward text yields no list, both flags stay false and the amounts and icons are all
    // hidden below.
    if (auto rewards = ItemManager::Instance().HandleRewardStr(row.Reward()))
        for (const RewardItem& item : *rewards) {
            const bool diamonds = item.rewardID == Constant::Item::Diamond;
            // The booster line's icon is the pack's booster, which packs list first; a second
            // non-diamond reward (a lives time) would stand next to the wrong icon.
            if (!diamonds && boosterShown) continue;
            (diamonds ? diamondsShown : boosterShown) = true;
            // The single card and the pager card show the same amount, so both are written.
            SetText(diamonds ? txtReLiveGiftDiamod : txtReLiveGiftBooser, item.RewardString());
            SetText(diamonds ? txtReLiveGiftDiamodRight : txtReLiveGiftBoosterRight, item.RewardString());
        }
    // A pack without diamonds or without a booster shows no amount (and no icon) for it.
    for (const char* path :
         {txtReLiveGiftDiamod, txtReLiveGiftDiamodRight, GiftDiamondIcon, BothGiftDiamondIcon})
        SetActive(path, diamondsShown);
    for (const char* path :
         {txtReLiveGiftBooser, txtReLiveGiftBoosterRight, GiftBoosterIcon, BothGiftBoosterIcon})
        SetActive(path, boosterShown);
}

// ---- revives ----

void MatchGameAddStepDialog::ClickDiamondGet() {
    MatchGame::Core::SoundManager::Play("Button");
    auto user = ProxyManager::userProxy();
    // m_Paying blocks a second tap while the diamonds of the first still fly, which would
    // otherwise charge twice.
    if (!user || m_Paying) return;
    if (user->Model().DiamondCount >= diamondAddStepCount) {
        PayAndRevive();
        return;
    }
    const auto& services = LevelDialogServices::Get();
    if (!services.openShop) {
        Engine::Log::Warning("MatchGameAddStepDialog: no shop to send a player short of diamonds to");
        return;
    }
    Engine::Ref<MatchGameAddStepDialog> self(this);
    // The shop can return after this dialog is gone or without enough bought, so both are tested
    // again; a player still short stays on the offer.
    services.openShop(7, false, [self] {
        auto u = ProxyManager::userProxy();
        if (self && u && u->Model().DiamondCount >= self->diamondAddStepCount) self->PayAndRevive();
    });
}

void MatchGameAddStepDialog::PayAndRevive() {
    // Nothing is charged here. The price is taken when the flight lands, and until then this flag
    // keeps the button quiet.
    m_Paying = true;
    Engine::Ref<MatchGameAddStepDialog> self(this);
    LevelRewardFlights::Start(
        LevelRewardFlights::Kind::Diamond, Find(diamondIcon), Find(diamondTransform), true, true, [self] {
            if (!self) return;
            // Cleared before the balance test, so a payment that falls through can be tried again.
            self->m_Paying = false;
            auto user = ProxyManager::userProxy();
            const int price = self->diamondAddStepCount;
            // The balance may have changed while the diamonds flew.
            if (!user || user->Model().DiamondCount < price) {
                Log::Warning("MatchGameAddStepDialog: too few diamonds left when the flight landed");
                return;
            }
            // The price is taken and recorded before Revive, because Revive closes the form.
            user->AddDiamond(-price, true);
            LevelSessionTracker::diamondCost += price;
            GameEventTracker::TrackDiamondCost("step_add", price);
            GameEventTracker::TrackDiamondUse("extra_step", price);
            self->Revive("diamond", true);
        });
}

void MatchGameAddStepDialog::ClickADGet() {
    MatchGame::Core::SoundManager::Play("Button");
    Engine::Ref<MatchGameAddStepDialog> self(this);
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) return;
    // The revive hangs on the reward callback; asking for the ad does not by itself resume the
    // board.
    ads->ShowRewardedAD(
        AdPlacement,
        [self](const std::string&, const Services::AdReward&) {
            if (self) self->Revive("ad", true);
        },
        true);
}

void MatchGameAddStepDialog::ClickBuyReliveGift() {
    if (!reliveGiftRow) return;
    // The id is copied so that the first callback needs no dialog: the purchase is recorded even
    // if the form has gone, while the revive in the second callback needs it alive.
    const int shopId = reliveGiftRow->Id();
    Engine::Ref<MatchGameAddStepDialog> self(this);
    const auto& services = LevelDialogServices::Get();
    if (!services.buyProduct) return;
    services.buyProduct(
        *reliveGiftRow, 201,
        [shopId] {
            const auto& s = LevelDialogServices::Get();
            if (s.recordPurchase) s.recordPurchase(shopId);
        },
        [self] {
            if (!self) return;
            self->Revive("relive_gift", true);
            const TileGameLink& game = TileGameLink::Get();
            if (game.updateBottomBooster) game.updateBottomBooster();
        });
}

// The common end of the three payments; source is "diamond", "ad" or "relive_gift" and decides
// which counter rises and how the board resumes.
void MatchGameAddStepDialog::Revive(const std::string& source, bool closing) {
    if (!gameObject()) return;
    // Read before Close, which may change what is showing.
    const bool adShown = AdBubbleShown();
    if (closing) Close(true);
    // Reviving another way while the ad bubble was up counts as passing the ad over.
    if (source != "ad" && adShown) SetCloseWithoutAd(CloseWithoutAd() + 1);
    if (auto user = ProxyManager::userProxy()) user->SetAddStepCount();
    TileGameLink& game = TileGameLink::Get();
    // A diamond revive raises the next price and an ad revive uses up part of the ad limit; a gift
    // revive touches neither.
    if (source == "diamond" && game.setUseDiamondReliveCount)
        game.setUseDiamondReliveCount(game.UseDiamondReliveCount() + 1);
    if (source == "ad" && game.setUseAdReliveCount) game.setUseAdReliveCount(game.UseAdReliveCount() + 1);
    // The counters above change even when no board is running; only the board's own steps need
    // one.
    if (!game.IsRunning()) return;
    // An ad revive uses the Rollback booster and then plays the sliver animation; diamonds and the
    // gift go through the board's relive.
    if (source == "ad") {
        if (game.handleBoosterClick) game.handleBoosterClick(BoosterType::Rollback, true);
        if (game.showAddSliverAnim) game.showAddSliverAnim();
    } else if (game.relive) {
        game.relive();
    }
}

// ---- giving up ----

bool MatchGameAddStepDialog::NoPageLeft(bool& closeImmediately, bool& closeInvoke) {
    // Returns true when there is nothing more to show. The hook answers the opposite question,
    // whether a page still holds the player, hence the negation; it also fills the two flags.
    const RetainContinueLink& retain = RetainContinueLink::Get();
    if (retain.tryRetainContinue) return !retain.tryRetainContinue(closeImmediately, closeInvoke);
    // Without the timed events' pages: the first give-up fails the level, the next has nothing.
    if (m_DefaultPages++ == 0) {
        // closeImmediately stays false here, so OnCloseClick swaps to the retry panel instead of
        // closing.
        closeInvoke = true;
        return false;
    }
    return true;
}

// Serves the close button of the offer and that of the retry panel. There are three results: no
// page left leads home, a page that does not ask for the failure leaves the form open, and one
// that does runs the callback and then closes or shows the retry panel.
void MatchGameAddStepDialog::OnCloseClick() {
    SetActive(addStepContent, false);
    bool closeImmediately = false, closeInvoke = false;
    if (NoPageLeft(closeImmediately, closeInvoke)) {
        LevelFlow::BackToMain(false);
        AdManager::Instance().HideBanner();
        Close(true);
        return;
    }
    if (!closeInvoke) return;
    // Must come before the bubble is hidden below, or the refusal would not be counted.
    if (AdBubbleShown()) SetCloseWithoutAd(CloseWithoutAd() + 1);
    // A local copy keeps the record alive while its callback runs, whatever that does to the
    // dialog.
    std::shared_ptr<ReliveDialogData> opened = m_Data;
    if (opened && opened->callback) opened->callback();
    if (closeImmediately) {
        Close(true);
    } else {
        SetActive(guidePerson, false);
        SetActive(adBubble, false);
        SetActive(objReliveGift, false);
        SetActive(iapAndAdAddStepArea, false);
        SetActive(retryPanel, true);
        SetActive(imgPanelBg, false);
        // The offer's banner, close button and diamonds belong to the offer: the retry panel has its own.
        SetActive(imgTitleBg, false);
        SetActive(closeButton, false);
        SetActive(DiamondCell, false);
    }
    const int level = PuzzleMatchManager::CurrentLevel() - 1;
    auto ads = ProxyManager::InterAdProxy();
    // The interstitial is considered only from a failTime of 3 on; the preload below runs each
    // time.
    if (ads && ads->GetSaveData().failTime > 2)
        InterstitialAdPolicy::CheckShowInterAd(level, CurrentChapter(), "KZ_inter_victory_return");
    InterstitialAdPolicy::TryPreloadInterAd(level, CurrentChapter());
    // An enabled scroll means two offers were up; the pager then goes back to the ad page.
    Engine::ScrollRect* scroll = BottomScroll();
    if (scroll && scroll->enabled())
        if (PageView* pager = Pager()) pager->SlideTo(0);
}

void MatchGameAddStepDialog::TryAgain() {
    // Closed first; the rest uses no member of the dialog, only the board link and the lives
    // dialog.
    Close(true);
    const TileGameLink& game = TileGameLink::Get();
    if (HasLife()) {
        if (game.reloadScene) game.reloadScene();
        return;
    }
    // The level restarts only once the player has a life: playing on from the lives dialog reloads
    // the board, closing it leaves the game.
    GetLifeDialog::Data lives;
    lives.source_type = 3;
    lives.playAfterWatchAd = true;
    // The link is looked up when the action runs, not when it is made, because its hooks may have
    // changed while the lives dialog was open.
    lives.PlayAction = [] {
        if (TileGameLink::Get().reloadScene) TileGameLink::Get().reloadScene();
    };
    lives.CloseAction = [] {
        if (TileGameLink::Get().quitGameNow)
            TileGameLink::Get().quitGameNow();
        else
            LevelFlow::BackToMain(true);
    };
    // Already open (the board's own lives button, tapped as the bar filled): a second one would
    // not open, and closing that one would leave the player on the lost board. It takes the loss's
    // ways on instead.
    if (auto* open = dynamic_cast<GetLifeDialog*>(
            UIExtension::GetUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog));
        open && open->OpenData()) {
        // The open dialog's own record is changed in place, so its buttons follow the new actions
        // without being opened again.
        open->OpenData()->playAfterWatchAd = true;
        open->OpenData()->PlayAction = std::move(lives.PlayAction);
        open->OpenData()->CloseAction = std::move(lives.CloseAction);
        return;
    }
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog,
                            std::make_shared<GetLifeDialog::Data>(lives), true, false);
}

}  // namespace DrelkGame
