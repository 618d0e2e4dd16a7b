/*
 * Keeps a top-bar cell in step with the player's lives and leads from its add button into play.
 * Two events drive the count and the icon, while the full label and the countdown are polled in
 * Update, since the remaining time changes without an event. Awake resolves the template's paths
 * and sprite keys once, and the later methods work on those references and tolerate missing ones.
 * The static half is a chain of callbacks: dialog, level starter, life check, scene transition. It
 * uses no cell instance, so it still works after the cell is gone.
 */
#include "player/lives/LiveCurrentCell.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/IHomePageTabs.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

namespace {

// Closures cannot be compared, and every call here makes a new one, so the cell and the key are
// all that an add and its later remove have in common. Keep the key text identical in OnEnable and
// OnDisable.
EventDelegate Handler(LiveCurrentCell* cell, const char* key,
                      void (LiveCurrentCell::*method)(const EventArgs&)) {
    return EventDelegate(cell, key, [cell, method](const EventArgs& a) { (cell->*method)(a); });
}

// Without a user proxy this reads as zero lives, so the play action then opens the get-life dialog
// unless lives cost nothing at that moment.
int32_t LiveCount() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().LiveCount : 0;
}

void SetShown(Engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

// The template cache is static, so it is shared by every cell created in the run. A missing
// template and a root without this component both end in null, so callers must check the result.
LiveCurrentCell* LiveCurrentCell::Create(Engine::Transform* parent) {
    static Engine::TemplateCache cache;
    auto tpl = cache.Load(Engine::Application::dataPath() + "/" + TemplateFile);
    Engine::GameObject* go = tpl ? Engine::Instantiate(tpl, parent) : nullptr;
    auto* cell = go ? go->GetComponent<LiveCurrentCell>() : nullptr;
    if (!cell) Engine::Log::Warning("LiveCurrentCell: no lives cell template; the top bar shows no lives");
    return cell;
}

void LiveCurrentCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("LiveIcon", LiveIcon);
    v.Field("LiveSprite", LiveSprite);
    v.Field("NoConsumeSprite", NoConsumeSprite);
    v.Field("FullText", FullText);
    v.Field("LiveText", LiveText);
    v.Field("CDText", CDText);
    v.Field("AddButton", AddButton);
}

Engine::Text* LiveCurrentCell::FindText(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    if (!t) Engine::Log::Warning(Engine::Str("LiveCurrentCell: no object '", path, "' in the cell"));
    return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

void LiveCurrentCell::Awake() {
    if (Engine::Transform* icon = LiveIcon.empty() ? nullptr : transform()->Find(LiveIcon))
        m_Icon = icon->gameObject()->GetComponent<Engine::Image>();
    m_FullText = FindText(FullText);
    // "Full" in the player's language, as the home page's copy of the cell says it.
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // The key is tested first so that a language without this string keeps the label text from the
    // template.
    if (m_FullText && localization && localization->HasRawString(EnergyCDManager::kNoCountDownTextKey))
        m_FullText->SetText(localization->GetString(EnergyCDManager::kNoCountDownTextKey));
    m_LiveText = FindText(LiveText);
    m_CDText = FindText(CDText);
    m_LiveSprite = Engine::UIAssetResolver::ResolveSprite(LiveSprite);
    m_NoConsumeSprite = Engine::UIAssetResolver::ResolveSprite(NoConsumeSprite);
    if (Engine::Transform* add = AddButton.empty() ? nullptr : transform()->Find(AddButton))
        if (auto* button = add->gameObject()->GetComponent<Engine::Button>()) {
            // The button's handler holds a checked reference instead of a bare `this`, so a click
            // that arrives after the cell is destroyed does nothing.
            Engine::Ref<LiveCurrentCell> self(this);
            button->onClick().Add([self] {
                if (self) self->OnClickAddLive();
            });
        }
}

void LiveCurrentCell::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::UserDataLiveChangeNotify,
                            Handler(this, "OnLiveCountChanged", &LiveCurrentCell::OnLiveCountChanged));
    events.AddEventListener(
        Constant::Event::LiveCountDownTypeChangeNotify,
        Handler(this, "OnCountDownTypeChanged", &LiveCurrentCell::OnCountDownTypeChanged));
    // Events missed while the cell was disabled are not replayed, so both states are read afresh
    // here.
    OnLiveCountChanged();
    OnCountDownTypeChanged();
}

void LiveCurrentCell::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::UserDataLiveChangeNotify,
                               Handler(this, "OnLiveCountChanged", &LiveCurrentCell::OnLiveCountChanged));
    events.RemoveEventListener(
        Constant::Event::LiveCountDownTypeChangeNotify,
        Handler(this, "OnCountDownTypeChanged", &LiveCurrentCell::OnCountDownTypeChanged));
}

// A hidden count is skipped, and OnCountDownTypeChanged calls this again when it shows the count.
void LiveCurrentCell::OnLiveCountChanged(const EventArgs&) {
    // The count's own switch: while the cell itself wakes, its children are not yet counted as
    // active in the hierarchy, and the count must be written then too.
    if (!m_LiveText || !m_LiveText->gameObject()->activeSelf()) return;
    m_LiveText->SetText(std::to_string(LiveCount()));
    StartCoroutine(RebuildParentLayouts());
}

// Gathers the fitters from the count's own object up to the root before the first wait, so the
// walk never crosses a frame. With three fitters the work spreads over three frames.
Engine::Coroutine LiveCurrentCell::RebuildParentLayouts() {
    std::vector<Engine::Ref<Engine::ContentSizeFitter>> fitters;
    for (Engine::GameObject* go = m_LiveText ? m_LiveText->gameObject() : nullptr; go; go = go->parent())
        if (auto* fitter = go->GetComponent<Engine::ContentSizeFitter>()) fitters.emplace_back(fitter);
    // One fitter a frame, nearest first: each one's size feeds the next one's layout.
    for (auto& fitter : fitters) {
        // An object may be destroyed during the waits between frames, so each reference is tested
        // again before use.
        if (fitter)
            if (auto* rect = fitter->gameObject()->rectTransform())
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        co_await Engine::EndOfFrame();
    }
}

void LiveCurrentCell::OnCountDownTypeChanged(const EventArgs&) {
    const int type = EnergyCDManager::Instance().CountDownType();
    if (type == EnergyCDManager::CD_TYPE_NONE || type == EnergyCDManager::CD_TYPE_NO_FULL) {
        if (m_Icon) m_Icon->SetSprite(m_LiveSprite);
        // Must be read before SetShown, which would make it false every time. The count must also
        // be visible before OnLiveCountChanged runs, as that returns early on a hidden one.
        const bool wasHidden = m_LiveText && !m_LiveText->gameObject()->activeSelf();
        SetShown(m_LiveText.get(), true);
        // Changes while the count was hidden were not written: show the count as it is now.
        if (wasHidden) OnLiveCountChanged();
    } else if (type == EnergyCDManager::CD_TYPE_NO_CONSUME) {
        if (m_Icon) m_Icon->SetSprite(m_NoConsumeSprite);
        SetShown(m_LiveText.get(), false);
    }
}

void LiveCurrentCell::Update() {
    refreshTimer += Engine::Time::deltaTime();
    // The timer restarts from zero and drops the overshoot: with frames of 0.125 s it reaches
    // 0.375 on the third frame, refreshes, and the extra 0.075 is lost. The first refresh also
    // waits a full period.
    if (refreshTimer < RefreshPeriod) return;
    EnergyCDManager& lives = EnergyCDManager::Instance();
    const bool counting = lives.ShowCD();
    SetShown(m_FullText.get(), !counting);
    SetShown(m_CDText.get(), counting);
    if (counting && m_CDText) m_CDText->SetText(lives.CountDown());
    refreshTimer = 0.0f;
}

void LiveCurrentCell::OnClickAddLive() {
    auto* home =
        dynamic_cast<IHomePageTabs*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
    if (home) home->CloseSkinView();
    auto data = std::make_shared<GetLifeDialog::Data>();
    // The selected tab is passed when the home page is open; with no such page the number is 3,
    // the same one OnGoalDialogPlayClick uses.
    data->source_type = home ? home->TabBarSelectIndex() : 3;
    data->playAfterWatchAd = false;
    data->PlayAction = &LiveCurrentCell::StartLevelFromLifeDialog;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, data, true, false);
}

void LiveCurrentCell::StartLevelFromLifeDialog() {
    // Inside the tile game there is no scene to enter, so the play button then just closes the
    // dialog.
    if (ISceneSwitcher* procedure = ISceneSwitcher::Current(); procedure && procedure->IsTileGameScene())
        return;
    if (s_LevelStarter) {
        // The life check is handed over as the play callback, so it runs when the starter's flow
        // calls it and sees the lives of that moment, not those of this click.
        s_LevelStarter(ILevelProgress::Level(), "hp5_jump", &LiveCurrentCell::OnGoalDialogPlayClick, [] {});
        return;
    }
    OnGoalDialogPlayClick();
}

void LiveCurrentCell::EnterTileGame() {
    ISceneSwitcher* procedure = ISceneSwitcher::Current();
    SceneTransition::Instance()->PerformTransition(
        Constant::Config::DozevScene, 0.1f, [procedure](const std::string& key) {
            if (!procedure) {
                Engine::Log::Error("LiveCurrentCell: no procedure to change to the tile game");
                return;
            }
            procedure->SwitchScene(key, true, false, false, Constant::Config::DressUpScene, -1);
        });
}

void LiveCurrentCell::OnGoalDialogPlayClick() {
    // Unlimited lives let the player in even at a count of 0. Nothing is deducted here.
    if (LiveCount() > 0 || EnergyCDManager::Instance().IsInNoConsumeStatus()) {
        EnterTileGame();
        return;
    }
    auto data = std::make_shared<GetLifeDialog::Data>();
    data->source_type = 3;
    data->playAfterWatchAd = true;
    // Goes straight to the transition instead of back through this check, because the dialog
    // offers its play button only once lives are full or unlimited.
    data->PlayAction = &LiveCurrentCell::EnterTileGame;
    data->CloseAction = [] {};
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, data, true, false);
}

}  // namespace DrelkGame
