/*
 * Runs a gift-box dialog as a small state machine: each accepted tap is sent by m_State to opening
 * the box (0), collecting (1) or sending the skins (2). Collect fills the skin lists, has GrantAll
 * pay everything, and only then starts the flights, whose landings raise counter events. The
 * diamond landing moves the form on, to the skin page when there are at least two skins and
 * otherwise straight into the story. The chapter read in OnOpen is the key for the stored steps
 * kOpened, kGranted and kLeft, which keep a reopened form from paying twice. Delayed and landing
 * callbacks that touch the form hold a Ref and test it first.
 */
#include "home/rewards/ChapterCompleteRewardDialog.h"

#include <cmath>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "framework/setting/SaveScope.h"
#include "home/rewards/ChapterRewardProgress.h"
#include "home/tasks/HomeText.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/GlobalVipDataManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {

constexpr const char* kTitleKey = "30940";
constexpr const char* kTapToOpenKey = "30941";
constexpr const char* kTapToContinueKey = "30054";
constexpr const char* kSkinTitleKey = "30942";
constexpr const char* kLockTitleKey = "30943";
constexpr const char* kSendKey = "30944";

std::string Plus(int value) {
    return "+" + std::to_string(value);
}

// Takes seconds and drops any part of a minute: 1200 gives 20, and 1199 would give 19.
std::string Minutes(int seconds) {
    return "+" +
           LocalizedPattern::Format(LocalizedPattern::kMinutes, "{0}min", {std::to_string(seconds / 60)});
}

// Falls back to the static CurrentLevel when there is no match manager. The result is used only
// for tracking.
int32_t LastLevel() {
    const PuzzleMatchManager* match = PuzzleMatchManager::instance();
    return match ? match->lastSelectedLevel : PuzzleMatchManager::CurrentLevel();
}

void Raise(int eventId) {
    EventManager::Instance().NotifyEvent(eventId, {});
}

}  // namespace

void ChapterCompleteRewardDialog::Open(Engine::Vector3 position) {
    OpenAt(UIFormType::ChapterFinishRewardDialog, position);
}

// An installed check wins outright; the wardrobe manager is asked only when none is set.
bool ChapterCompleteRewardDialog::IsWardrobeActive() {
    return s_WardrobeActive ? s_WardrobeActive() : WardrobeNewPlayerManager::IsWardrobeActive();
}

void ChapterCompleteRewardDialog::Reflect(Engine::FieldVisitor& v) {
    ChapterRewardDialogBase::Reflect(v);
}

void ChapterCompleteRewardDialog::Awake() {
    ChapterRewardDialogBase::Awake();
    // Pools and fixed texts are set up only when BindOnce agrees, so a repeated Awake must not
    // rely on anything below this line.
    if (!BindOnce()) return;
    auto bind = [this](ChildItemPool<ChapterFinishSkinItem>& pool, const std::string& cell,
                       const std::string& parent) {
        Engine::GameObject* templ = Obj(cell);
        Engine::GameObject* under = Obj(parent);
        pool.Init(templ ? templ->GetComponent<ChapterFinishSkinItem>() : nullptr,
                  under ? under->transform() : nullptr, false);
    };
    bind(SkinCellList, SkinCell, SkinCellParent);
    bind(lockSkinCellList, lockSkinCell, lockSkinCellParent);
    SetText(TitleImg + "/Title", HomeText::Localized(kTitleKey));
    SetText(TxtTapToOpen, HomeText::Localized(kTapToOpenKey));
    SetText(TxtTapToContinue, HomeText::Localized(kTapToContinueKey));
    SetText(TxtSkinTitle, HomeText::Localized(kSkinTitleKey));
    SetText(TxtLockTitle, HomeText::Localized(kLockTitleKey));
    SetText(TxtSendToWardrobe, HomeText::Localized(kSendKey));
}

void ChapterCompleteRewardDialog::OnOpen(const std::any& userData) {
    ChapterRewardDialogBase::OnOpen(userData);
    // Read once per opening and kept, so the paid check, the grant and the leaving step all refer
    // to the same chapter.
    m_Chapter = ChapterRewardProgress::CurrentChapter();
    SetAlpha(Background, kBackgroundAlpha);
    Show(Panel, true);
    // The form can be reused, so whatever an earlier opening left visible is hidden before the
    // entrance plays.
    for (const std::string* path : {&Panel2, &GiftBoxOpen, &GiftBoxLand, &GiftBoxBgLight, &EnergyImageLight,
                                    &DiamondImage, &CoinImage, &EnergyImage, &SliverCoinImage, &CoinBgLight,
                                    &DiamondBgLight, &TxtTapToContinue, &TxtTapToOpen, &TitleImg})
        Show(*path, false);
    SetText(TxtCoinCount, Plus(CoinCount));
    SetText(TxtDiamondCount, Plus(DiamondCount));
    SetText(TxtEnergyCount, Minutes(EnergyTime));
    SetText(TxtSliverCoinNum, Plus(SliverCoinCount));
    PlayGiftBoxEntrance();
    // SpineFinishAction may have left another multiplier behind, and GrantAll multiplies the
    // diamonds by this value.
    multi = 1.0f;
}

void ChapterCompleteRewardDialog::OnTapToContinue() {
    if (m_ClickDisable) return;
    // Set before the handler runs, because OpenBox can reach ShowSkinView, which clears the flag
    // again; setting it afterwards would leave the skin page deaf to taps.
    m_ClickDisable = true;
    switch (m_State) {
        case 0:
            OpenBox();
            break;
        // Collect leaves m_State at 1 until the diamonds land. The flag above stays set in the
        // meantime, so further taps do not collect again.
        case 1:
            Collect();
            break;
        case 2:
            SendSkins();
            break;
        default:
            break;
    }
}

void ChapterCompleteRewardDialog::OpenBox() {
    // The delayed calls below can fire after the form is gone, hence the Ref and the test in each
    // of them.
    Engine::Ref<ChapterCompleteRewardDialog> self(this);
    Show(GiftBoxOpen, true);
    DelayDo(kOpenEffectSeconds, [self] {
        if (self) self->Show(self->GiftBoxOpen, false);
    });
    DelayDo(kReopenTapSeconds, [self] {
        if (self) self->m_ClickDisable = false;
    });
    // Any step at or past kGranted takes this path. It returns before the kOpened write further
    // down, so a paid chapter is not marked as merely opened.
    if (ChapterRewardProgress::Read(m_Chapter) >= ChapterRewardProgress::kGranted) {
        // Paid before (the game closed on the way): straight to the skins or the story.
        skins.GetSkinData(IsWardrobeActive());
        skins.GetLockSkinList(true);
        // A single skin does not get a page of its own: with one entry or none the form leaves at
        // once, and from two on it shows them.
        if (skins.list.size() < 2) {
            TapColse();
            return;
        }
        Show(Panel, false);
        ShowSkinView();
        m_State = 2;
        return;
    }
    // EnergyImage is hidden here with the coin parts but shown again below; the coin image and its
    // light stay hidden, as this form pays diamonds.
    for (const std::string* path :
         {&GiftBoxBgLight, &GiftBox, &TxtTapToOpen, &GiftBoxLand, &CoinImage, &EnergyImage, &CoinBgLight})
        Show(*path, false);
    Show(DiamondImage, true);
    Show(DiamondBgLight, true);
    Show(TxtTapToContinue, true);
    PopIn(DiamondImage);
    Show(EnergyImage, true);
    PopIn(EnergyImage);
    Show(EnergyImageLight, true);
    // The same VIP check decides in GrantAll whether the silver is paid and in Collect whether it
    // flies, so the three places must stay in step.
    if (GlobalVipDataManager::Instance().Enable()) {
        Show(SliverCoinImage, true);
        PopIn(SliverCoinImage);
    }
    m_State = 1;
    // Saved at once. A game closed after this point comes back with a step still below kGranted,
    // so the box opens normally and Collect still pays.
    ChapterRewardProgress::Write(ChapterRewardProgress::kOpened, m_Chapter);
    Engine::Preferences::Save();
}

// Expects Collect to have filled the skin lists. Without a player record it returns before the
// step is written, so the chapter still counts as unpaid.
void ChapterCompleteRewardDialog::GrantAll(int32_t chapter) {
    auto user = ProxyManager::userProxy();
    if (!user) {
        Engine::Log::Error("ChapterCompleteRewardDialog: no player record; nothing granted");
        return;
    }
    const bool vip = GlobalVipDataManager::Instance().Enable();
    // The scope opens before the first write and is committed after the last, so the paid step and
    // the rewards belong to one save. A reward moved outside it could be stored without the step,
    // or the step without the reward.
    Framework::SaveScope scope;
    ChapterRewardProgress::Write(ChapterRewardProgress::kGranted, chapter);
    GameEventTracker::TrackDiamondGain("chapter_finished", DiamondCount, LastLevel(),
                                       user->Model().ChapterID);
    // Rounds to the nearest whole diamond rather than cutting off: 300 at multiplier 1.5 gives
    // 450.
    user->AddDiamond(static_cast<int32_t>(std::lrint(multi * DiamondCount)), false);
    if (vip) {
        user->AddSliverCoin(SliverCoinCount, false);
        GameEventTracker::TrackSilverGain("chapter_rewards", SliverCoinCount);
    }
    EnergyCDManager& lives = EnergyCDManager::Instance();
    // EnergyTime is in seconds, so 20 minutes is passed as 1200.
    lives.StartLifeNotConsumeCountDown(static_cast<float>(EnergyTime));
    WardrobeManager& wardrobe = WardrobeManager::Instance();
    // The worn skins become owned, while the locked ones are passed with the state None.
    wardrobe.UnlockPart(skins.charcterSkinList, UnlockPartState::Own);
    wardrobe.UnlockPart(skins.charcterlockSkinList, UnlockPartState::None);
    // A failed commit is only logged; nothing is rolled back here and Collect goes on to the
    // flights.
    if (!scope.Commit())
        Engine::Log::Error("ChapterCompleteRewardDialog: the chapter reward is not saved yet");
}

void ChapterCompleteRewardDialog::Collect() {
    // Both lists come before the grant because GrantAll unlocks parts from them, and AfterDiamonds
    // later counts them to choose between the skin page and the story.
    skins.GetSkinData(IsWardrobeActive());
    skins.GetLockSkinList(true);
    if (ChapterRewardProgress::Read(m_Chapter) < ChapterRewardProgress::kGranted)
        GrantAll(m_Chapter);
    else
        Engine::Log::Warning("ChapterCompleteRewardDialog: this chapter's reward was paid; nothing more");
    Engine::Ref<ChapterCompleteRewardDialog> self(this);

    // The counter event is raised even if the form has gone by then; only the step to the next
    // page needs a live form.
    EffectMoveManager::ShowDiamondAnimation(Obj(DiamondImage), HomeChild({kHomeDiamond}), false, [self] {
        Raise(Constant::Event::UserDataDiamondChangeNotify);
        if (self) self->AfterDiamonds();
    });
    if (GlobalVipDataManager::Instance().Enable()) {
        Engine::GameObject* benefit = HomeChild({kHomeBenefit});
        TrailPlayUI* layer = TrailPlayUI::Instance();
        // With no benefit button or no trail layer there is no landing to wait for, so the silver
        // event is raised immediately and the counter still hears of it.
        if (benefit && layer)
            layer->ShowSliverCoin(Obj(SliverCoinImage), benefit, false,
                                  [] { Raise(Constant::Event::UserDataSliverChangeNotify); });
        else
            Raise(Constant::Event::UserDataSliverChangeNotify);
    }
    EffectMoveManager::ShowLiveAnimation(Obj(EnergyImage), HomeChild({kHomeLife, kHomeLifeIcon}),
                                         kLifeFlightSeconds);
    // Only Panel is hidden. The skin page lives under Panel2, so this timer does not disturb it if
    // the diamonds land first.
    DelayDo(kHidePanelSeconds, [self] {
        if (self) self->Show(self->Panel, false);
    });
}

void ChapterCompleteRewardDialog::AfterDiamonds() {
    // The form may have been closed (and reused) while the diamonds flew.
    if (m_State != 1 || !gameObject()->activeInHierarchy()) return;
    if (skins.list.size() < 2) {
        TapColse();
        return;
    }
    ShowSkinView();
    m_State = 2;
}

// Needs the skin lists filled. This is also where taps come back after collecting, so that the
// next one can send the skins.
void ChapterCompleteRewardDialog::ShowSkinView() {
    Show(Panel2, true);
    m_ClickDisable = false;
    // At most eight cells are made, yet each is told the full count: with ten skins, eight cells
    // are refreshed with the number 10.
    const int shown = std::min(static_cast<int>(skins.list.size()), kMaxSkinCells);
    SkinCellList.SetCount(shown);
    for (int i = 0; i < shown; ++i)
        if (ChapterFinishSkinItem* cell = SkinCellList.GetItem(i))
            cell->RefreshUI(skins.list[static_cast<size_t>(i)], static_cast<int>(skins.list.size()));
    // The locked list has no such cap, and its title is shown only if it has entries.
    const int further = static_cast<int>(skins.locklist.size());
    lockSkinCellList.SetCount(further);
    for (int i = 0; i < further; ++i)
        if (ChapterFinishSkinItem* cell = lockSkinCellList.GetItem(i))
            cell->RefreshUI(skins.locklist[static_cast<size_t>(i)], further);
    Show(TxtLockTitle, further > 0);
}

void ChapterCompleteRewardDialog::SendSkins() {
    Engine::Ref<ChapterCompleteRewardDialog> self(this);
    // Without a wardrobe button to fly to, the form goes on into the story rather than wait.
    const bool flying = IsWardrobeActive() && ShowSkinAnimation([self] {
                                                  if (self && self->m_State == 2) self->TapColse();
                                              }) > 0;
    if (!flying) TapColse();
    DelayDo(kHidePanelSeconds, [self] {
        if (!self) return;
        self->SetAlpha(self->Background, 0.0f);
        self->Show(self->Panel2, false);
    });
}

int ChapterCompleteRewardDialog::ShowSkinAnimation(std::function<void()> completion) {
    Engine::GameObject* to = HomeChild({kHomeWardrobe, kHomeWardrobeTab});
    TrailPlayUI* layer = TrailPlayUI::Instance();
    if (!to || !layer) return 0;
    std::vector<ChapterFinishSkinItem*> flying;
    // Only visible cells holding a skin take part, so the total below matches the number of
    // flights started.
    for (int i = 0; i < std::min(SkinCellList.Count(), kMaxSkinCells); ++i) {
        ChapterFinishSkinItem* cell = SkinCellList.GetItem(i);
        if (cell && cell->gameObject()->activeInHierarchy() && cell->data.kind == ChapterRewardKind::Skin)
            flying.push_back(cell);
    }
    // Nothing to fly also means the completion is never run; the caller has to go on by itself
    // when it gets 0.
    if (flying.empty()) return 0;
    // The counter and the completion are shared by all the landing callbacks, which outlive this
    // call. With three skins the first two landings only count, and the third runs the completion.
    auto landed = std::make_shared<size_t>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(completion));
    const size_t total = flying.size();
    for (ChapterFinishSkinItem* cell : flying) {
        // A cell without the named image child flies as a whole.
        Engine::Transform* image = cell->transform()->Find(cell->ContenImage);
        layer->ShowSkinImage(cell->gameObject(), to, image ? image->gameObject() : cell->gameObject(),
                             kSkinFlightSeconds, [landed, done, total] {
                                 if (++*landed == total && *done) (*done)();
                             });
    }
    return static_cast<int>(total);
}

void ChapterCompleteRewardDialog::TapColse() {
    // Copied by value so that the callback neither needs the form nor picks up a chapter set by a
    // later opening.
    const int32_t chapter = m_Chapter;
    LeaveForStory([chapter] { ChapterRewardProgress::Write(ChapterRewardProgress::kLeft, chapter); });
}

// Changes texts only, and cuts fractions off: 1200 seconds at 1.5 becomes 1800, shown as 30
// minutes.
void ChapterCompleteRewardDialog::RollingAction(float m) {
    SetText(TxtCoinCount, Plus(static_cast<int>(CoinCount * m)));
    SetText(TxtDiamondCount, Plus(static_cast<int>(DiamondCount * m)));
    SetText(TxtEnergyCount, Minutes(static_cast<int>(EnergyTime * m)));
}

void ChapterCompleteRewardDialog::SpineFinishAction(bool, float m) {
    RollingAction(m);
    // Kept for GrantAll, so it has to be set before the collecting tap to have an effect.
    multi = m;
    SwitchStatus(Status::Continue);
}

}  // namespace DrelkGame
