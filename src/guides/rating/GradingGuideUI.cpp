/*
 * Decides whether the rating prompt opens and carries it through to the answer. Show asks IsDue,
 * which weighs the remote switch, the app version and the answers kept in the settings, then hands
 * the close action to the form as its user data. Awake finds the children and wires the buttons;
 * OnOpen resets the stars, the submit button and the texts for each showing. The answer handlers
 * change the stored counts, and OnClose saves them.
 */
#include "guides/rating/GradingGuideUI.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/time/TimeUtility.h"
#include "foundations/util/UiHelperExtensions.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "guides/GuideText.h"
#include "guides/rating/GradingGuideConfigData.h"
#include "guides/rating/GuideNative.h"
#include "shell/ui/UIExtension.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

int Count(const char* key) {
    auto* s = Settings();
    return s ? s->GetInt(key, 0) : 0;
}

// The whole stored text must be a number: "123x" gives 0 just as "0" does, and 0 puts the last
// "later" so far back that the wait in IsDue has long passed.
int64_t LastLater() {
    auto* s = Settings();
    const std::string text = s ? s->GetString(GradingGuideUI::PREFSKEY_TIMESTAMP, "0") : "0";
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool GradingGuideUI::IsDue(const std::string& remoteSwitch, int32_t appVersion, int64_t now, bool& readable) {
    const std::optional<GradingGuideConfigData> config = GradingGuideConfigData::Parse(remoteSwitch);
    // Tells a switch that cannot be read from a prompt that is merely not due: both return false,
    // but Show treats them differently.
    readable = config.has_value();
    if (!config || appVersion <= 0) return false;
    // With an android version of 120, app 119 passes the first test, while 120 needs should_show.
    // The wait must reach the full 86400 s: a "later" stored at 1000 holds the prompt back until
    // 87400.
    return (appVersion < config->android.version || config->android.should_show) &&
           Count(PREFSKEY_SUBMIT_COUNT) < SUBMIT_SHOW_TIMES &&
           Count(PREFSKEY_LATER_COUNT) < LATER_SHOW_TIMES && now - LastLater() > LATER_SHOW_INTERVAL - 1;
}

void GradingGuideUI::Show(std::function<void()> closeAction) {
    bool readable = false;
    FBRemoteConfigManager* remote = FBRemoteConfigManager::Instance();
    const bool due =
        IsDue(remote ? remote->evaluationShouldShow : std::string(),
              UiHelperExtensions::GetAppVersionNumber(), TimeUtility::GetNowUnixSeconds(), readable);
    if (!readable) {
        Engine::Log::Error(
            "GradingGuideUI: the rating switch \"KScoreGuideShouldShow\" does not read; no prompt");
        return;
    }
    if (due) {
        // The std::any must hold exactly a std::function<void()>, because OnOpen casts to that
        // type and takes no action from any other.
        UIExtension::OpenUIForm(UIExtension::UI(), FormId, std::any(std::move(closeAction)), true, false);
        return;
    }
    if (closeAction) closeAction();
}

int GradingGuideUI::LaterCnt() {
    return Count(PREFSKEY_LATER_COUNT);
}

int GradingGuideUI::GetAllShowCount() {
    return Count(PREFSKEY_SUBMIT_COUNT) + Count(PREFSKEY_LATER_COUNT);
}

void GradingGuideUI::Awake() {
    UGuiForm::Awake();
    GuideLabels(transform(), {{"Panle/LaterButton/Text", "10279"},
                              {"Panle/SubmitButton/Text", "31031"},
                              {"Panle/UsText", "35013"},
                              {"Toast/Text", "35154"}});
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    Engine::Ref<GradingGuideUI> self(this);
    stars.clear();
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* star = find("Panle/Stars/Star" + std::to_string(i));
        // A missing star still takes its place as null, so that index i stays Star i when the
        // stars are lit.
        stars.push_back(star ? star->GetComponent<Engine::Image>() : nullptr);
        if (auto* button = star ? star->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, i] {
                if (self) self->OnLightStar(i + 1);
            });
    }
    if (auto* go = find("Panle/TipText")) tipText = go->GetComponent<Engine::Text>();
    if (auto* go = find("Panle/UsText")) usText = go->GetComponent<Engine::Text>();
    submitButton = find("Panle/SubmitButton");
    if (submitButton) {
        submitImage = submitButton->GetComponent<Engine::Image>();
        if (auto* label = find("Panle/SubmitButton/Text")) submitText = label->GetComponent<Engine::Text>();
        if (auto* button = submitButton->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->OnSubmitButton();
            });
    }
    laterButton = find("Panle/LaterButton");
    if (auto* button = laterButton ? laterButton->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->OnLaterButton();
        });
    Panle = find("Panle");
    toast = find("Toast");
}

void GradingGuideUI::SetSubmitLook(bool enabled) {
    if (auto* button = submitButton ? submitButton->GetComponent<Engine::Button>() : nullptr)
        button->SetInteractable(enabled);
    const Engine::Color look{1, 1, 1, enabled ? 1.0f : 0.7f};
    if (submitImage) submitImage->SetColor(look);
    if (submitText) submitText->SetColor(look);
}

void GradingGuideUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    starCount = 0;
    for (Engine::Image* star : stars)
        if (star) star->SetSprite(Engine::UIAssetResolver::ResolveSprite(unSelectSprite));
    if (Panle) Panle->SetActive(true);
    SetSubmitLook(false);
    if (toast) toast->SetActive(false);
    // Cleared first, so an opening without an action cannot run the one left from an earlier
    // opening.
    closeAction = nullptr;
    if (const auto* action = std::any_cast<std::function<void()>>(&userData)) closeAction = *action;
    // A player with no stored answer gets the first text and a tracked 1; after one "later" the
    // counts are 0 and 1, and the other branch tracks 2.
    if (Count(PREFSKEY_SUBMIT_COUNT) <= 0 && Count(PREFSKEY_LATER_COUNT) < 1) {
        if (tipText) tipText->SetText(GuideText("30008"));
        GameEventTracker::TrackRateShow(1);
    } else {
        if (tipText) tipText->SetText(GuideText("30012"));
        if (usText) usText->gameObject()->SetActive(false);
        GameEventTracker::TrackRateShow(2);
    }
}

void GradingGuideUI::OnLightStar(int count) {
    starCount = count;
    SetSubmitLook(true);
    // Tapping star 3 fills indexes 0 to 2 and empties 3 and 4, so a lower choice also takes back a
    // higher one.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i])
            stars[i]->SetSprite(
                Engine::UIAssetResolver::ResolveSprite(i < count ? selectSprite : unSelectSprite));
}

void GradingGuideUI::OnSubmitButton() {
    if (starCount <= 0) return;
    // Raised before tracking, because GetAllShowCount reads the stored values: a first submission
    // after one "later" is tracked as 2.
    if (auto* s = Settings()) s->SetInt(PREFSKEY_SUBMIT_COUNT, s->GetInt(PREFSKEY_SUBMIT_COUNT, 0) + 1);
    GameEventTracker::TrackRateShow(GetAllShowCount(), std::string("submit"), std::to_string(starCount));
    if (starCount < 5) {
        if (Panle) Panle->SetActive(false);
        if (toast) toast->SetActive(true);
        // The lambda captures nothing and takes the form as a parameter, which the coroutine frame
        // copies; captures would live in the temporary lambda, gone before the two seconds are
        // over.
        StartCoroutine([](GradingGuideUI* self) -> Engine::Coroutine {
            co_await Engine::WaitForSeconds(2.0f);
            self->LaterClose();
        }(this));
        return;
    }
    Close(true);
    GuideNative::Call("ScoreInApp");
}

void GradingGuideUI::LaterClose() {
    // Runs a copy, so the function being called stays alive even if the action replaces
    // closeAction.
    if (auto action = closeAction) action();
    Close(true);
}

void GradingGuideUI::OnLaterButton() {
    if (auto* s = Settings()) {
        s->SetString(PREFSKEY_TIMESTAMP, std::to_string(TimeUtility::GetNowUnixSeconds()));
        s->SetInt(PREFSKEY_LATER_COUNT, s->GetInt(PREFSKEY_LATER_COUNT, 0) + 1);
    }
    GameEventTracker::TrackRateShow(GetAllShowCount(), std::string("later"), std::to_string(starCount));
    Close(true);
}

void GradingGuideUI::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // The form's one Save: after a low rating it comes once the toast's two seconds have passed.
    if (auto* s = Settings()) s->Save();
}

}  // namespace DrelkGame
