/*
 * Draws the ads that the local mediation only simulates. Install creates one object that outlives
 * scene changes and subscribes it to the mediation's events: displayed leads to Show, the reward
 * to Rewarded, and hidden to Hide. Update rewrites the countdown and follows the mediation's
 * banner state. Closing goes the other way round: ClickClose asks the mediation to close the ad,
 * and the panel goes away when the hidden event comes back. The panel and the banner are built
 * together, on first need, and then reused.
 */
#include "ads/LocalAdScreen.h"

#include "ads/AdDialogText.h"
#include "ads/AdManager.h"
#include "ads/AdUnitConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/text/LocalizedPattern.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdBehaviour.h"
#include "services/ads/LocalAdMediation.h"

namespace DrelkGame {

namespace {

// Holds the one installed screen; Install takes a set Ref as a sign that the listeners are already
// in place and doesn't add them twice.
Engine::Ref<LocalAdScreen>& Screen() {
    static Engine::Ref<LocalAdScreen> screen;
    return screen;
}

// Null when another ad service is in use. It is looked up on each call rather than kept, so
// callers test it every time.
Services::LocalAdMediation* Local() {
    return dynamic_cast<Services::LocalAdMediation*>(&Services::ServiceLocator::Ads());
}

// Both anchors sit on the same point, so the size delta is the rectangle's full size and `pos` is
// its offset from that point.
Engine::GameObject* Rect(Engine::Transform* parent, const char* name, Engine::Vector2 anchor,
                         Engine::Vector2 pos, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

Engine::Image* Picture(Engine::GameObject* go, const char* sprite, bool raycast, bool sliced = false) {
    auto* image = go->AddComponent<Engine::Image>();
    image->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
    if (sliced) image->SetType(Engine::Image::Type::Sliced);
    image->SetRaycastTarget(raycast);
    return image;
}

Engine::Text* Label(Engine::Transform* parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 pos,
                    Engine::Vector2 size, int fontSize) {
    Engine::GameObject* go = Rect(parent, name, anchor, pos, size);
    auto* text = go->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::white());
    // Text takes no taps, so they reach the graphic behind it.
    text->SetRaycastTarget(false);
    auto* outline = go->AddComponent<Engine::Outline>();
    outline->SetEffectColor({0.15f, 0.1f, 0.3f, 1});
    outline->SetEffectDistance({2, -2});
    return text;
}

}  // namespace

bool LocalAdScreen::Install() {
    if (Screen()) return true;
    Services::LocalAdMediation* local = Local();
    if (!local) return false;
    // The root is made only after the service check, so a refused install leaves no object behind.
    Engine::GameObject* root = Engine::GameObject::CreateUI("LocalAdScreen");
    Engine::Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    // Laid out at the forms' reference screen and fitted to the width, like the forms.
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1125.0f, 2436.0f});
    // A match of 0 scales by width alone: a screen 2250 pixels wide gets a scale of 2, whatever
    // its height.
    scaler->SetMatchWidthOrHeight(0.0f);
    root->AddComponent<Engine::GraphicRaycaster>();
    LocalAdScreen* screen = root->AddComponent<LocalAdScreen>();
    Screen() = Engine::Ref<LocalAdScreen>(screen);
    // Leaves the end of a rewarded ad to the player; ClickClose is what then closes it.
    local->SetViewerClosesRewarded(true);

    Engine::Ref<LocalAdScreen> self(screen);
    local->rewarded.displayed.Add([self](const std::string&, const Services::AdInfo*) {
        if (self) self->Show(true, Services::AdBehaviour::For(Services::AdKind::Rewarded).watchSeconds);
    });
    // The reward event pays nothing here; it only switches the screen to its earned state and
    // brings out the close button.
    local->rewarded.receivedReward.Add(
        [self](const std::string&, const Services::AdReward&, const Services::AdInfo*) {
            if (self) self->Rewarded();
        });
    local->rewarded.hidden.Add([self](const std::string&, const Services::AdInfo*) {
        if (self) self->Hide();
    });
    local->interstitial.displayed.Add([self](const std::string&, const Services::AdInfo*) {
        if (self) self->Show(false, Services::AdBehaviour::For(Services::AdKind::Interstitial).watchSeconds);
    });
    local->interstitial.hidden.Add([self](const std::string&, const Services::AdInfo*) {
        if (self) self->Hide();
    });
    return true;
}

LocalAdScreen* LocalAdScreen::Instance() {
    return Screen().get();
}

// m_Panel marks the whole build as done, banner included, so repeated calls cost nothing.
void LocalAdScreen::Prepare() {
    if (!m_Panel) Build();
}

void LocalAdScreen::Build() {
    Engine::Transform* root = transform();
    m_Panel = Engine::GameObject::CreateUI("Panel", root);
    auto* panel = m_Panel->rectTransform();
    // Anchors at opposite corners with a zero size delta stretch the panel over the whole root.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    // The backdrop takes every tap: nothing under an ad is pressed.
    auto* backdrop = m_Panel->AddComponent<Engine::Image>();
    backdrop->SetColor({0.06f, 0.04f, 0.12f, 0.96f});
    backdrop->SetRaycastTarget(true);
    Picture(Rect(m_Panel->transform(), "Poster", {0.5f, 0.5f}, {0, -40}, {1010, 1571}), PosterSprite, false);
    // The badge and the close button share the top right corner. With centred pivots both end 50
    // units from the edge: 270 - 220 for the badge, 110 - 60 for the button. WriteCountdown
    // therefore shows one at a time.
    Engine::GameObject* badge = Rect(m_Panel->transform(), "Badge", {1, 1}, {-270, -150}, {440, 100});
    Picture(badge, BadgeSprite, false, true);
    m_Countdown = Label(badge->transform(), "Countdown", {0.5f, 0.5f}, {0, 0}, {420, 90}, 40);
    m_Caption = Label(m_Panel->transform(), "Caption", {0.5f, 0}, {0, 230}, {1040, 200}, 54);
    Engine::GameObject* close = Rect(m_Panel->transform(), "BtnClose", {1, 1}, {-110, -150}, {120, 120});
    m_Close = close->AddComponent<Engine::Button>();
    m_Close->SetTargetGraphic(Picture(close, CloseSprite, true));
    Engine::Ref<LocalAdScreen> self(this);
    m_Close->onClick().Add([self] {
        if (self) self->ClickClose();
    });
    // The panel starts hidden, because Prepare or a banner may build it with no ad on screen.
    m_Panel->SetActive(false);
    // The banner: a strip of our art at the bottom centre while the service shows it.
    // It takes the taps on it, as a phone's banner does: none falls through to a control under it.
    m_Banner = Rect(root, "Banner", {0.5f, 0}, {0, 84}, {1000, 150});
    Picture(m_Banner, BannerSprite, true);
    Engine::Text* title = Label(m_Banner->transform(), "Text", {0, 0.5f}, {560, 18}, {560, 60}, 38);
    // Best fit lets a longer translation shrink from 38 down to 28 to stay inside the strip.
    title->SetResizeTextForBestFit(true);
    title->SetResizeTextMinSize(28);
    title->SetResizeTextMaxSize(38);
    title->SetText(AdDialogText::Get("31719"));
    Engine::Text* sub = Label(m_Banner->transform(), "Sub", {0, 0.5f}, {560, -26}, {560, 44}, 28);
    sub->SetResizeTextForBestFit(true);
    sub->SetResizeTextMinSize(22);
    sub->SetResizeTextMaxSize(28);
    sub->SetText(AdDialogText::Get("31720"));
    m_Banner->SetActive(false);
}

void LocalAdScreen::Show(bool rewarded, double watchSeconds) {
    m_Rewarded = rewarded;
    m_Paid = false;
    // The end is kept as a moment in real time, so the countdown doesn't depend on the game's time
    // scale. A negative duration counts as zero.
    m_EndsAt = Engine::Time::realtimeSinceStartupAsDouble() + std::max(0.0, watchSeconds);
    Prepare();
    if (m_Caption) m_Caption->SetText(AdDialogText::Get(rewarded ? "31716" : "31718"));
    // The button may still be on from an earlier rewarded ad. It has to go off before
    // WriteCountdown, which shows the badge only while the button is hidden.
    if (m_Close) m_Close->gameObject()->SetActive(false);
    if (m_Panel) m_Panel->SetActive(true);
    WriteCountdown();
}

void LocalAdScreen::Rewarded() {
    m_Paid = true;
    if (m_Caption) m_Caption->SetText(AdDialogText::Get("31717"));
    // The button comes on first, so that WriteCountdown sees it and hides the badge in the same
    // call.
    if (m_Close) m_Close->gameObject()->SetActive(true);
    WriteCountdown();
}

void LocalAdScreen::Hide() {
    if (m_Panel) m_Panel->SetActive(false);
    m_Paid = false;
}

void LocalAdScreen::ClickClose() {
    // Both tests are needed: CloseShown reads only the button's own flag, which stays on after
    // Hide. An interstitial never passes, since only Rewarded turns the button on.
    if (!Showing() || !CloseShown()) return;
    if (Services::LocalAdMediation* local = Local()) local->CloseShowingAd();
}

void LocalAdScreen::Update() {
    if (Showing()) WriteCountdown();
    if (Services::LocalAdMediation* local = Local()) {
        // A full-screen ad covers the banner, as on a phone.
        const bool banner = local->Banner(AdUnitConfig::BannerAdUnitId()).visible && !Showing();
        // The first visible banner may come before any full-screen ad, so it can trigger the build
        // too.
        if (banner && !m_Banner) Prepare();
        // The state is set only when it changes, not on every frame.
        if (m_Banner && m_Banner->activeSelf() != banner) m_Banner->SetActive(banner);
    }
}

bool LocalAdScreen::BannerShown() const {
    return m_Banner && m_Banner->activeSelf();
}

float LocalAdScreen::BannerTop() const {
    if (!BannerShown()) return 0;
    auto* rt = m_Banner->rectTransform();
    if (!rt) return 0;
    Engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Starting from 0 keeps the result from going negative if the strip lies below the screen.
    float top = 0;
    for (const auto& c : corners)
        top = std::max(top, Engine::RectTransformUtility::WorldToScreenPoint(nullptr, c).y);
    return top;
}

// Passes the application's pause and resume on to the ad manager.
void LocalAdScreen::OnApplicationPause(bool paused) {
    AdManager::Instance().OnApplicationPause(paused);
}

void LocalAdScreen::WriteCountdown() {
    if (!m_Countdown) return;
    const double left = m_EndsAt - Engine::Time::realtimeSinceStartupAsDouble();
    // Rounding up means 4.2 s left reads as 5, and 0 appears only when the time is over. A late
    // end event leaves it at 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, left)));
    std::string text;
    using P = LocalizedPattern;
    if (m_Rewarded)
        text = m_Paid ? P::Get("39515", "Reward earned")
                      : P::Format("39513", "Reward in {0} s", {std::to_string(seconds)});
    else
        text = P::Format("39514", "Ad {0} s", {std::to_string(seconds)});
    // The text is set only when it differs, so the label changes about once a second although
    // Update calls this every frame.
    if (m_Countdown->text() != text) m_Countdown->SetText(text);
    // The badge gives way to the close button once the player may leave.
    m_Countdown->transform()->parent()->gameObject()->SetActive(!CloseShown());
}

bool LocalAdScreen::Showing() const {
    return m_Panel && m_Panel->activeSelf();
}

bool LocalAdScreen::CloseShown() const {
    return m_Close && m_Close->gameObject()->activeSelf();
}

std::string LocalAdScreen::CountdownText() const {
    return m_Countdown ? m_Countdown->text() : std::string();
}

}  // namespace DrelkGame
