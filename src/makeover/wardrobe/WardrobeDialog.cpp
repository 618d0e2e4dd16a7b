// WardrobeDialog: opening and closing, the tabs, the bottom panel, swipes, the grid and the charm.
#include "makeover/wardrobe/WardrobeDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/CameraManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/DressItem.h"
#include "makeover/wardrobe/WardrobeCharmResult.h"
#include "makeover/wardrobe/WardrobeFeatureSwitch.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/reddot/RedDotManager.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// Runs the wardrobe form around state kept in the WardrobeManager singleton: the shown character's
// id, the chosen part (ShowTabId), the owned-only flag (Closet) and the live character object
// (curCharacter). Buttons and events wired in OnInit lead to OpenTab, which picks a part and has
// OnUpdateWardrobeData refill a pool of reused cells. ShowBottom slides the panel between two
// marker objects and, on arrival, reopens the current tab or drops the tries. OnOpen spawns the
// character before anything reads it, and OnClose gives the screen back to the main page and the
// home scene's character.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

void Notify(int id, EventArgs args = {}) {
    EventManager::Instance().NotifyEvent(id, std::move(args));
}

// Null when the table component or the table is not there, so callers test the result before using
// it.
const DRWardrobeBackground* BackgroundRow(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRWardrobeBackground>() : nullptr;
    return rows ? rows->GetDataRow(id) : nullptr;
}

// With no guide proxy the guide counts as finished, so the form opens in the ordinary way.
bool GuideFinished() {
    auto one = ProxyManager::WardrobeOneProxy();
    return !one || one->IsGuideFinish();
}

}  // namespace

// Only these three fields are added to the base's; the layout paths are not visited here and keep
// the values the header gives them.
void WardrobeDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("ClosetShow", ClosetShow);
    v.Field("unselectedColor", unselectedColor);
    v.Field("selectedColor", selectedColor);
}

// Paths are relative to the form's own transform. An empty path or an absent object gives null,
// which callers skip quietly, so a renamed layout object shows up as a control that does nothing
// rather than as an error.
Engine::GameObject* WardrobeDialog::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void WardrobeDialog::SetActive(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(on);
}

int WardrobeDialog::CurCharacterId() const {
    return WardrobeManager::Instance().ShowCharcterId;
}

void WardrobeDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Engine::Ref<WardrobeDialog> self(this);
    // The callbacks passed as run hold a bare this, so each one is called only once the self
    // reference has tested true.
    auto on = [&](int id, const char* key, std::function<void()> run) {
        AddEventListener(id,
                         EventDelegate(this, key,
                                       [self, run](const EventArgs&) {
                                           if (self) run();
                                       }),
                         key);
    };
    on(Constant::Event::UpdateWardrobeList, "list", [this] { OnUpdateWardrobeData(); });
    on(Constant::Event::ChangeWardrobeRole, "role", [this] { OnUpdateWardrobeData(); });
    on(Constant::Event::UpdateWardrobeCharm, "charm", [this] { UpdateCharmInfo(); });
    // A shop update hides the panel, while ShowWardrobeBottom below brings it up.
    on(Constant::Event::UpdateShopInfo, "shop", [this] { ShowBottom(false, nullptr); });
    on(Constant::Event::ShowWardrobeBottom, "bottom", [this] { ShowBottom(true, nullptr); });

    auto button = [&](const std::string& path, std::function<void()> run) {
        if (Engine::GameObject* go = Find(path))
            if (auto* b = go->GetComponent<Engine::Button>())
                b->onClick().Add([self, run] {
                    if (self) run();
                });
    };
    // The tab opens first because GuideOnClothTab picks its target from the active cells in
    // tempList, and opening the tab fills them.
    button(clothBtn, [this] {
        OpenClothTab(true);
        GuideOnClothTab();
    });
    button(makeupBtn, [this] { OpenMakeUTab(true); });
    button(roomBtn, [this] { OpenRoomTab(true); });
    button("Charm", [this] { OpenCharmDialog(1); });
    button(backButton, [this] { Close(); });
    button("Bottom/BtnClose", [this] { CloseBottom(); });
    if (Engine::GameObject* lock = Find(LockDressItem))
        if (auto* b = lock->GetComponent<Engine::Button>())
            b->onClick().Add([] { UIManager::Toast(Localized("20172")); });
    if (Engine::GameObject* go = Find(toggle))
        if (auto* t = go->GetComponent<Engine::Toggle>()) {
            t->SetIsOnWithoutNotify(ClosetShow);
            t->onValueChanged().Add([self](bool on) {
                if (self) self->ShowCurTypeOwned(on);
            });
        }
    // The prototype stays hidden; CellAt clones it, and OnUpdateWardrobeData activates each clone
    // it fills.
    SetActive(DressItem, false);
}

void WardrobeDialog::OnOpen(const std::any& userData) {
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    GameEventTracker::TrackWardrobeShow(3);
    openPanel = true;
    m_IsOpen = true;
    // The switch is set silently, so its listener does not run and the next call has to do that
    // work by hand.
    if (Engine::GameObject* go = Find(toggle))
        if (auto* t = go->GetComponent<Engine::Toggle>()) t->SetIsOnWithoutNotify(false);
    // Closet lives in the manager and outlasts the form, so it is put back to false here to match
    // the switch.
    ShowCurTypeOwned(false);
    UIExtension::CloseUIForm(UIExtension::UI(), MainPageUI);
    tabpos = 0;
    WardrobeManager& manager = WardrobeManager::Instance();
    // Must come before UpdateCharmInfo below, which returns at once while curCharacter is empty.
    manager.curCharacter =
        Engine::Ref<MixAndMatchSkinBaseManager>(DressUpDataLoader::SpawnCharacter(manager.ShowCharcterId));
    if (manager.curCharacter) manager.curCharacter->ConfirmWardrobeSkin(manager.ShowCharcterId);
    // This form listens to the event too and rebuilds its grid on it.
    Notify(Constant::Event::ChangeWardrobeRole);
    Notify(Constant::Event::RefreshRedDot);
    UpdateCharmInfo();
    Camera(show_Bottom ? 12 : 11, 0.3f);
    // From here on ShowBottom slides the panel up; while the flag is false, a show puts it in
    // place with no tween.
    show_Bottom = true;
}

// With the guide done, show_Bottom is cleared first so that OpenClothTab(true) puts the panel up
// at once. With the guide still to run, the tab is filled but the panel is not raised: the first
// guide step opens, and the click on the clothing button raises it.
void WardrobeDialog::BeforeScaleAnimation(const std::any&) {
    if (GuideFinished()) {
        show_Bottom = false;
        OpenClothTab(true);
    } else {
        OpenClothTab(false);
        GuideOnOpen();
    }
}

void WardrobeDialog::OnClose(bool isShutdown, const std::any& userData) {
    openPanel = false;
    m_IsOpen = false;
    if (isShutdown) {
        // The scenes are going: nothing may be made or moved any more.
        BaseDialog::OnClose(isShutdown, userData);
        return;
    }
    // Runs while the form is still open, ahead of the base close; it acts only when the guide
    // stands at step Wardro5.
    GuideOnClose();
    ShowBottom(false, nullptr);
    BaseDialog::OnClose(isShutdown, userData);
    WardrobeManager& manager = WardrobeManager::Instance();
    manager.fromWardrobe = true;
    UIExtension::OpenUIForm(UIExtension::UI(), MainPageUI, {}, true, false);
    RecreateCharacter();
    if (SceneTransition* transition = SceneTransition::Instance()) {
        // Only the leave transition's fixed first second: nothing is waited for.
        transition->WardrobePerformTransition(false, [] {});
        transition->WardrobePerformTransitionFinish();
    }
}

void WardrobeDialog::RecreateCharacter() {
    // The home scene's character comes back in place of the wardrobe's, a frame after the
    // wardrobe's one has dropped its tries with the camera on the wardrobe's view.
    auto recreate = [] {
        // Only the home scene has a character of its own to bring back.
        if (ISceneSwitcher* procedure = ISceneSwitcher::Current(); procedure && procedure->IsHomeScene())
            DressUpDataLoader::SpawnCharacter();
        // View 8 is for a character whose row has IsHuman other than 1; a human one, or no row at
        // all, gets view 0.
        const DRCharacters* row = WardrobeManager::Instance().GetCurrentDRCharacter();
        Camera(row && row->IsHuman() != 1 ? 8 : 0, 0.0f);
        Notify(Constant::Event::ChangeWardrobeRole);
    };
    WardrobeManager& manager = WardrobeManager::Instance();
    MixAndMatchSkinBaseManager* shown = manager.curCharacter.get();
    // Emptied before either way out below, so a late panel arrival, UpdateCharmInfo or an item
    // click finds no wardrobe character to work on.
    manager.curCharacter = {};
    CoroutineHelper* host = CoroutineHelper::Instance();
    // With the feature off, no wardrobe character or no coroutine host there is nothing to wait
    // for or to wait with, so the home character comes back in this same call.
    if (!WardrobeFeatureSwitch::IsEnabled() || !shown || !host) return recreate();
    shown->ResetLastSkins();
    shown->resetWinkAnimation(false);
    Camera(static_cast<int>(CameraViewPortType::CameraWardrobeViewDressUpType), 0.0f);
    host->DoActionDelay(0.0f, recreate);
}

// Takes the view as a plain number and casts it to the enum; without a CameraManager the call does
// nothing.
void WardrobeDialog::Camera(int viewType, float duration) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(static_cast<CameraViewPortType>(viewType), nullptr, {}, duration);
}

// Chooses the first unlocked part from firstPart to lastPart, else fallback. For 101 to 110 with
// 101 locked and 102 unlocked, ShowTabId becomes 102; with none unlocked it stays 101. A firstPart
// of 0, as the room tab passes, skips the search along with the red dot and list event, leaving
// 301.
void WardrobeDialog::OpenTab(int pos, int firstPart, int lastPart, int fallback, bool show) {
    WardrobeManager& manager = WardrobeManager::Instance();
    tabpos = pos;
    manager.ShowTabId = fallback;
    if (firstPart != 0) {
        for (int part = firstPart; part <= lastPart; ++part)
            if (manager.GetUnlockPart(part)) {
                manager.ShowTabId = part;
                break;
            }
        manager.RemoveSkinRedData(manager.ShowTabId);
        Notify(Constant::Event::UpdateWardrobeList);
    }
    UpdateTab(tabpos);
    // A direct call, since the room tab raised no list event above. ShowTabId must be final by
    // now, because it decides which rows are fetched.
    OnUpdateWardrobeData();
    // ShowBottom's arrival step calls back with show false: the panel is already up, so neither
    // the sound nor another slide is started.
    if (show) {
        UISound::Play(BaseDialog::OpenSoundId);
        ShowBottom(true, nullptr);
    }
    // Make-up has its own view, 13; clothing and room share 11.
    Camera(pos == 1 ? 13 : 11, 0.3f);
}

void WardrobeDialog::OpenClothTab(bool show) {
    OpenTab(0, 101, 110, 101, show);
}
void WardrobeDialog::OpenMakeUTab(bool show) {
    OpenTab(1, 201, 210, 201, show);
}
void WardrobeDialog::OpenRoomTab(bool show) {
    OpenTab(2, 0, 0, 301, show);
}

// Lights the highlight and label colour of one top tab and dims the others. The index counts from
// 0 but OpenTapType from 1, so make-up, at 1, is stored as 2. It is stored before the event goes
// out so that listeners can read the new value.
void WardrobeDialog::UpdateTab(int pos) {
    for (size_t i = 0; i < tapImgList.size(); ++i) {
        SetActive(tapImgList[i], static_cast<int>(i) == pos);
        if (i < tapTextList.size())
            if (Engine::GameObject* go = Find(tapTextList[i]))
                if (auto* outline = go->GetComponent<Engine::Outline>())
                    outline->SetEffectColor(static_cast<int>(i) == pos ? selectedColor : unselectedColor);
    }
    WardrobeManager::Instance().OpenTapType = pos + 1;
    Notify(Constant::Event::WardrobeTab);
}

// Moves the panel to target1 when showing and target2 when hiding, and leaves the rest to the
// arrived step. That step, completion included, runs after the 0.2 second slide, or at once when
// the panel jumps or a layout object is absent. If the dialog is gone by then, completion is not
// called.
void WardrobeDialog::ShowBottom(bool show, std::function<void()> completion) {
    Engine::GameObject* bottom = Find(Bottom);
    Engine::GameObject* to = Find(show ? target1 : target2);
    Engine::Ref<WardrobeDialog> self(this);
    // A part tab tapped on the shown panel raises this too: reopening the top tab would put its
    // first part back in place of the one just chosen.
    const bool reopen = show && !m_BottomShown;
    auto arrived = [self, show, reopen, completion] {
        if (!self) return;
        if (reopen) {
            if (self->tabpos == 0)
                self->OpenClothTab(false);
            else if (self->tabpos == 1)
                self->OpenMakeUTab(false);
            else
                self->OpenRoomTab(false);
        } else if (!show && WardrobeManager::Instance().curCharacter) {
            WardrobeManager::Instance().curCharacter->ResetLastSkins();
        }
        // The three top buttons are active only while the panel is down.
        for (const std::string* b : {&self->clothBtn, &self->makeupBtn, &self->roomBtn})
            self->SetActive(*b, !show);
        if (completion) completion();
    };
    // Set when the move starts, not on arrival, and after reopen has been worked out from the old
    // value. A second show during the slide therefore does not count as a reopening.
    m_BottomShown = show;
    if (bottom && to) {
        if (show && !show_Bottom) {
            bottom->transform()->SetPosition(to->transform()->position());
            arrived();
        } else {
            Engine::Tweens::Move(bottom->transform(), to->transform()->position(), 0.2f)
                .OnComplete(arrived)
                .SetTarget(Engine::Ref<Engine::Object>(bottom->transform()));
        }
    } else {
        arrived();
    }
    // Showing needs no view here, because the tab reopened on arrival sets its own through
    // OpenTab.
    if (!show) Camera(12, 0.3f);
    // Sent for showing and hiding alike; nothing goes out when the background's row is not found.
    if (const DRWardrobeBackground* bg = BackgroundRow(WardrobeManager::Instance().GetWardrobeBgId()))
        Notify(Constant::Event::ChangeWardrobeBg, {std::any(bg->BgPath())});
}

// A press stores the start point and the release measures the swipe from it; frames without a
// release stop at the early return. The swipe counts only when the event system's selected object
// is named hideBottom, so dragging elsewhere leaves the panel alone.
void WardrobeDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    const Engine::Vector3 p = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) lastPos = {p.x, p.y};
    if (!Engine::Input::GetMouseButtonUp(0)) return;
    currPos = {p.x, p.y};
    offset = {currPos.x - lastPos.x, currPos.y - lastPos.y};
    Engine::EventSystem* events = Engine::EventSystem::current();
    Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected && selected->name() == "hideBottom") DoMatch(offset);
}

// The length is compared squared, so 2000 means about 45 pixels. A swipe of (30, 30) gives 1800
// and is ignored; (10, 50) gives 2600, is more vertical than horizontal and shows the panel, while
// (10, -50) hides it. Equal sides count as vertical.
void WardrobeDialog::DoMatch(Engine::Vector2 swipe) {
    if (!openPanel || swipe.x * swipe.x + swipe.y * swipe.y < SwipeMinSquared) return;
    if (std::abs(swipe.x) > std::abs(swipe.y)) return;
    ShowBottom(swipe.y > 0, nullptr);
}

int WardrobeDialog::Compare(const DRWardrobe& x, const DRWardrobe& y) {
    if (x.StarLevel() != y.StarLevel()) return x.StarLevel() > y.StarLevel() ? -1 : 1;
    // The stars are equal by now, so this means both items have two. Equal times fall through to
    // the id, which keeps the order definite.
    if (x.StarLevel() == 2) {
        WardrobeManager& manager = WardrobeManager::Instance();
        const int64_t tx = manager.GetWardrodeTime(x.Id()), ty = manager.GetWardrodeTime(y.Id());
        if (tx != ty) return tx > ty ? -1 : 1;
    }
    if (x.Id() == y.Id()) return 0;
    return x.Id() > y.Id() ? -1 : 1;
}

// Returns the pooled cell at i, first dropping dead references found there, or clones the
// prototype when the pool is too short. Callers ask for 0, 1, 2 and so on, so a new cell lands at
// the end, at its own index. Null means the layout lacks an object or the clone has no DressItem
// component, and callers stop filling.
DrelkGame::DressItem* WardrobeDialog::CellAt(size_t i) {
    while (i < tempList.size() && !tempList[i]) tempList.erase(tempList.begin() + static_cast<long>(i));
    if (i < tempList.size()) return tempList[i].get();
    Engine::GameObject* prototype = Find(DressItem);
    Engine::GameObject* content = Find(Content);
    if (!prototype || !content) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(prototype, content->transform(), false);
    // Gives names such as DressItem0 and DressItem1; the guide's second step is handed a cell by
    // this name, so names need to tell cells apart.
    copy->SetName(prototype->name() + std::to_string(i));
    auto* cell = copy->GetComponent<DrelkGame::DressItem>();
    if (!cell) return nullptr;
    WireCell(cell);
    tempList.emplace_back(cell);
    return cell;
}

// Done once per clone, unlike the click handler, which is added at each fill. Icons follow the
// order of currencyIcons: coin, diamond, money.
void WardrobeDialog::WireCell(DrelkGame::DressItem* cell) {
    Engine::Ref<WardrobeDialog> self(this);
    auto icon = [this](size_t i) {
        return Engine::Ref<Engine::GameObject>(i < currencyIcons.size() ? Find(currencyIcons[i]) : nullptr);
    };
    cell->CoinValueImagePos = icon(0);
    cell->DiamondValueImagePos = icon(1);
    cell->moneyValuesImagePos = icon(2);
    // Runs the background click again after payment, so that one now owned is also saved as
    // selected. The open test matters because cells stay in the pool after the form closes.
    cell->onBgPaid = [self](DrelkGame::DressItem* c) {
        if (self && self->isOpen()) self->ClickBgItem(c);
    };
    cell->onCharmShown = [self](const std::string& text) {
        if (!self || !self->isOpen()) return;
        if (Engine::GameObject* go = self->Find(self->charmResult))
            if (auto* result = go->GetComponent<WardrobeCharmResult>()) result->ShowText(text);
    };
}

// Rebuilds the grid for the manager's current character and part. It is reached both from events
// and from direct calls, so it starts from scratch each time and must stay harmless when repeated.
void WardrobeDialog::OnUpdateWardrobeData() {
    WardrobeManager& manager = WardrobeManager::Instance();
    std::vector<const DRWardrobe*> rows =
        manager.GetPartByWardrobeType(manager.ShowCharcterId, manager.ShowTabId);
    // Every pooled cell is hidden first. Going from 12 items to 9 refills nine cells and leaves
    // the last three out of sight.
    for (auto& cell : tempList)
        if (cell) {
            cell->gameObject()->SetActive(false);
            cell->Clear();
        }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DRWardrobe* x, const DRWardrobe* y) { return Compare(*x, *y) < 0; });
    Engine::Ref<WardrobeDialog> self(this);
    size_t filled = 0;
    for (const DRWardrobe* row : rows) {
        DrelkGame::DressItem* cell = CellAt(filled++);
        if (!cell) break;
        cell->AddOnClickEvent([self](DrelkGame::DressItem* c) {
            if (self) self->ClickItem(c);
        });
        cell->gameObject()->SetActive(true);
        cell->UpdteData(*row);
    }
    // The room tab lists backgrounds instead of wardrobe rows: filling starts again at cell 0 and
    // clicks go to ClickBgItem.
    if (manager.ShowTabId == 301) {
        filled = 0;
        for (const DRWardrobeBackground* bg : manager.GetDRWardrobeBackgrounds()) {
            // State 1 is owned, so the owned-only switch skips the others before they use up a
            // cell.
            if (manager.Closet && manager.GetUnlockBgState(bg->Id()) != 1) continue;
            DrelkGame::DressItem* cell = CellAt(filled++);
            if (!cell) break;
            cell->AddOnClickEvent([self](DrelkGame::DressItem* c) {
                if (self) self->ClickBgItem(c);
            });
            cell->gameObject()->SetActive(true);
            cell->UpdteData(*bg);
        }
    }
    // Three cells or fewer line up on the left; from four on they are centred.
    if (Engine::GameObject* content = Find(Content)) {
        if (auto* grid = content->GetComponent<Engine::GridLayoutGroup>())
            grid->SetChildAlignment(filled < 4 ? Engine::TextAnchor::MiddleLeft
                                               : Engine::TextAnchor::MiddleCenter);
        // Clones are added to the same parent after the lock cell, so it is moved back to the end
        // on each rebuild.
        if (Engine::GameObject* lock = Find(LockDressItem)) lock->transform()->SetAsLastSibling();
    }
    Notify(Constant::Event::WardrobeTab);
    if (Engine::GameObject* go = Find(rcct))
        if (auto* scroll = go->GetComponent<Engine::ScrollRect>()) scroll->SetNormalizedPosition({0, 1});
    UpdateCharmInfo();
}

// Closet is stored before the events go out because the rebuild they set off reads it. The guide
// moves on only when the switch is turned on.
void WardrobeDialog::ShowCurTypeOwned(bool owned) {
    WardrobeManager::Instance().Closet = owned;
    Notify(Constant::Event::WardrobeTab);
    Notify(Constant::Event::UpdateWardrobeList);
    if (owned) GuideOnOwnedShown();
}

// Levels count from 0 but are shown from 1. The bar is progress over the level's value: 30 of 120
// fills 0.25, and a value of 0 or less gives a full bar instead of a division by zero.
void WardrobeDialog::UpdateCharmInfo() {
    WardrobeManager& manager = WardrobeManager::Instance();
    if (!manager.curCharacter) return;
    const CharacterCharmData charm = manager.CharmLevel(manager.ShowCharcterId);
    if (Engine::GameObject* go = Find(CharmLevelText))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(charm.level + 1));
    if (Engine::GameObject* go = Find(CharmImg))
        if (auto* image = go->GetComponent<Engine::Image>())
            image->SetFillAmount(
                charm.value > 0 ? std::clamp(static_cast<float>(charm.nowValue) / charm.value, 0.0f, 1.0f)
                                : 1.0f);
    if (Engine::GameObject* go = Find(charmDotDot))
        if (auto* dot = go->GetComponent<RedDotManager>()) {
            // The dot needs its character before it refreshes, or it would show the state of the
            // one set earlier.
            dot->characterId = manager.ShowCharcterId;
            dot->OnRefreshRedDot();
        }
}

// The dialog gets a std::pair<int, int> of character id and source inside a std::any, which can be
// read back only as that exact type; a change here has to be matched by the reader.
void WardrobeDialog::OpenCharmDialog(int source) {
    // At once, not queued: the player asked for it, and a purchase's speech bubble may hold the queue.
    UIExtension::OpenUIForm(UIExtension::UI(), CharacterCharmDialog,
                            std::any(std::pair<int, int>{WardrobeManager::Instance().ShowCharcterId, source}),
                            false, false);
}

void WardrobeDialog::PlayButtonClickSound() {
    UISound::Play(2004);
}

}  // namespace DrelkGame
