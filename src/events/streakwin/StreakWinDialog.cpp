/*
 * Shows the win streak as a track of markers with reward boxes and a big box at the bottom. The
 * dialog finds or creates the panel and hands it the open data; the panel builds the track once,
 * then on each opening draws the last shown streak and either runs a guide step or scrolls and
 * counts to the current streak. Rewards are claimed at the end of that scroll, not in the guide
 * path. guideRunning is shared by the guide methods and Close, which refuses to act while it is
 * set.
 */
#include "events/streakwin/StreakWinDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/streakwin/StreakWinDialogData.h"
#include "events/streakwin/StreakWinManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "guides/GuideSwitches.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeUi.h"
#include "ui/UIManager.h"
#include "ui/input/ScrollViewNevigation.h"

namespace DrelkGame {

namespace {

constexpr const char* kContent = "Scroll View/Viewport/Content";
using Step = UserProxy::NewPlayerGuideStep;

// The streak line of the guide status at a step (its digit group, 1000 / 10000); never while the
// guides are off, when no step would open and the track would wait for it.
bool AtStreakGuideStep(Step step) {
    auto user = ProxyManager::userProxy();
    return GuideSwitches::Enabled() && user &&
           user->CheckNewUserGuideStatus(step, Step::Dimen3, Step::Dimen4);
}

}  // namespace

// Looks up the parts by path and leaves absent ones null, which is why later methods test nearly
// every pointer. Templates, mask and tips start hidden where they are found.
void StreakWinDlgPanel::Awake() {
    Engine::Transform* t = transform();
    const std::string content = kContent;
    manRect = ThemeUi::Find(t, content + "/Top/Man") ? ThemeUi::Find(t, content + "/Top/Man")->rectTransform()
                                                     : nullptr;
    if (Engine::GameObject* go = ThemeUi::Find(t, content + "/Top")) top = go->rectTransform();
    itemCell = ThemeUi::Get<WinLevelItem>(t, content + "/LevelItem");
    if (Engine::GameObject* go = ThemeUi::Find(t, content)) itemsParent = go->transform();
    boxItem = ThemeUi::Find(t, "BoxItem");
    if (boxItem) boxItem->SetActive(false);
    if (Engine::GameObject* go = ThemeUi::Find(t, content + "/BottomBox")) bottomBox = go->transform();
    nevigation = ThemeUi::Get<ScrollViewNevigation>(t, "Scroll View");
    mask = ThemeUi::Find(t, "TipsMask");
    boxRewardTips = ThemeUi::Get<VelmoraSeasonTips>(t, "Tips");
    if (Engine::GameObject* go = ThemeUi::Find(t, content + "/BottomBox/BigBoxTrans"))
        bigBoxTrans = go->transform();
    imgBoxBottom = ThemeUi::Get<Engine::Image>(t, content + "/BottomBox/BigBox");
    if (mask) mask->SetActive(false);
    if (boxRewardTips) boxRewardTips->gameObject()->SetActive(false);
    Engine::Ref<StreakWinDlgPanel> self(this);
    ThemeUi::OnClick(t, "CloseButton", [self] {
        if (self) self->Close();
    });
    ThemeUi::OnClick(t, "TipsMask", [self] {
        if (self) self->ClickMask();
    });
    ThemeUi::OnClick(t, content + "/BottomBox/BigBox", [self] {
        if (self) self->ClickBigBox();
    });
    if (nevigation) nevigation->Init();
}

// The panel listens only while enabled; OnDisable has to build the same object and method pair for
// the removal to match.
void StreakWinDlgPanel::OnEnable() {
    EventManager::Instance().AddEventListener(Constant::Event::NewUserGuideStatusChanged,
                                              EventDelegate(this, &StreakWinDlgPanel::OnGuideStatusChanged));
}

void StreakWinDlgPanel::OnDisable() {
    EventManager::Instance().RemoveEventListener(
        Constant::Event::NewUserGuideStatusChanged,
        EventDelegate(this, &StreakWinDlgPanel::OnGuideStatusChanged));
}

// Runs once per panel, guarded by the built flag in Open. Marker i stands for win i + 1, so the
// reward row for 5 wins puts its box on marker 4.
void StreakWinDlgPanel::Build() {
    StreakWinManager& m = *StreakWinManager::Instance();
    const int max = m.GetStreakWinMaxCount();
    levelItems.Init(itemCell, itemsParent, false);
    levelItems.SetCount(max);
    for (int i = 0; i < max; ++i)
        if (WinLevelItem* item = levelItems.GetItem(i)) item->SetWinLevel(i + 1, 0);
    for (const StreakWinBox& row : m.RewardList()) {
        WinLevelItem* marker = levelItems.GetItem(row.WinCount - 1);
        WinStreakRewardBox* box = marker ? marker->AddRewardBox(boxItem) : nullptr;
        // A row whose marker or box cannot be made is skipped entirely, including the big box's
        // rewards if it is the last row.
        if (!box) continue;
        rewardBoxes.push_back(box);
        Engine::Ref<StreakWinDlgPanel> self(this);
        box->SetRewards(row.Rewards, [self](const RewardBoxClickData& data) {
            if (self) self->OnRewardBoxClick(data);
        });
        // One claimed level covers all boxes up to it: with level 5 claimed, the boxes for 3 and 5
        // wins show as taken and the one for 7 does not.
        box->UpdateState(row.WinCount, row.RewardIcon, m.GetHasGotRewardLevel() >= row.WinCount,
                         row.SafeZone);
        // The rewards of the full streak are kept for the tips of the big box. A reward string
        // that does not parse gives an empty list, for which ShowRewardTips shows nothing.
        if (row.WinCount == max)
            finalRewards =
                ItemManager::Instance().HandleRewardStr(row.Rewards).value_or(std::vector<RewardItem>{});
    }
    // Puts the bottom box after the markers, which go under the same content object; with 10
    // markers its index is 11.
    if (bottomBox) bottomBox->SetSiblingIndex(max + 1);
    built = true;
}

void StreakWinDlgPanel::Open(const std::any& userData) {
    // Cleared first so that an opening without data does not run the close action of an earlier
    // one.
    closeAction = {};
    if (const auto* data = std::any_cast<StreakWinDialogData>(&userData)) closeAction = data->closeAction;
    StreakWinManager& m = *StreakWinManager::Instance();
    if (!built) Build();
    const int cur = m.GetCurWinCount();
    // The track starts from the streak last shown so that the change can be animated: last shown 3
    // and now 4 draws 3 first. A lost streak starts at 0, and a first win is drawn as 1 at once.
    const int shown =
        cur == 0 ? 0 : (cur == 1 && m.GetLastShowStreakWinCount() == 0 ? 1 : m.GetLastShowStreakWinCount());
    for (int i = 0; i < m.GetStreakWinMaxCount(); ++i)
        if (WinLevelItem* item = levelItems.GetItem(i)) item->SetWinLevel(i + 1, shown);
    const bool wide = Engine::Screen::width() >= 0.5f * Engine::Screen::height();
    // Narrow screens make the top block 46 taller and move the figure 46 lower, so the two values
    // have to change together.
    if (top) top->SetSizeDelta({top->sizeDelta().x, wide ? 420.0f : 466.0f});
    if (manRect) manRect->SetAnchoredPosition({manRect->anchoredPosition().x, wide ? -554.0f : -600.0f});
    if (m.GetHasGotRewardLevel() >= m.GetStreakWinMaxCount() && imgBoxBottom)
        ThemeUi::SetSprite(imgBoxBottom, AssetUtility::LoadSpriteSync(kBigBoxClaimed), kBigBoxClaimed);
    const bool boxStep = AtStreakGuideStep(Step::WinStreakStartGuideBox);
    if (boxStep || AtStreakGuideStep(Step::WinStreakStartGuideMoveBox)) {
        // The second step alone when the game was killed during it, with the track where it showed.
        const int marker = boxStep ? m.GetStreakWinMaxCount() - 1 : 0;
        if (nevigation) nevigation->NevigateImmediate(MarkerRect(marker), true, 0);
        // The move step locks the close button straight away. The box step leaves it open until
        // StartBoxTipGuide knows whether the guide really appeared.
        guideRunning = !boxStep;
        Engine::Ref<StreakWinDlgPanel> self(this);
        Invoke(
            [self, boxStep, marker] {
                if (!self) return;
                // Again once the track is laid out: on the first opening its markers were not.
                if (self->nevigation) self->nevigation->NevigateImmediate(self->MarkerRect(marker), true, 0);
                if (boxStep)
                    self->StartBoxTipGuide();
                else
                    self->ShowBoxTipGuide();
            },
            0.5f);
    } else {
        // Only this branch reaches the count animation and the claim, so an opening spent on a
        // guide step leaves both for a later one.
        DOScroll(-50);
    }
    if (Engine::GameObject* view = ThemeUi::Find(transform(), "Scroll View"))
        if (Engine::RectTransform* rect = view->rectTransform()) {
            Engine::Vector3 corners[4];
            // Kept on each opening because ShowRewardTips compares a clicked box's height with the
            // view. Corner 0 is bottom left and corner 1 top left.
            rect->GetWorldCorners(corners);
            for (int i = 0; i < 4; ++i) viewCorners[i] = {corners[i].x, corners[i].y};
        }
}

// Negative indices fall back to the first marker, which covers a streak of 0; an index without a
// marker gives null.
Engine::RectTransform* StreakWinDlgPanel::MarkerRect(int index) {
    WinLevelItem* item = levelItems.GetItem(index < 0 ? 0 : index);
    return item ? item->gameObject()->rectTransform() : nullptr;
}

WinLevelItem* StreakWinDlgPanel::Marker(int index) {
    return levelItems.GetItem(index);
}

void StreakWinDlgPanel::DOScroll(float offset) {
    StartCoroutine(StreakWinScrollRoutine(offset));
}

// Jumps to where the track was last shown, then glides to the current streak while the markers
// change, and finally claims. With 3 last shown and 4 now, it jumps to marker 1, glides to marker
// 2 and updates one marker.
Engine::Coroutine StreakWinDlgPanel::StreakWinScrollRoutine(float offset) {
    co_await Engine::WaitForSeconds(0.05f);
    StreakWinManager& m = *StreakWinManager::Instance();
    const int lastIndex = m.GetLastShowStreakWinCount() - 1;
    if (nevigation) {
        // The target is the marker before the one in question, which keeps the previous win in
        // view. The first two wins have none to spare or use marker 0, and index 0 or below also
        // shifts by a further 50.
        if (lastIndex < 1)
            nevigation->NevigateImmediate(MarkerRect(0), true, offset - 50);
        else
            nevigation->NevigateImmediate(MarkerRect(lastIndex - 1), true, offset);
    }
    co_await Engine::WaitForSeconds(0.2f);
    const int curIndex = m.GetCurWinCount() - 1;
    if (curIndex != lastIndex) {
        Engine::Ref<StreakWinDlgPanel> self(this);
        const bool toTheEnd = curIndex + 1 == m.GetStreakWinMaxCount();
        if (nevigation) {
            if (curIndex < 1)
                nevigation->Nevigate(MarkerRect(0), true, offset - 50, 1.5f);
            else
                nevigation->Nevigate(MarkerRect(curIndex - 1), true, offset, 1.5f, [self, toTheEnd] {
                    if (self && toTheEnd) self->MoveManToBottomBox();
                });
        }
        // Stored before the markers change, so closing midway does not replay the count on the
        // next opening. The local lastIndex keeps the old value for the difference below.
        m.UpdateLastShowStreakWinCount();
        UpdateItem(curIndex - lastIndex);
        co_await Engine::WaitForSeconds(2.0f);
    }
    // Also reached when the streak did not change, so a reward left unclaimed by an earlier
    // opening is picked up.
    CheckShowRewardDialog();
}

void StreakWinDlgPanel::UpdateItem(int count) {
    if (count != 0) StartCoroutine(StreakWinCountRoutine(count));
}

// Spreads the updates over 1.2 seconds whatever their number: 3 markers change 0.4 s apart. From 3
// to 5 wins it visits levels 4 and 5; from 3 down to 0 it visits 3, 2 and 1.
Engine::Coroutine StreakWinDlgPanel::StreakWinCountRoutine(int count) {
    const int cur = StreakWinManager::Instance()->GetCurWinCount();
    const int steps = count > 0 ? count : -count;
    for (int i = 0; i < steps; ++i) {
        co_await Engine::WaitForSeconds(1.2f / static_cast<float>(steps));
        // Rising: cur - count + 1 .. cur; falling: the last shown count down to cur + 1.
        const int level = count > 0 ? cur - count + 1 + i : cur - count - i;
        if (WinLevelItem* item = levelItems.GetItem(level - 1)) item->UpateUI(cur);
    }
}

// Runs from the end of the glide when the streak reaches its maximum, and takes the box's height
// at that moment, after the scroll has settled.
void StreakWinDlgPanel::MoveManToBottomBox() {
    if (!manRect || !imgBoxBottom) return;
    Engine::Tweens::MoveY(manRect, imgBoxBottom->transform()->position().y, 1.2f);
}

// With nothing to claim no popup opens. Otherwise the boxes and the big box switch to their
// claimed look in the popup's callback, read from the manager's level at that time.
void StreakWinDlgPanel::CheckShowRewardDialog() {
    StreakWinManager& m = *StreakWinManager::Instance();
    // Claimed and granted in one write before anything shows: a kill finds the claim whole.
    std::vector<RewardItem> rewards = m.ClaimRewards();
    if (rewards.empty()) return;
    Engine::Ref<StreakWinDlgPanel> self(this);
    UIManager::PopRewards("", std::move(rewards), [self] {
        if (!self) return;
        StreakWinManager& mgr = *StreakWinManager::Instance();
        for (WinStreakRewardBox* box : self->rewardBoxes)
            if (box) box->UpdateState(box->level, "", mgr.GetHasGotRewardLevel() >= box->level, -1);
        if (mgr.GetHasGotRewardLevel() >= mgr.GetStreakWinMaxCount() && self->imgBoxBottom)
            ThemeUi::SetSprite(self->imgBoxBottom, AssetUtility::LoadSpriteSync(kBigBoxClaimed),
                               kBigBoxClaimed);
    });
}

// Up to 4 rewards fit one row and 5 or more take two. Empty rewards or a missing target show
// neither bubble nor mask, so no click is needed to dismiss anything.
void StreakWinDlgPanel::ShowRewardTips(const std::vector<RewardItem>& rewards, Engine::Transform* target) {
    if (rewards.empty() || !boxRewardTips || !target) return;
    boxRewardTips->SetGridGroupRowCount(rewards.size() < 5 ? 1 : 2);
    boxRewardTips->gameObject()->SetActive(true);
    // Screen canvases lay out in screen pixels: a world point is its screen point.
    const Engine::Vector3 screen = target->position();
    const Engine::Vector3 local = transform()->InverseTransformPoint(screen);
    const Engine::Vector2 at{local.x - 25.0f, local.y + 25.0f};
    const bool upper = screen.y > (viewCorners[1].y - viewCorners[0].y) / 2.0f;
    boxRewardTips->RefreshContext(rewards, "", false, upper, at, {});
    boxRewardTips->ShowHide(true);
    if (mask) mask->SetActive(true);
}

void StreakWinDlgPanel::OnRewardBoxClick(const RewardBoxClickData& data) {
    ShowRewardTips(data.rewards, data.target);
}

void StreakWinDlgPanel::ClickBigBox() {
    ShowRewardTips(finalRewards, bigBoxTrans);
}

void StreakWinDlgPanel::ClickMask() {
    if (boxRewardTips && boxRewardTips->gameObject()->activeSelf()) boxRewardTips->ShowHide(false);
    if (mask) mask->SetActive(false);
}

// Does nothing while a guide step holds the lock. The form is closed before the action runs, so
// the action may open another one.
void StreakWinDlgPanel::Close() {
    if (guideRunning) return;
    UIExtension::CloseUIForm(UIExtension::UI(), StreakWinDialog::FormId);
    if (closeAction) {
        // A copy is called because the action could lead to Open, which resets the member while it
        // would still be executing.
        auto action = closeAction;
        action();
    }
}

void StreakWinDlgPanel::StartBoxTipGuide() {
    NewPlayerGuideUI::ShowWinStreakBoxTipGuide();
    // A step that did not open (its target missing, the guides off) must not lock the close button.
    guideRunning = NewPlayerGuideUI::IsShowing;
}

// Handles the end of the box step: the track glides back to the first marker in 3 s and the second
// step opens 0.3 s after that. The close button stays locked in between, until ShowBoxTipGuide
// releases it.
void StreakWinDlgPanel::OnGuideStatusChanged(const EventArgs&) {
    if (!guideRunning) return;
    if (nevigation) nevigation->Nevigate(MarkerRect(0), true, 0, 3.0f);
    Engine::Ref<StreakWinDlgPanel> self(this);
    Invoke(
        [self] {
            if (self) self->ShowBoxTipGuide();
        },
        3.3f);
}

void StreakWinDlgPanel::ShowBoxTipGuide() {
    NewPlayerGuideUI::ShowWinStreakMoveToBoxGuide();
    guideRunning = false;
}

// A panel already below the dialog is used as it is, even if inactive; only otherwise is the
// template instantiated.
void StreakWinDialog::Awake() {
    BaseDialog::Awake();
    panel = gameObject()->GetComponentInChildren<StreakWinDlgPanel>(true);
    if (panel) return;
    if (auto tpl = AssetUtility::LoadGameobjecSync(StreakWinDlgPanel::TemplatePath))
        if (Engine::GameObject* copy = Engine::Instantiate(tpl, transform(), false))
            panel = copy->GetComponent<StreakWinDlgPanel>();
    if (!panel) Engine::Log::Error("StreakWinDialog: no panel template; the dialog closes as it opens");
}

// The animation flag is set before the base class opens so that it already holds during that call.
// With no panel the dialog closes again at once instead of staying up empty.
void StreakWinDialog::OnOpen(const std::any& userData) {
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    panel->Open(userData);
}

}  // namespace DrelkGame
