/*
 * Builds the exit form's panel in code when its object has none, wires the three buttons by path
 * and decides what happens when the player tries to leave. Open packs the level and the confirm
 * action into a shared record, which OnOpen takes back out of the std::any. The leave and close
 * buttons both go through Decline, which asks the continue panel first. That answer leads to one
 * of three ends: go home, stay open on a continue page, or close and run the follow-up for the
 * button pressed, with an interstitial step after it.
 */
#include "match/dialogs/ExitGameDialog.h"

#include <utility>

#include "ads/AdManager.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/RetainContinuePanel.h"
#include "match/effects/MatchUiBuild.h"
#include "player/proxy/InterAdProxy.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

constexpr const char* kDialogs = "atlas/LevelDialogs:";

// Joins the atlas prefix and a sprite name, so "close" becomes "atlas/LevelDialogs:close".
std::string Sprite(const char* name) {
    return std::string(kDialogs) + name;
}

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Without a localization component the key itself is shown, so a label reads "35171" rather
    // than staying blank.
    return localization ? localization->GetString(key) : std::string(key);
}

// The label box (520 by 120) is smaller than the 560 by 150 button, and FitLabel gets 38 as its
// limit for text set at 54, which leaves room for longer translations.
Engine::Button* TextButton(Engine::Transform* parent, const char* name, const char* sprite,
                           const std::string& text, Engine::Vector2 pos) {
    using namespace MatchUiBuild;
    Engine::Button* b = ImageButton(parent, name, Sprite(sprite), {0.5f, 0.5f}, pos, {560, 150}, true);
    FitLabel(
        Label(b->transform(), "Text", text, {0.5f, 0.5f}, {0, 4}, {520, 120}, 54, Engine::Color::white()),
        38);
    return b;
}

}  // namespace

bool ExitGameDialog::Open(int levelNum, std::function<void()> confirm) {
    auto record = std::make_shared<ExitGameDialogData>();
    record->levelNum = levelNum;
    record->ConfirmBlock = std::move(confirm);
    // The record travels as a shared_ptr of exactly this type; OnOpen casts to the same type, so
    // the two must change together.
    return UIExtension::OpenUIForm(UIExtension::UI(), FormId, record, true, false).has_value();
}

void ExitGameDialog::Awake() {
    BaseDialog::Awake();
    // Build runs only when no "Panel" child exists, and it must come before the lookups below
    // because they find nodes by path.
    if (!transform()->Find("Panel")) Build();
    if (Engine::Transform* t = transform()->Find(LoseLifePath)) loseLifeContent = t->gameObject();
    retainContinue = RetainContinuePanel::FindOrCreate(*gameObject(), "Panel");
    Engine::Ref<ExitGameDialog> self(this);
    auto bind = [&](const char* path, void (ExitGameDialog::*handler)()) {
        Engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        // A missing button only logs a warning, so the remaining buttons still get their handlers.
        if (!button) return Engine::Log::Warning(Engine::Str("ExitGameDialog: no button '", path, "'"));
        // The handler holds a Ref and tests it, so a click that arrives after the dialog is
        // destroyed does nothing.
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(ContinueButton, &ExitGameDialog::OnContinueBtnClick);
    bind(ConfirmButton, &ExitGameDialog::OnConfirmBtnClick);
    bind(CloseButton, &ExitGameDialog::OnCloseBtnClick);
}

// Node names here must match the path constants in the header: "BtnClose" under "Panel" is what
// Awake looks up as "Panel/BtnClose". Renaming one side leaves that button without a handler.
void ExitGameDialog::Build() {
    using namespace MatchUiBuild;
    Engine::Transform* root = transform();
    AddImage(Stretch(root, "Mask"), "", false, true)->SetColor({0, 0, 0, 0.72f});
    Engine::GameObject* panel = Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1500});
    Engine::Transform* p = panel->transform();
    Picture(p, "Bg", Sprite("panel_normal"), {0.5f, 0.5f}, {0, -40}, {940, 1160}, true);
    Picture(p, "Ribbon", Sprite("ribbon"), {0.5f, 0.5f}, {0, 560}, {900, 200}, true);
    Label(p, "Title", Localized(TitleText), {0.5f, 0.5f}, {0, 570}, {820, 140}, 64, Engine::Color::white());
    Engine::GameObject* life = Rect(p, "LoseLife", {0.5f, 0.5f}, {0, 200}, {800, 420});
    Picture(life->transform(), "Heart", Sprite("heart_broken"), {0.5f, 0.5f}, {0, 70}, {260, 260});
    FitLabel(Label(life->transform(), "Text", Localized(LoseLifeText), {0.5f, 0.5f}, {0, -140}, {800, 100},
                   52, Engine::Color(0.45f, 0.22f, 0.1f, 1), false),
             38);
    // The continue pages sit where the warning is, under the buttons.
    RetainContinuePanel::FindOrCreate(*gameObject(), "Panel")
        ->gameObject()
        ->rectTransform()
        ->SetAnchoredPosition({0, 150});
    TextButton(p, "BtnContinue", "btn_green", Localized(ContinueText), {0, -300});
    TextButton(p, "BtnConfirm", "btn_orange", Localized(ConfirmText), {0, -480});
    ImageButton(p, "BtnClose", Sprite("close"), {0.5f, 0.5f}, {420, 520}, {120, 120});
}

void ExitGameDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing; an empty
    // record then stands in, with level 0 and no confirm action.
    if (const auto* shared = std::any_cast<std::shared_ptr<ExitGameDialogData>>(&userData))
        data = *shared;
    else
        data = std::make_shared<ExitGameDialogData>();
    // Decline hides the warning, so it has to be switched on again for a dialog that is opened a
    // second time.
    if (loseLifeContent) loseLifeContent->SetActive(true);
    if (retainContinue) retainContinue->OnOpen();
    if (hideSettingPage) hideSettingPage();
}

void ExitGameDialog::OnContinueBtnClick() {
    Close();
}

void ExitGameDialog::OnConfirmBtnClick() {
    Decline(true);
}

void ExitGameDialog::OnCloseBtnClick() {
    Decline(false);
}

// Both ways of leaving end up here, and confirm only matters once the continue panel reports
// closeInvoke. The result is false while a continue page holds the player, and the next press on
// either button then comes through here again.
bool ExitGameDialog::Decline(bool confirm) {
    if (loseLifeContent) loseLifeContent->SetActive(false);
    bool closeImmediately = false, closeInvoke = false;
    // A missing panel counts the same as one with nothing left to show. This branch goes home
    // directly: it runs neither ConfirmBlock nor the interstitial step.
    if (!retainContinue || !retainContinue->TryRetainContinue(closeImmediately, closeInvoke)) {
        // Nothing left to hold the player: home.
        LevelFlow::BackToMain(false);
        AdManager::Instance().HideBanner();
        Close(true);
        return true;
    }
    if (!closeInvoke) return false;  // a continue page shows now
    // The local shared_ptr keeps the record and its callback alive through Close and the call
    // below, even if the data member is replaced meanwhile.
    const std::shared_ptr<ExitGameDialogData> record = data;
    Close();
    if (confirm) {
        if (record && record->ConfirmBlock) record->ConfirmBlock();
    } else if (hideSettingPage) {
        hideSettingPage();
    }
    InterstitialStep();
    return true;
}

void ExitGameDialog::InterstitialStep() const {
    const int level = PuzzleMatchManager::CurrentLevel();
    auto user = ProxyManager::userProxy();
    // Missing proxies fall back to chapter 0 and a fail count of 0, so without the ad proxy no
    // interstitial check is made.
    const int chapter = user ? user->Model().ChapterID : 0;
    auto ads = ProxyManager::InterAdProxy();
    const int failTime = ads ? ads->GetSaveData().failTime : 0;
    Engine::Log::Info(Engine::Str("FailTime: ", failTime));
    // The check starts at a fail count of 3; at 2 only the preload below runs. Both calls use the
    // level before the current one, so current level 12 passes 11.
    if (failTime > 2) InterstitialAdPolicy::CheckShowInterAd(level - 1, chapter, "KZ_inter_victory_return");
    InterstitialAdPolicy::TryPreloadInterAd(level - 1, chapter);
}

}  // namespace DrelkGame
