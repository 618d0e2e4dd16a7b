/*
 * Drives the purchase of one story offer: OnOpen copies the offer and fills the dialog, and one of
 * two routes then pays for it. The diamond route leads from OnClickDiamondBtn, by way of the shop
 * if the balance is short, through PayDiamond and the flight of ShowDiamondAnimation to Pay, which
 * takes the diamonds. The ad route ends in OnAdRewarded. Both run the offer's UnlockSuccess, close
 * the dialog and then track the sale. hasBuy blocks a second diamond payment while one is in
 * flight, and m_Opening lets late shop and ad replies notice that their opening is over.
 */
#include "story/dialogs/BuyNewStoryDialog.h"

#include "ads/AdManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "player/lives/IRewardFlights.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {
// Must stay equal to the text defaults in NewStoryData, or an absent title would be shown as
// "-1.0".
constexpr const char* kNone = "-1.0";

// Without a user proxy the balance counts as 0.
int Diamonds() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().DiamondCount : 0;
}

// Children are collected before their parent, so the rebuild sizes the inner texts first and an
// outer fitter then measures finished children.
void CollectFitters(Engine::Transform* t, std::vector<Engine::RectTransform*>& out) {
    for (int i = 0; i < t->childCount(); ++i) CollectFitters(t->GetChild(i), out);
    if (t->gameObject()->GetComponent<Engine::ContentSizeFitter>())
        if (auto* rect = t->gameObject()->rectTransform()) out.push_back(rect);
}
}  // namespace

void BuyNewStoryDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("bgImage", bgImage);
    v.Field("noAdText", noAdText);
    v.Field("diamondtext", diamondtext);
    v.Field("title", title);
    v.Field("introduction", introduction);
    v.Field("noAdMask", noAdMask);
    v.Field("adButton", adButton);
    v.Field("contentSpace", contentSpace);
    v.Field("DiamondButton", DiamondButton);
    v.Field("TopDiamondButton", TopDiamondButton);
    v.Field("DiamondIcon", DiamondIcon);
    v.Field("ToDiamondIcon", ToDiamondIcon);
    v.Field("textRoot", textRoot);
    v.Field("closeButton", closeButton);
}

Engine::GameObject* BuyNewStoryDialog::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* BuyNewStoryDialog::TextAt(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void BuyNewStoryDialog::SetActive(const std::string& path, bool active) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(active);
}

void BuyNewStoryDialog::Awake() {
    BaseDialog::Awake();
    // A missing object is logged but does not stop the dialog: the code below looks parts up
    // through Find and checks for null.
    for (const std::string* path :
         {&bgImage, &diamondtext, &title, &introduction, &adButton, &DiamondButton, &textRoot, &closeButton})
        if (!Find(*path)) Log::Warning(Str("BuyNewStoryDialog: no object '", *path, "' in the dialog"));
    // Taken before any offer can replace the picture; OnOpen goes back to it.
    if (Engine::GameObject* bg = Find(bgImage))
        if (auto* image = bg->GetComponent<Engine::Image>()) m_TemplateBg = image->sprite();
    // Bound once: the buttons live as long as the dialog and every opening uses the same ones.
    Engine::Ref<BuyNewStoryDialog> self(this);
    // The handlers hold a Ref and test it, so a click that arrives after the dialog is gone does
    // nothing.
    auto bind = [&](const std::string& path, void (BuyNewStoryDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(DiamondButton, &BuyNewStoryDialog::OnClickDiamondBtn);
    bind(adButton, &BuyNewStoryDialog::OnClickAdBtn);
    bind(closeButton, &BuyNewStoryDialog::OnClickClose);
}

void BuyNewStoryDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Counted up here and again in OnClose. If the first opening is number 1, closing makes it 2
    // and reopening 3, so a reply that captured 1 matches neither.
    ++m_Opening;
    // The offer may come by value or in a shared pointer, and a null pointer ends in the fallback
    // below. It is copied in both cases, so the opener need not keep its own.
    if (const auto* data = std::any_cast<NewStoryData>(&userData))
        storyData = *data;
    else if (const auto* shared = std::any_cast<std::shared_ptr<NewStoryData>>(&userData); shared && *shared)
        storyData = **shared;
    else {
        // The debug tool opens forms without data: a free offer that unlocks nothing.
        storyData = NewStoryData();
        Log::Warning("BuyNewStoryDialog: opened without its offer; paying unlocks nothing");
    }
    Engine::GameObject* bg = Find(bgImage);
    auto* image = bg ? bg->GetComponent<Engine::Image>() : nullptr;
    // A reused dialog starts from the template's picture, not from the last offer's.
    if (image) image->SetSprite(m_TemplateBg);
    if (storyData.BgName != kNone) {
        auto atlas = Engine::SpriteAtlas::Get(BgAtlas);
        if (atlas && !atlas->missing() && atlas->HasSprite(storyData.BgName)) {
            if (image) image->SetSprite(atlas->GetSprite(storyData.BgName));
        } else {
            Log::Warning(Str("BuyNewStoryDialog: no picture '", storyData.BgName, "' in ", BgAtlas,
                             "; the dialog keeps its own"));
        }
    }
    ShowAdButton((IRewardedAds::Current() && IRewardedAds::Current()->HasCachedRewardedAd()));
    diamondCount = storyData.DiamondCount;
    if (Engine::Text* price = TextAt(diamondtext)) price->SetText(std::to_string(diamondCount));
    if (Engine::Text* t = TextAt(title)) t->SetText(storyData.Title);
    if (Engine::Text* t = TextAt(introduction)) t->SetText(storyData.Content);
    // An absent text hides its object, and the spacer goes together with the introduction.
    SetActive(title, storyData.Title != kNone);
    SetActive(introduction, storyData.Content != kNone);
    SetActive(contentSpace, storyData.Content != kNone);
    // Comes after the texts and active flags are set, because the layout is measured from them.
    RefreshContentSizeFitter();
    hasBuy = false;
    Engine::Ref<BuyNewStoryDialog> self(this);
    GameEventTracker::TrackBuyNewStory(storyData.Id, "show", "", diamondCount, "");
    PurchaseSuccessDialogEnterMutexQueue = false;
    AddEventListener(Constant::Event::UserDataDiamondChangeNotify,
                     EventDelegate(this, "RefreshTopDiamonds",
                                   [self](const EventArgs& a) {
                                       if (self) self->RefreshTopDiamonds(a);
                                   }),
                     "RefreshTopDiamonds");
    // The listener hears of changes, so the balance at opening has to be written once by hand.
    RefreshTopDiamonds();
}

void BuyNewStoryDialog::OnClose(bool isShutdown, const std::any& userData) {
    ++m_Opening;
    // Pairs with the listener added in OnOpen; a reused dialog would otherwise go on reacting
    // while closed.
    RemoveAllEventListeners();
    BaseDialog::OnClose(isShutdown, userData);
}

void BuyNewStoryDialog::RefreshTopDiamonds(const EventArgs&) {
    if (Engine::GameObject* cell = Find(TopDiamondButton))
        if (Engine::Transform* t = cell->transform()->Find("Text"))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
                text->SetText(std::to_string(Diamonds()));
}

// The mask and the hint are the reverse of the button: they show exactly when no ad can be
// watched.
void BuyNewStoryDialog::ShowAdButton(bool show) {
    Engine::GameObject* go = Find(adButton);
    if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr) button->SetInteractable(show);
    SetActive(noAdMask, !show);
    SetActive(noAdText, !show);
}

void BuyNewStoryDialog::RefreshContentSizeFitter() {
    Engine::GameObject* root = Find(textRoot);
    if (!root) return;
    std::vector<Engine::RectTransform*> fitters;
    CollectFitters(root->transform(), fitters);
    // The inner fitters come first and the parent of textRoot last, since its layout depends on
    // their new sizes.
    for (Engine::RectTransform* rect : fitters) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (Engine::Transform* parent = root->transform()->parent())
        if (auto* rect = parent->gameObject()->rectTransform())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void BuyNewStoryDialog::OnClickDiamondBtn() {
    // A balance equal to the price is enough. With 20 diamonds and a price of 30 the shop opens
    // instead; if the player leaves it with 50, the callback starts the payment without another
    // tap.
    if (Diamonds() >= diamondCount) {
        PayDiamond();
        return;
    }
    if (OpenShop) {
        Engine::Ref<BuyNewStoryDialog> self(this);
        const int opening = m_Opening;
        OpenShop(ShopSource, false, [self, opening] {
            // The shop closed: with enough diamonds now the payment goes on as if tapped again.
            if (self && self->m_Opening == opening && Diamonds() >= self->diamondCount) self->PayDiamond();
        });
    } else {
        Log::Warning("BuyNewStoryDialog: no shop to send a player short of diamonds to");
    }
    // The short tap is tracked as a fail even if the shop then leads to a payment; Pay tracks that
    // success separately.
    GameEventTracker::TrackBuyNewStory(storyData.Id, "click", "diamond", diamondCount, "fail");
}

void BuyNewStoryDialog::PayDiamond() {
    if (hasBuy) return;
    // Set before the animation starts, because without a flight the whole payment runs inside the
    // next call.
    hasBuy = true;
    Engine::Ref<BuyNewStoryDialog> self(this);
    ShowDiamondAnimation([self] {
        if (self) self->Pay();
    });
}

void BuyNewStoryDialog::ShowDiamondAnimation(std::function<void()> completion) {
    Engine::Ref<BuyNewStoryDialog> self(this);
    // hasBuy is released after the completion, also when Pay found too few diamonds, so the player
    // can tap again. The completion may close the dialog, hence the second look at self.
    auto landed = [self, completion] {
        if (completion) completion();
        if (self) self->hasBuy = false;
    };
    IRewardFlights* flights = IRewardFlights::Current();
    Engine::GameObject* from = Find(DiamondIcon);
    Engine::GameObject* to = Find(ToDiamondIcon);
    // A true result means the flight has taken over and landed is left to it. On false, or with an
    // icon missing, landed runs below, so the payment does not depend on the animation.
    if (flights && from && to && flights->ShowDiamond(from, to, true, landed, false, -2.0f)) return;
    // No flight layer: the diamonds land at once.
    landed();
}

void BuyNewStoryDialog::Pay() {
    auto user = ProxyManager::userProxy();
    // The balance may have changed while the diamond flew.
    if (!user || user->Model().DiamondCount < diamondCount) {
        Log::Warning("BuyNewStoryDialog: not enough diamonds left when the flight landed; nothing is paid");
        return;
    }
    user->AddDiamond(-diamondCount, true);
    // Kept: closing may hand the form back before the action runs.
    NewStoryData paid = storyData;
    // The diamonds are already taken when the unlock runs, and the closing and tracking that
    // follow use the copy's data, not the form's.
    if (paid.UnlockSuccess) paid.UnlockSuccess();
    Close(true);
    GameEventTracker::TrackBuyNewStory(paid.Id, "click", "diamond", paid.DiamondCount, "success");
}

void BuyNewStoryDialog::OnClickAdBtn() {
    Engine::Ref<BuyNewStoryDialog> self(this);
    const int opening = m_Opening;
    // An ad that fails to show or to pay leaves the dialog as it is.
    if (IRewardedAds* ads = IRewardedAds::Current())
        ads->ShowRewardedAD(
            AdPlacement,
            [self, opening](const std::string&, const Services::AdReward&) {
                // The opening is compared as well as the dialog, since a reused dialog may by now
                // show another offer, which this ad must not unlock.
                if (self && self->m_Opening == opening) self->OnAdRewarded();
            },
            false);
}

void BuyNewStoryDialog::OnAdRewarded() {
    // Copied for the same reason as in Pay. No diamonds are taken on this route, so the tracked
    // amount is 0.
    NewStoryData paid = storyData;
    if (paid.UnlockSuccess) paid.UnlockSuccess();
    Close(true);
    GameEventTracker::TrackBuyNewStory(paid.Id, "click", "ad", 0, "success");
}

void BuyNewStoryDialog::OnClickClose() {
    Close(true);
    GameEventTracker::TrackBuyNewStory(storyData.Id, "close", "", diamondCount, "");
}

}  // namespace DrelkGame
