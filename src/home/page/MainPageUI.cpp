/*
 * Runs the home page as a form: init builds the particle layer and binds the buttons and page
 * parts, and each opening subscribes to change events, sets the panels, refreshes the figures,
 * lets the entrances and arrival popups act and then schedules the guide check. A tap leads to a
 * dialog, another view or, after a check for lives, a level. Later changes arrive as events whose
 * handlers ignore the arguments and read current values from the user proxy and managers. The view
 * mode, the selected tab and the record of lifted top-bar cells are kept between calls.
 */
#include "home/page/MainPageUI.h"

#include "home/frame/AddSliverCoinAnimHome.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "guides/NewPlayerGuideUI.h"
#include "home/page/HomeArrivalPopups.h"
#include "home/page/HomeCollectEntrance.h"
#include "home/page/HomeEventEntrances.h"
#include "home/page/HomeStreakEntrance.h"
#include "home/page/HomeVipEntrance.h"
#include "home/tasks/ChapterTaskProgress.h"
#include "home/tasks/ClickMatchButton.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/effects/ParticlesOverlay.h"
#include "makeover/tasks/DressUpManager.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryLineManager.h"
#include "story/directory/StoryCharacterCatalog.h"
#include "themes/ThemeHomeEntries.h"
#include "tracking/GameEventTracker.h"
#include "tracking/TestModeFlag.h"
#include "ui/UIManager.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame {

namespace {

constexpr float kProgressFillSeconds = 0.6f;

// Without the localization component the key itself is returned, so a label would read "10280"
// instead of staying empty.
std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

// Zero lives still pass while the no-consume status runs. With no user the answer rests on that
// status alone.
bool HasLifeOrNoCost() {
    auto user = ProxyManager::userProxy();
    return (user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus();
}

// The play callback is stored in the dialog's data and runs later, so it must own what it needs
// instead of referring to the caller's locals.
void OpenLivesDialog(std::function<void()> play) {
    auto data = std::make_shared<GetLifeDialog::Data>();
    data->source_type = 3;
    data->playAfterWatchAd = true;
    data->PlayAction = std::move(play);
    data->CloseAction = [] {};
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, data, true, false);
}

// Labels of the layout and their dictionary keys.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"BottomMainPanel/TaskBtn/Label", "10280"},   {"IAPArea/BtnShop/Label", "10281"},
    {"RightArea/TileThemeBtn/Label", "10282"},    {"RightArea/benefitBtn/Label", "10283"},
    {"RightArea/btnWinStreak/Label", "10284"},    {"BottomBar/storyIconBtn/Title", "10285"},
    {"BottomBar/homeIconBtn/Title", "10286"},     {"BottomBar/dressIconBtn/Title", "10287"},
    {"BottomBar/wardrobeIcomBtn/Title", "10268"}, {"ChangeSkinView/BtnConfirm/Text", "10271"},
    {"RightArea/SalesCell/Label", "30268"},       {"RightArea/LuckySpinEntry/Btn/Label", "35005"},
    {"RightArea/CoinRushCell/Label", "36011"},    {"RightArea/CoinRushCell/Open/Text", "30056"}};

}  // namespace

// Drops fractions of a second, then picks the format. 90000 gives "1d 1h", since 90000 % 86400 is
// 3600; 3661 gives "01:01:01". The comparison is strict, so exactly 86400 still prints as
// "24:00:00".
std::string MainPageUI::FormatGiftCountdown(double cd) {
    const long long s = static_cast<long long>(cd);
    char buffer[48];
    if (s > 86400)
        std::snprintf(buffer, sizeof buffer, "%lldd %lldh", s / 86400, (s % 86400) / 3600);
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
    return buffer;
}

void MainPageUI::ShowNotOpenYet(const char* key) {
    UIManager::Toast(Localized(key));
}

// Gives null both for a missing node and for a node without a text component, so callers test the
// result once.
Engine::Text* MainPageUI::TextAt(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

// An index other than the life, diamond or coin item has no path and gives null, which the
// highlight methods treat as nothing to do.
Engine::GameObject* MainPageUI::TopBarCell(int itemIndex) const {
    const char* path = itemIndex == kLifeItem      ? kLifeCell
                       : itemIndex == kDiamondItem ? kDiamondCell
                       : itemIndex == kCoinItem    ? kCoinCell
                                                   : nullptr;
    Engine::Transform* t = path ? transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Lifts a top-bar cell above other content with a canvas of its own. A second lift reuses that
// canvas and overwrites the recorded order, so lifts do not nest: one removal undoes them.
void MainPageUI::HighlightTopBarItem(int sortingOrder, int itemIndex) {
    Engine::GameObject* cell = TopBarCell(itemIndex);
    if (!cell) return;
    auto* canvas = cell->GetComponent<Engine::Canvas>();
    if (!canvas) canvas = cell->AddComponent<Engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so the order set next
    // depends on this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    m_Lifted[itemIndex] = sortingOrder;
}

// Destroys the canvas, which puts the cell back into the page's own sorting, and drops the record
// so that LiftedTo answers 0 again.
void MainPageUI::RemoveHighlightTopBarItem(int index) {
    Engine::GameObject* cell = TopBarCell(index);
    if (!cell) return;
    if (auto* canvas = cell->GetComponent<Engine::Canvas>()) Engine::Object::Destroy(canvas);
    m_Lifted.erase(index);
}

void MainPageUI::HighlightLiveAndDiamondBar(int sortingOrder) {
    HighlightTopBarItem(sortingOrder, kLifeItem);
    HighlightTopBarItem(sortingOrder, kDiamondItem);
}

void MainPageUI::RemoveHighlightOfLiveAndDiamondBar() {
    RemoveHighlightTopBarItem(kLifeItem);
    RemoveHighlightTopBarItem(kDiamondItem);
}

// 0 stands for "not lifted", so a cell lifted to order 0 looks the same to the caller.
int MainPageUI::LiftedTo(int itemIndex) const {
    auto it = m_Lifted.find(itemIndex);
    return it == m_Lifted.end() ? 0 : it->second;
}

// Names the place a dialog or level is opened from. Outside Home the tab decides: index 0 is the
// clothing page, another index the make-up page.
std::string MainPageUI::GetPageSource() const {
    if (viewMode == MainPageViewMode::Home) return "home_page";
    return m_TabBarSelectIndex != 0 ? "makeup_page" : "clothing_page";
}

// While a guide is up, or the task button is out of sight, the arrow is left as it was and not
// hidden; hiding it is HideTaskArrow's job.
void MainPageUI::CheckTaskArrow() {
    Engine::Transform* button = transform()->Find(kTaskButton);
    if (NewPlayerGuideUI::IsShowing) return;
    if (viewMode != MainPageViewMode::Home || !button || !button->gameObject()->activeInHierarchy()) return;
    // Until the guides are written the arrow stands in for the task guide of the first chapter.
    const StoryLineManager& line = StoryLineManager::Instance();
    if (Engine::Transform* arrow = transform()->Find("BottomMainPanel/TaskArrow"))
        arrow->gameObject()->SetActive(line.IsFirstChapter() || line.showTaskArrow);
}

void MainPageUI::HideTaskArrow() {
    if (Engine::Transform* arrow = transform()->Find("BottomMainPanel/TaskArrow"))
        arrow->gameObject()->SetActive(false);
}

void MainPageUI::ShowTaskDialog() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskDialog, std::any(GetPageSource()), true,
                            false);
}

// Closes the guide steps tied to this button before the dialog opens, so that no guide overlay is
// left above it.
void MainPageUI::ClickTaskBtn() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::TastBtnClick, Step::Dimen1, Step::Dimen2, false);
    // The same limit as in CheckNewPlayerGuide, which shows this step from 100 coins on. With 99
    // coins the step is left alone, so a tap does not close a step that was not yet due.
    if (auto user = ProxyManager::userProxy(); user && user->Model().CoinCount > 99)
        NewPlayerGuideUI::CloseGuide(Step::TaskBtnClick2, Step::Dimen1, Step::Dimen2, false);
    NewPlayerGuideUI::CloseGuide(Step::WilleyOfficeTask1_1, Step::Dimen1, Step::Dimen2, false);
    // Clears the request for the arrow as well as hiding it; otherwise the next CheckTaskArrow
    // would bring it back. In the first chapter it does come back, because the chapter alone is
    // reason enough there.
    StoryLineManager::Instance().showTaskArrow = false;
    HideTaskArrow();
    ShowTaskDialog();
}

// The level is read once, so the remembered selection and the request to LevelFlow carry the same
// number. Uses no page state, which lets the lives dialog call it without holding the page.
void MainPageUI::StartLevel(const std::string& source) {
    const int level = PuzzleMatchManager::CurrentLevel();
    if (PuzzleMatchManager* progress = PuzzleMatchManager::EnsureInstance())
        progress->lastSelectedLevel = level;
    LevelGoalDialogData request;
    request.levelNum = level;
    request.source = source;
    request.playAction = &LiveCurrentCell::OnGoalDialogPlayClick;
    request.closeAction = [] {};
    LevelFlow::StartLevelWithGoalData(level, request);
}

// The source is taken at the tap and copied into the callback, so it names the place the player
// started from even if the mode changes while the dialog is open.
void MainPageUI::StartPlayFlow() {
    const std::string source = GetPageSource();
    if (HasLifeOrNoCost()) {
        StartLevel(source);
        return;
    }
    OpenLivesDialog([source] { StartLevel(source); });
}

// Without a life the lives dialog gets StartPlayFlow as its action, so lives are checked again
// when it runs, and the level starts only if there is one by then or none is needed.
void MainPageUI::ClickThreeMatchBtn() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::MatchGameEntry1, Step::Dimen1, Step::Dimen2, false);
    if (HasLifeOrNoCost())
        StartPlayFlow();
    else
        OpenLivesDialog([this] { StartPlayFlow(); });
    GameEventTracker::TrackLevelEntrance();
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
}

// The dot goes out at the tap without asking for its state; the next OnOpen sets it again from
// ThemeRedDot.
void MainPageUI::ClickTileThemeBtn() {
    ThemeHomeEntries::OpenThemeDialog();
    SetActiveAt(kThemeRedDot, false);
}

void MainPageUI::RefreshPlayButton() {
    if (Engine::Transform* t = transform()->Find(kPlayButton))
        if (auto* button = t->gameObject()->GetComponent<ClickMatchButton>())
            button->UpdateUI(PuzzleMatchManager::CurrentLevel());
}

// Puts text and bar at their values in one step, for the opening of the page, where there is no
// earlier value to animate from. RefreshTaskProgress is the animated counterpart.
void MainPageUI::SetTaskProgressNow() {
    const float progress = ChapterTaskProgress::GetChapterProgress();
    if (Engine::Text* text = TextAt(kTaskProgressText))
        text->SetText(ChapterTaskProgress::PercentText(progress));
    if (Engine::Transform* t = transform()->Find(kTaskProgressFill))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>()) image->SetFillAmount(progress);
}

void MainPageUI::RefreshTaskProgress() {
    // Comes before the progress is read, so that a switch of the task list is already counted in
    // the number shown.
    DressUpManager::Instance().CheckNeedSwitchTaskList(false, true);
    const float progress = ChapterTaskProgress::GetChapterProgress();
    if (Engine::Text* text = TextAt(kTaskProgressText))
        text->SetText(ChapterTaskProgress::PercentText(progress));
    Engine::Transform* t = transform()->Find(kTaskProgressFill);
    auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    // The tween outlives this call, so its getter and setter test a reference to the image instead
    // of keeping the bare pointer. Starting from the current fill lets a refresh in mid-slide go
    // on without a jump back.
    Engine::Ref<Engine::Image> fill(image);
    Engine::Tween::To([fill] { return fill ? fill->fillAmount() : 0.0f; },
                      [fill](float v) {
                          if (fill) fill->SetFillAmount(v);
                      },
                      progress, kProgressFillSeconds)
        .SetTarget(image);
}

void MainPageUI::RefreshCurrencies() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    if (Engine::Text* coins = TextAt(std::string(kCoinCell) + "/Count"))
        coins->SetText(std::to_string(user->Model().CoinCount));
    if (Engine::Text* diamonds = TextAt(std::string(kDiamondCell) + "/Count"))
        diamonds->SetText(std::to_string(user->Model().DiamondCount));
}

// The crystal count is refreshed from the animation's callback, or at once when the layout has no
// animation, so the number is updated either way.
void MainPageUI::ShowAddCrystalAnim(int num) {
    Engine::Transform* t = transform()->Find(kGainAnim);
    auto* anim = t ? t->gameObject()->GetComponent<AddSliverCoinAnimHome>() : nullptr;
    Engine::Ref<MainPageUI> self(this);
    auto refresh = [self] {
        if (self) self->RefreshCrystalCount();
    };
    if (anim)
        anim->ShowCrystalAnim(num, refresh);
    else
        refresh();
}

// No callback is passed: the coin text is refreshed by the coin change event, and without the
// animation node nothing happens here.
void MainPageUI::ShowAddSliverAnim(int num) {
    Engine::Transform* t = transform()->Find(kGainAnim);
    if (auto* anim = t ? t->gameObject()->GetComponent<AddSliverCoinAnimHome>() : nullptr)
        anim->ShowAnim(num, nullptr);
}

void MainPageUI::RefreshCrystalCount() {
    auto user = ProxyManager::userProxy();
    if (Engine::Text* text = TextAt(kCrystalCount); text && user)
        text->SetText(std::to_string(user->Model().CrystalCount));
}

void MainPageUI::MakeParticleLayer() {
    Engine::GameObject* go = Engine::GameObject::CreateUI(kParticleLayer, transform());
    Engine::RectTransform* rt = go->rectTransform();
    // Corner anchors with a zero size delta and no offset stretch the layer over the whole page at
    // any screen size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    // Its own canvas, sorted with the page's depth (the form refreshes it).
    go->AddComponent<Engine::Canvas>();
    go->AddComponent<UIDepth>()->order = kParticleLayerOrder;
    go->AddComponent<ParticlesOverlay>();
}

// Connects the taps of the page's own buttons. It belongs in OnInit, since the listeners add up
// and a second call would run each action twice per tap.
void MainPageUI::BindButtons() {
    auto bind = [this](const char* path, std::function<void()> action) {
        Engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        // A button missing from the layout costs a warning and its own action; the remaining
        // buttons are still bound.
        if (!button) {
            Engine::Log::Warning(Engine::Str("MainPageUI: no button '", path, "'"));
            return;
        }
        button->onClick().Add(std::move(action));
    };
    bind(kTaskButton, [this] { ClickTaskBtn(); });
    bind(kPlayButton, [this] { ClickThreeMatchBtn(); });
    bind(kStoryIcon, [this] { OnClickStoryIconBtn(); });
    bind(kDressIcon, [this] { OnClickDressIconBtn(); });
    bind(kWardrobeIcon, [this] { OnClickWardrobeIcomBtn(); });
    bind("RightArea/TileThemeBtn", [this] { ClickTileThemeBtn(); });
    bind(kVibeCell, [this] { ShowVibeThemeDialog(); });
    bind(kSalesCell, [this] { ClickPurchaseGuideEntrance(); });
    bind("TestButton", [] { DebugDialogGate::Open(); });
    bind("SettingBtn", [] { UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::SettingUI); });
    // The areas behind these entrances are not open yet.
    for (const char* path : {"RightArea/benefitBtn"}) bind(path, [] { ShowNotOpenYet(); });
}

void MainPageUI::LocalizeLabels() {
    for (const auto& [path, key] : kLabels)
        if (Engine::Text* text = TextAt(path)) text->SetText(Localized(key));
}

// Work done once for the form: building, binding and labels. What can change between two visits,
// such as figures, panels and event listeners, belongs in OnOpen.
void MainPageUI::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    MakeParticleLayer();
    if (Engine::Transform* button = transform()->Find(kTaskButton)) ParticlesManager::HandTaskBtn(button);
    BindButtons();
    HomeVipEntrance::Bind(this);
    HomeStreakEntrance::Bind(this);
    HomeEventEntrances::Bind(this);
    BindSkinView();
    BindDressUp();
    BindDressViews();
    LocalizeLabels();
}

void MainPageUI::OnCurrencyChanged(const EventArgs&) {
    RefreshCurrencies();
}
void MainPageUI::OnTaskProgressChanged(const EventArgs&) {
    RefreshTaskProgress();
}
void MainPageUI::OnSalesChanged(const EventArgs&) {
    RefreshSalesEntrances();
}
void MainPageUI::OnLevelChanged(const EventArgs&) {
    RefreshPlayButton();
}
// The VIP entrance is refreshed along with the count whenever crystals change.
void MainPageUI::OnCrystalChanged(const EventArgs&) {
    RefreshCrystalCount();
    HomeVipEntrance::Refresh(this);
}

// The order matters: panels and figures are set before the entrances and arrival popups run, and
// the guide check comes last because it depends on what those have opened.
void MainPageUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for other data instead of throwing, so an opening
    // without a scene switcher leaves lastSceneId as it was.
    if (auto* p = std::any_cast<ISceneSwitcher*>(&userData); p && *p) lastSceneId = (*p)->PreviousSceneId();
    AddEventListener(Constant::Event::UserDataCoinChangeNotify,
                     EventDelegate(this, &MainPageUI::OnCurrencyChanged), "");
    AddEventListener(Constant::Event::UserDataDiamondChangeNotify,
                     EventDelegate(this, &MainPageUI::OnCurrencyChanged), "");
    AddEventListener(Constant::Event::UpdateHomeTaskProgress,
                     EventDelegate(this, &MainPageUI::OnTaskProgressChanged), "");
    AddEventListener(Constant::Event::LevelConfigUpdate, EventDelegate(this, &MainPageUI::OnLevelChanged),
                     "");
    AddEventListener(Constant::Event::UserDataCrystalChangeNotify,
                     EventDelegate(this, &MainPageUI::OnCrystalChanged), "");
    // Each opening starts in Home, whatever mode was left before. CheckNewPlayerGuide and
    // CheckTaskArrow do nothing in another mode.
    viewMode = MainPageViewMode::Home;
    KillPanelSequence();
    AddEventListener(Constant::Event::SalesDialogPurchased, EventDelegate(this, &MainPageUI::OnSalesChanged),
                     "");
    // Every grant, also one delivered again at start while the page shows, may sell a pack out.
    AddEventListener(Constant::Event::UpdateShopInfo, EventDelegate(this, &MainPageUI::OnSalesChanged), "");
    RefreshSalesEntrances();
    // The endless treasure's cycle clock runs at every opening of home.
    EndlessTreasureManager::Instance()->Init();
    TryShowTestButton();
    SetActiveAt(kThemeRedDot, ThemeHomeEntries::ThemeRedDot());
    ShowMainUI(true);
    ShowDressUpUI(false);
    ShowSkinView(false);
    RefreshPlayButton();
    RefreshCurrencies();
    RefreshCrystalCount();
    // Set without a slide; the animated refresh is kept for changes that happen while the page is
    // open.
    SetTaskProgressNow();
    // Back from a story: the characters met there unlock their tile backgrounds, with their rewards.
    if (HomeArrivalServices::Game(lastSceneId)->FromStoryScene())
        StoryCharacterCatalog::UnlockCharacter(true);
    HomeVipEntrance::OnOpen(this, HomeArrivalServices::Game(lastSceneId)->FromStoryScene());
    HomeStreakEntrance::OnOpen(this);
    HomeEventEntrances::OnOpen(this);
    HomeCollectEntrance::OnOpen(this);
    HomeArrivalPopups(HomeArrivalServices::Game(lastSceneId)).OnArrival();
    HomeEventEntrances::AfterArrival();
    GameEventTracker::TrackMainPageEnter();
    // Subscribed after the arrival popups, so a form closed during the steps above does not start
    // a guide check of its own.
    AddEventListener(Constant::Event::UGUIFormClose, EventDelegate(this, &MainPageUI::OnFormClosedForGuide),
                     "");
    // The delay gives arrival dialogs time to appear. If one is open when the check runs, the
    // check returns, and that dialog's closing starts another after 0.3 seconds.
    StartCoroutine(CheckNewPlayerGuideLater(0.5f));
}

void MainPageUI::OnClose(bool isShutdown, const std::any& userData) {
    // The streak entrance is closed first, while the base form has not yet begun its own closing.
    HomeStreakEntrance::OnClose(this);
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame
