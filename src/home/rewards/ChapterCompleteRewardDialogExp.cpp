#include "home/rewards/ChapterCompleteRewardDialogExp.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/GridLayoutGroup.h"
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
#include "tracking/GameEventTracker.h"
#include "ui/effects/EffectMoveManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {

constexpr const char* kTitleKey = "30940";
constexpr const char* kTapToOpenKey = "30941";
constexpr const char* kTapToContinueKey = "30054";

}  // namespace

void ChapterCompleteRewardDialogExp::Open(Engine::Vector3 position) {
    OpenAt(UIFormType::ChapterFinishRewardDialogExp, position);
}

bool ChapterCompleteRewardDialogExp::IsWardrobeActive() {
    return HomeChild({kHomeWardrobe}) != nullptr;
}

void ChapterCompleteRewardDialogExp::Reflect(Engine::FieldVisitor& v) {
    ChapterRewardDialogBase::Reflect(v);
    v.Field("largeCell", largeCell);
    v.Field("smallCell", smallCell);
}

void ChapterCompleteRewardDialogExp::Awake() {
    ChapterRewardDialogBase::Awake();
    // The pool and the fixed texts are set up only when BindOnce agrees; later calls stop here.
    if (!BindOnce()) return;
    Engine::GameObject* templ = Obj(SkinCell);
    Engine::GameObject* grid = Obj(SkinCellParent);
    SkinCellList.Init(templ ? templ->GetComponent<ChapterFinishSkinItem>() : nullptr,
                      grid ? grid->transform() : nullptr, false);
    SetText(TitleImg + "/Title", HomeText::Localized(kTitleKey));
    SetText(TxtTapToOpen, HomeText::Localized(kTapToOpenKey));
    SetText(TxtTapToContinue, HomeText::Localized(kTapToContinueKey));
}

void ChapterCompleteRewardDialogExp::OnOpen(const std::any& userData) {
    ChapterRewardDialogBase::OnOpen(userData);
    // Kept for the whole opening, so the paid check, the grant and the leaving step name the same
    // chapter.
    m_Chapter = ChapterRewardProgress::CurrentChapter();
    // Fills skins as well as the cells, and GrantAll later unlocks from that same data. The grid
    // itself is hidden just below until the box opens.
    BuildGrid();
    SetAlpha(Background, kBackgroundAlpha);
    Show(Panel, true);
    for (const std::string* path : {&GiftBoxOpen, &GiftBoxLand, &GiftBoxBgLight, &TxtTapToContinue,
                                    &TxtTapToOpen, &TitleImg, &SkinCellParent})
        Show(*path, false);
    PlayGiftBoxEntrance();
    // GrantAll multiplies the coins by this, so each opening starts again from the plain amount.
    multi = 1.0f;
}

// Puts the skins first, then one coin record and one energy record, so the grid has at least two
// cells even without any skins.
void ChapterCompleteRewardDialogExp::BuildGrid() {
    skins.GetSkinData(IsWardrobeActive());
    ChapterSkinRewardData coin;
    coin.imageName = "coin";
    coin.kind = ChapterRewardKind::Coin;
    coin.amountText = "+" + std::to_string(CoinCount);
    ChapterSkinRewardData energy;
    energy.imageName = "energy";
    energy.kind = ChapterRewardKind::Energy;
    // Whole minutes only: 1200 seconds reads as 20.
    energy.amountText = "+" + LocalizedPattern::Format(LocalizedPattern::kMinutes, "{0}min",
                                                       {std::to_string(EnergyTime / 60)});
    skins.list.push_back(coin);
    skins.list.push_back(energy);
    const int count = static_cast<int>(skins.list.size());
    SkinCellList.SetCount(count);
    for (int i = 0; i < count; ++i)
        if (ChapterFinishSkinItem* cell = SkinCellList.GetItem(i))
            cell->RefreshUI(skins.list[static_cast<size_t>(i)], count);
    // The size depends on the full count including coins and energy. One skin makes three records
    // and keeps the 300 cells; two skins make four and switch to the 180 ones.
    if (Engine::GameObject* grid = Obj(SkinCellParent))
        if (auto* layout = grid->GetComponent<Engine::GridLayoutGroup>())
            layout->SetCellSize(count <= kLargeCellsUpTo ? largeCell : smallCell);
}

ChapterFinishSkinItem* ChapterCompleteRewardDialogExp::FindCell(ChapterRewardKind kind) const {
    for (int i = 0; i < SkinCellList.Count(); ++i) {
        ChapterFinishSkinItem* cell = SkinCellList.GetItem(i);
        // Tests the cell's own active flag, not its parents', so a cell is still found while the
        // grid around it is hidden.
        if (cell && cell->gameObject()->activeSelf() && cell->data.kind == kind) return cell;
    }
    return nullptr;
}

void ChapterCompleteRewardDialogExp::OnTapToContinue() {
    if (m_ClickDisable) return;
    // OpenBox clears this again after a delay, but Collect does not, so a second collecting tap is
    // ignored.
    m_ClickDisable = true;
    if (m_State == 0)
        OpenBox();
    else if (m_State == 1)
        Collect();
}

// Writes no chapter step: a game closed between the two taps finds the chapter unpaid, and the box
// can be opened and collected again.
void ChapterCompleteRewardDialogExp::OpenBox() {
    Engine::Ref<ChapterCompleteRewardDialogExp> self(this);
    Show(GiftBoxOpen, true);
    // Both delayed calls may fire after the form is gone, so each tests its Ref before touching
    // it.
    DelayDo(kOpenEffectSeconds, [self] {
        if (self) self->Show(self->GiftBoxOpen, false);
    });
    DelayDo(kReopenTapSeconds, [self] {
        if (self) self->m_ClickDisable = false;
    });
    for (const std::string* path : {&GiftBoxBgLight, &GiftBox, &TxtTapToOpen, &GiftBoxLand})
        Show(*path, false);
    Show(TxtTapToContinue, true);
    if (!skins.list.empty()) {
        Show(SkinCellParent, true);
        PopIn(SkinCellParent);
    }
    // Happens on the first tap and outside GrantAll's save scope, so it does not depend on the
    // reward being collected.
    WardrobeNewPlayerManager::Instance().UnlockCharactersUpToCurrentChapter();
    m_State = 1;
}

void ChapterCompleteRewardDialogExp::GrantAll() {
    auto user = ProxyManager::userProxy();
    // Returns before the step is written, so without a player record the chapter stays unpaid.
    if (!user) {
        Engine::Log::Error("ChapterCompleteRewardDialogExp: no player record; nothing granted");
        return;
    }
    // Has to run before the locked list is read below. It is skipped when there are neither worn
    // skins nor finished tasks.
    if (!skins.charcterSkinList.empty() || !user->Model().FinishTaskIDs.empty()) skins.GetLockSkinList(false);
    // Everything from here to Commit is one save, so the paid step cannot be stored apart from the
    // coins, lives and skins. New rewards belong inside this span.
    Framework::SaveScope scope;
    ChapterRewardProgress::Write(ChapterRewardProgress::kGranted, m_Chapter);
    const PuzzleMatchManager* match = PuzzleMatchManager::instance();
    GameEventTracker::TrackCoinGain("chapter_finished", CoinCount,
                                    match ? match->lastSelectedLevel : PuzzleMatchManager::CurrentLevel(),
                                    user->Model().ChapterID, "free_get");
    // Rounds to the nearest whole coin: 300 at multiplier 1 stays 300, and at 1.5 it would be 450.
    user->AddCoin(static_cast<int32_t>(std::lrint(multi * CoinCount)), false);
    EnergyCDManager& lives = EnergyCDManager::Instance();
    lives.StartLifeNotConsumeCountDown(static_cast<float>(EnergyTime));
    WardrobeManager& wardrobe = WardrobeManager::Instance();
    // Each list is passed on only if it has entries; the worn skins become owned, the locked ones
    // get the state None.
    if (!skins.charcterSkinList.empty()) wardrobe.UnlockPart(skins.charcterSkinList, UnlockPartState::Own);
    if (!skins.charcterlockSkinList.empty())
        wardrobe.UnlockPart(skins.charcterlockSkinList, UnlockPartState::None);
    // Failure is logged without undoing anything, and the flights still follow.
    if (!scope.Commit())
        Engine::Log::Error("ChapterCompleteRewardDialogExp: the chapter reward is not saved yet");
}

void ChapterCompleteRewardDialogExp::Collect() {
    // Asks the stored step rather than m_State, so a form opened again for a paid chapter plays
    // the flights without paying.
    if (ChapterRewardProgress::Read(m_Chapter) < ChapterRewardProgress::kGranted)
        GrantAll();
    else
        Engine::Log::Warning("ChapterCompleteRewardDialogExp: this chapter's reward was paid; nothing more");
    Engine::Ref<ChapterCompleteRewardDialogExp> self(this);
    // Must be set before the coins are dealt with: coinsLanded can run inside this very call, and
    // it leaves only from state 2.
    m_State = 2;
    ChapterFinishSkinItem* coinCell = FindCell(ChapterRewardKind::Coin);
    Engine::GameObject* coinTarget = HomeChild({kHomeCoin});
    // The coin counter is told even if the form no longer exists; leaving needs a live form that
    // is still in state 2.
    auto coinsLanded = [self] {
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
        if (self && self->m_State == 2) self->Leave();
    };
    // The cell, the home page's coin counter and the trail layer are all needed. If one is
    // missing, the branch at the end calls coinsLanded directly instead of waiting for a landing.
    const bool coinsFly = coinCell && coinTarget && TrailPlayUI::Instance();
    ChapterFinishSkinItem* lifeCell = FindCell(ChapterRewardKind::Energy);
    EffectMoveManager::ShowLiveAnimation(lifeCell ? lifeCell->gameObject() : nullptr,
                                         HomeChild({kHomeLife, kHomeLifeIcon}), kLifeFlightSeconds);
    Engine::GameObject* wardrobe = HomeChild({kHomeWardrobe});
    // The skins fly without a completion callback, so the form does not wait for them.
    if (TrailPlayUI* layer = TrailPlayUI::Instance(); layer && wardrobe && !skins.charcterSkinList.empty())
        for (int i = 0; i < SkinCellList.Count(); ++i) {
            ChapterFinishSkinItem* cell = SkinCellList.GetItem(i);
            if (!cell || cell->data.kind != ChapterRewardKind::Skin) continue;
            // Falls back to the whole cell when it has no child of that name.
            Engine::Transform* image = cell->transform()->Find(cell->ContenImage);
            layer->ShowSkinImage(cell->gameObject(), wardrobe,
                                 image ? image->gameObject() : cell->gameObject(), kSkinFlightSeconds);
        }
    // Scheduled before the coins, since coinsLanded may already start leaving below. The
    // background only turns transparent and Panel is hidden; the form object itself is left active
    // here.
    DelayDo(kHidePanelSeconds, [self] {
        if (!self) return;
        self->SetAlpha(self->Background, 0.0f);
        self->Show(self->Panel, false);
    });
    // Without the home page's coin counter the coins "land" at once, and the form leaves at once.
    if (coinsFly)
        EffectMoveManager::ShowCoinAnimation(coinCell->gameObject(), coinTarget, false, coinsLanded);
    else
        coinsLanded();
}

void ChapterCompleteRewardDialogExp::Leave() {
    // A form already in state 3 does not start leaving again.
    if (m_State == 3) return;
    // Taken by value, so the callback writes the step for this chapter even if the form is reused
    // or gone when it runs.
    const int32_t chapter = m_Chapter;
    LeaveForStory([chapter] { ChapterRewardProgress::Write(ChapterRewardProgress::kLeft, chapter); });
}

}  // namespace DrelkGame
