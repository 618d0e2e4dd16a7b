/*
 * Runs the season pass panel on top of VelmoraSeasonManager, which holds the crowns, grade, pass
 * and coin bank state. OnOpen stores the dialog data, lays out the panel, draws progress and rows,
 * places the list and may start the grade-up replay; after that, manager events and clicks redraw
 * parts of it. While m_Data.playAni is set, drawing uses the grade and crowns from before the
 * level, until PlayProcessAnimation clears the flag. RefreshRewards must run before any list
 * positioning, because PositionOf clamps against the content height it computes. SetCanOption and
 * the tips mask together block input during slides and replays.
 */
#include "events/season/VelmoraSeasonUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "events/EventShopServices.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"
#include "events/season/VelmoraSeasonRewardGroup.h"
#include "events/season/VelmoraSeasonTips.h"
#include "foundations/constant/Constant.h"
#include "guides/GuideSwitches.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
constexpr int kPurchaseSource = 111;
constexpr float kBarWidth = 236.0f;

VelmoraSeasonManager& Season() {
    return *VelmoraSeasonManager::Instance();
}

// Looks 1 to 3 have their own tint, and any other number, including 0 or a later look, gets the
// red of the default case.
Engine::Color LookColor(int look) {
    switch (look) {
        case 1:
            return {87 / 255.0f, 144 / 255.0f, 206 / 255.0f, 1};
        case 2:
            return {69 / 255.0f, 103 / 255.0f, 180 / 255.0f, 1};
        case 3:
            return {135 / 255.0f, 77 / 255.0f, 201 / 255.0f, 1};
        default:
            return {167 / 255.0f, 48 / 255.0f, 55 / 255.0f, 1};
    }
}

// Null both when the path is absent and when the object has no tips component, so callers test a
// single pointer.
VelmoraSeasonTips* TipsAt(Engine::Transform* t, const std::string& path) {
    Engine::GameObject* go = Find(t, path);
    return go ? go->GetComponent<VelmoraSeasonTips>() : nullptr;
}
}  // namespace

// Wires the clicks, the fixed labels and the event listeners once per panel instance; everything
// that depends on season state is left to OnOpen. The row template is hidden here because
// RefreshRewards only ever shows copies of it.
void VelmoraSeasonUI::Awake() {
    Engine::Transform* t = transform();
    SetShown(t, m_RewardTemp, false);
    Engine::Ref<VelmoraSeasonUI> self(this);
    // The click handlers hold a Ref instead of a raw pointer, so a click that arrives after the
    // panel is destroyed does nothing.
    auto bind = [&](const std::string& path, void (VelmoraSeasonUI::*fn)()) {
        OnClick(t, path, [self, fn] {
            if (self) (self.get()->*fn)();
        });
    };
    bind(m_TipsMask, &VelmoraSeasonUI::OnClickGiftMasks);
    bind("TopInfo/BtnClose", &VelmoraSeasonUI::OnClickClose);
    bind("TopInfo/BtnQuestion", &VelmoraSeasonUI::OnClickQuestion);
    bind(m_VipSubscribeBtn, &VelmoraSeasonUI::OnClickPuchase);
    bind(btnCoinBankClaim, &VelmoraSeasonUI::OnClickCoinBankClaim);
    bind(btnCoinBankActive, &VelmoraSeasonUI::OnClickPuchase);
    SetText(t, "TopInfo/Title", Localized("30471"));
    SetText(t, "Head/Free", Localized("30472"));
    SetText(t, "Head/Pass", Localized("30473"));
    SetText(t, "BigReward/Title", Localized("30474"));
    SetText(t, btnCoinBankActive + "/Label", Localized("30473"));
    SetText(t, btnCoinBankClaim + "/Label", Localized("30475"));
    EventManager& events = EventManager::Instance();
    // Each listener is identified by this object and its method, so every registration added here
    // needs its matching removal in OnDestroy.
    events.AddEventListener(Constant::Event::FantasyPassInfoUpdate,
                            EventDelegate(this, &VelmoraSeasonUI::OnFantasyPassInfoUpdate));
    events.AddEventListener(Constant::Event::FantasyPassPurchasedStatusChanged,
                            EventDelegate(this, &VelmoraSeasonUI::OnPassPurchased));
    events.AddEventListener(Constant::Event::FantasyPassPurchasedStatusChangedAfterAnimation,
                            EventDelegate(this, &VelmoraSeasonUI::OnPassPurchasedAfterAnimation));
    events.AddEventListener(Constant::Event::NewUserGuideStatusChanged,
                            EventDelegate(this, &VelmoraSeasonUI::OnNewUSerGuideStatusChanged));
}

void VelmoraSeasonUI::OnDestroy() {
    // With no event manager left at teardown there is nothing to unregister from, and Instance()
    // is not called.
    if (!EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::FantasyPassInfoUpdate,
                               EventDelegate(this, &VelmoraSeasonUI::OnFantasyPassInfoUpdate));
    events.RemoveEventListener(Constant::Event::FantasyPassPurchasedStatusChanged,
                               EventDelegate(this, &VelmoraSeasonUI::OnPassPurchased));
    events.RemoveEventListener(Constant::Event::FantasyPassPurchasedStatusChangedAfterAnimation,
                               EventDelegate(this, &VelmoraSeasonUI::OnPassPurchasedAfterAnimation));
    events.RemoveEventListener(Constant::Event::NewUserGuideStatusChanged,
                               EventDelegate(this, &VelmoraSeasonUI::OnNewUSerGuideStatusChanged));
}

// Height of the list's header less the fixed offset, as whole pixels: a header 80 high gives 50. A
// panel without a header gets 0. Both the row layout and PositionOf use it, so the two stay in
// step.
int VelmoraSeasonUI::GetTopPadding() const {
    Engine::GameObject* head = Find(transform(), m_HeadRT);
    return head ? static_cast<int>(head->rectTransform()->sizeDelta().y) - TOP_PADDING_OFFSET : 0;
}

// The mask is up exactly while options are blocked, and OnClickGiftMasks refuses to drop it in
// that state. Writing m_CanOption directly changes the flag without touching the mask.
void VelmoraSeasonUI::SetCanOption(bool value) {
    m_CanOption = value;
    SetShown(transform(), m_TipsMask, !value);
}

// The sprites are swapped only when the cycle differs from the one last drawn; lastCycle starts at
// -1 to force the first load. The link tint is cheap and is set on every call.
void VelmoraSeasonUI::ApplyLook() {
    const int cycle = Season().CurrentCycleCount();
    const int look = Season().CurrentLook();
    Engine::Transform* t = transform();
    if (cycle != lastCycle) {
        const std::string n = std::to_string(look);
        SetSprite(t, m_topImg, "atlas/FantasyPass:ui_Pass_tu" + n);
        SetSprite(t, m_bgImg, "atlas/FantasyPass:ui_Pass_beijing" + n);
        SetSprite(t, m_topBannerImg, "atlas/FantasyPass:ui_Pass_bidan_shangxia" + n);
        lastCycle = cycle;
    }
    if (Engine::Image* link = ImageAt(t, m_TopLink)) link->SetColor(LookColor(look));
}

// The order matters: the data is stored first because the refreshes read playAni, the manager is
// initialised before its state is read, and the view height and rows are in place before the list
// is positioned. Without state data the panel keeps only its look and layout.
void VelmoraSeasonUI::OnOpen(const VelmoraSeasonDialogData& data) {
    m_Data = data;
    m_Open = true;
    Engine::Transform* t = transform();
    VelmoraSeasonManager& season = Season();
    season.Init();
    UpdateBtnUI();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The height test avoids dividing by zero. A 1080 x 1920 screen gives 0.56 and counts as wide;
    // 1080 x 2340 gives 0.46 and takes the narrow layout, where both blocks sit 37 lower.
    const bool wide = h > 0 && w / h >= 0.5f;
    // The layout's two heights by screen shape; the template's top block hangs from the top edge,
    // so the wider shape's height is its rest position.
    if (Engine::GameObject* top = Find(t, rectTopInfo))
        top->rectTransform()->SetAnchoredPosition({0, (wide ? -180.0f : -217.0f) + 180.0f});
    if (Engine::GameObject* list = Find(t, rectRewards))
        list->rectTransform()->SetAnchoredPosition({0, -180.0f + (wide ? 0.0f : -37.0f)});
    for (const std::string* tips : {&m_GiftTipsText, &m_GiftTipsReward}) SetShown(t, *tips, false);
    SetShown(t, m_TipsMask, false);
    SetShown(t, m_Effect, false);
    // PositionOf needs the visible height to find the furthest scroll position, so it is measured
    // before the list is located.
    if (Engine::GameObject* scroll = Find(t, m_ScrollRect))
        m_ScrollHeight = scroll->rectTransform()->rect().height;
    ApplyLook();
    // Clears a block left from an earlier opening. It has to precede the locating step, which may
    // set the flag to false again for the first-reward guide.
    m_CanOption = true;
    if (!season.StateData()) return;
    SetText(t, m_TextCountDown, season.CurrentCDFormat());
    // The text was just written, so the next refresh in Update is due a full second from now.
    m_CountdownTimer = 0;
    RefreshProcess(true);
    RefreshRewards();
    LocateToWithCheckingFirstRewardGuide();
    if (m_Data.playAni) StartCoroutine(PlayProcessAnimation());
    season.SetLastOpenFantasyPassUI();
    // Called directly with no arguments to tint the buy button for the current state; with a
    // bought pass it also redraws the rows.
    OnPassPurchased({});
    // Raising the counter gives this wait its own number, and ShowGuide drops any wait whose
    // number is out of date.
    StartCoroutine(ShowGuide(++m_GuideTimer));
    SetShown(t, skeletonGraphic, false);
    // The same fraction drives text and bar: 0.5 shows half of COIN_BANK_NUM, rounded down, and a
    // fill 145 wide out of 290.
    const float p = season.GetCoinBankProgress();
    SetText(t, txtCoinBankProgress,
            std::to_string(static_cast<int>(p * VelmoraSeasonManager::COIN_BANK_NUM)) + "/" +
                std::to_string(VelmoraSeasonManager::COIN_BANK_NUM));
    if (Engine::GameObject* fill = Find(t, rectCoinBankProgress))
        fill->rectTransform()->SetSizeDelta({p * 290.0f, 24.5f});
    // Without a shop row the price is left blank, and OnClickPuchase likewise does nothing.
    const DRShop* row = season.PassShopItem();
    SetText(t, m_TextActivePrice, row ? EventShopServices::Get().Price(*row) : std::string());
}

// Raising m_GuideTimer voids a guide wait still pending, and killing the slide stops it from
// moving the list of a closed panel.
void VelmoraSeasonUI::OnClose(bool shutdown) {
    m_Open = false;
    ++m_GuideTimer;
    m_Slip.Kill();
    if (shutdown) m_Data.closeCallBack = nullptr;
    if (m_Data.closeCallBack) {
        // The callback is moved out and the member cleared before the call, so it runs at most
        // once and may itself reopen the panel with new data without that data being overwritten
        // afterwards.
        auto callback = std::move(m_Data.closeCallBack);
        m_Data.closeCallBack = nullptr;
        callback();
    }
}

// Rewrites the countdown about once a second rather than every frame. Unscaled time keeps it going
// when the game's time scale is zero.
void VelmoraSeasonUI::Update() {
    if (!m_Open) return;
    m_CountdownTimer += Engine::Time::unscaledDeltaTime();
    if (m_CountdownTimer < 1.0f) return;
    m_CountdownTimer = 0;
    SetText(transform(), m_TextCountDown, Season().CurrentCDFormat());
}

// Before the purchase the activate button and lock show; after it the claim button takes their
// place. A claimed bank only greys that button, which stays clickable, so OnClickCoinBankClaim
// checks the claim itself.
void VelmoraSeasonUI::UpdateBtnUI() {
    Engine::Transform* t = transform();
    const bool bought = Season().IsPassPurchased();
    SetShown(t, btnCoinBankActive, !bought);
    SetShown(t, bigRewardLock, !bought);
    SetShown(t, btnCoinBankClaim, bought);
    const PassStateData* state = Season().StateData();
    if (Engine::Image* claim = ImageAt(t, btnCoinBankClaim))
        claim->SetColor(state && state->coin_bank_claimed ? Engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                          : Engine::Color{1, 1, 1, 1});
}

// Greys the buy button without disabling it; a further click ends in the toast of OnClickPuchase.
// The event can arrive while the panel is closed, so the rows are redrawn only when it is open.
void VelmoraSeasonUI::OnPassPurchased(const EventArgs&) {
    const bool bought = Season().IsPassPurchased();
    if (Engine::Image* buy = ImageAt(transform(), m_VipSubscribeBtn))
        buy->SetColor(bought ? Engine::Color{0.5f, 0.5f, 0.5f, 1} : Engine::Color{1, 1, 1, 1});
    UpdateBtnUI();
    if (bought && m_Open) RefreshRewards();
}

// Offset 0 is the start of the list, the same place PositionOf gives for grade 0.
void VelmoraSeasonUI::OnPassPurchasedAfterAnimation(const EventArgs&) {
    SnapTo(0);
}

// Passes false so that the live crowns are drawn, not the earlier ones from the dialog data.
void VelmoraSeasonUI::OnFantasyPassInfoUpdate(const EventArgs&) {
    if (!Season().StateData() || !m_Open) return;
    RefreshProcess(false);
    RefreshRewards();
}

void VelmoraSeasonUI::OnNewUSerGuideStatusChanged(const EventArgs& args) {
    int reason = 0;
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or differently typed argument leaves the reason at 0.
    if (!args.empty())
        if (const int* r = std::any_cast<int>(&args[0])) reason = *r;
    if (guideHook && m_Open) guideHook(*this, reason, false);
}

void VelmoraSeasonUI::SetSlider(float value) {
    SetFill(transform(), m_ProcessFg, std::clamp(value, 0.0f, 1.0f));
}

// The text shows the raw numbers while the bar is clamped: 12 of 10 reads "12/10" with a full bar.
// A total of 0 draws an empty bar instead of dividing by zero.
void VelmoraSeasonUI::WriteProgress(int crowns, int total) {
    SetText(transform(), m_TextCrown, std::to_string(crowns) + "/" + std::to_string(total));
    SetSlider(total > 0 ? static_cast<float>(crowns) / static_cast<float>(total) : 0.0f);
}

// For the first draw of a replay the values from before the level are used, giving
// PlayProcessAnimation its starting picture. Every other call reads the manager.
void VelmoraSeasonUI::RefreshProcess(bool first) {
    VelmoraSeasonManager& season = Season();
    int crowns, total, grade;
    if (first && m_Data.playAni) {
        crowns = m_Data.lastCrown;
        total = m_Data.lastTotalCrown;
        grade = m_Data.lastGrade;
    } else {
        crowns = season.CurrentCrownInProgress();
        total = season.TotalCrownInProgress();
        grade = season.StateData() ? season.StateData()->grade : 0;
    }
    WriteProgress(crowns, total);
    // Grades count from 0 and the label names the grade being worked towards, so grade 4 shows 5.
    // At the top the label stays at MaxGrade.
    SetText(transform(), m_Level, std::to_string(std::clamp(grade + 1, 0, season.MaxGrade())));
}

// Returns the visible rows in list order. RefreshRewards hides only the surplus at the end, so
// index i is grade row i as long as every copy carries its group component.
std::vector<VelmoraSeasonRewardGroup*> VelmoraSeasonUI::Groups() const {
    std::vector<VelmoraSeasonRewardGroup*> out;
    for (const auto& g : m_Rewards)
        if (g && g->gameObject()->activeSelf()) out.push_back(g.get());
    return out;
}

// Reuses the row objects between calls: it adds copies when the table is longer, hides the extra
// ones when it is shorter, and destroys none. It also sets m_contentHeight, on which PositionOf
// relies.
void VelmoraSeasonUI::RefreshRewards() {
    VelmoraSeasonManager& season = Season();
    const auto& rows = season.PassRewards();
    Engine::Transform* t = transform();
    Engine::GameObject* temp = Find(t, m_RewardTemp);
    Engine::GameObject* root = Find(t, m_RewardRoot);
    if (!temp || !root) return;
    // During a replay the rows keep the earlier grade, so the new one does not show as reached
    // before its animation has played.
    const int curGrade =
        m_Data.playAni ? m_Data.lastGrade : (season.StateData() ? season.StateData()->grade : 0);
    const float width = root->rectTransform()->rect().width;
    const int pad = GetTopPadding();
    Engine::Ref<VelmoraSeasonUI> self(this);
    // The cells keep this callback, so it holds a Ref and checks it before use.
    SeasonTipsAction tips = [self](const std::vector<RewardItem>* rewards, const std::string& text, bool free,
                                   VelmoraSeasonReward& cell) {
        if (self) self->OnClickRewardTips(rewards, text, free, cell);
    };
    const Engine::Color line = LookColor(season.CurrentLook());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= m_Rewards.size()) {
            Engine::GameObject* copy = Engine::Instantiate(temp, root->transform(), false);
            // A copy without the component still takes a slot as null, keeping m_Rewards aligned
            // with the table rows; the loop then skips it.
            m_Rewards.emplace_back(copy ? copy->GetComponent<VelmoraSeasonRewardGroup>() : nullptr);
        }
        VelmoraSeasonRewardGroup* group = m_Rewards[i].get();
        if (!group) continue;
        group->gameObject()->SetActive(true);
        // Places each row by its centre, downwards from the top padding. With a padding of 50, row
        // 0 is at -115 and row 1 at -245.
        group->gameObject()->rectTransform()->SetAnchoredPosition(
            {0, -(static_cast<float>(pad) + kRowHeight * static_cast<float>(i) + kRowHeight / 2)});
        group->Refresh(rows[i], width, tips, curGrade);
        group->SetLineColor(line);
    }
    for (size_t i = rows.size(); i < m_Rewards.size(); ++i)
        if (m_Rewards[i]) m_Rewards[i]->gameObject()->SetActive(false);
    // Ten rows with a padding of 50 give 1300 + 96 + 50 = 1446.
    m_contentHeight = static_cast<float>(rows.size()) * kRowHeight + 96 + static_cast<float>(pad);
    root->rectTransform()->SetSizeDelta({root->rectTransform()->sizeDelta().x, m_contentHeight});
}

// Turns a grade into the content's scroll offset. With a padding of 50, grade 3 gives 390 + 25 =
// 415. If the content is 1446 high and the view 1000, the limit is 446, so grade 5 at 675 stops
// there.
float VelmoraSeasonUI::PositionOf(int grade) const {
    float y = static_cast<float>(grade) * kRowHeight;
    if (grade > 0) y += static_cast<float>(GetTopPadding() - 25);
    // The inner max keeps the upper bound from going below 0 when the content is shorter than the
    // view; std::clamp requires ordered bounds.
    return std::clamp(y, 0.0f, std::max(0.0f, m_contentHeight - m_ScrollHeight));
}

// Rows hang at negative offsets, so a larger y lifts the content and brings later grades into
// view.
void VelmoraSeasonUI::SnapTo(float y) {
    if (Engine::GameObject* root = Find(transform(), m_RewardRoot))
        root->rectTransform()->SetAnchoredPosition({0, y});
}

// A negative grade means choose for me: the grade from before the level during a replay, otherwise
// the one the manager picks.
void VelmoraSeasonUI::LocateTo(int grade) {
    if (grade < 0) grade = m_Data.playAni ? m_Data.lastGrade : Season().LocateGrade();
    SnapTo(PositionOf(grade));
}

bool VelmoraSeasonUI::FirstRewardGuidePending() {
    using Step = UserModel::NewPlayerGuideStep;
    auto user = ProxyManager::userProxy();
    return GuideSwitches::Enabled() && user &&
           user->CheckNewUserGuideStatus(Step::VelmoraSeasonFirstReward, Step::Dimen4, Step::Dimen5);
}

void VelmoraSeasonUI::LocateToWithCheckingFirstRewardGuide() {
    const PassStateData* state = Season().StateData();
    if (state && state->grade == 0 && FirstRewardGuidePending()) {
        // The offset for MaxGrade is clamped like any other, so the list starts no further than
        // its end.
        SnapTo(PositionOf(Season().MaxGrade()));
        m_CanOption = false;  // the guide's slide follows; no mask shown
        return;
    }
    LocateTo(-1);
}

// Jumps to the start grade and then eases to the target. Both offsets are computed once at the
// start, so a RefreshRewards that changes the content height during the slide does not move the
// target.
void VelmoraSeasonUI::SlipAnimation(int fromGrade, int toGrade, float seconds, std::function<void()> done) {
    const float from = PositionOf(fromGrade), to = PositionOf(toGrade);
    SnapTo(from);
    SetCanOption(false);
    m_Slip.Kill();
    Engine::Ref<VelmoraSeasonUI> self(this);
    m_Slip = Engine::Tween::Value<float>(from, to, seconds,
                                         [self](float y) {
                                             if (self) self->SnapTo(y);
                                         })
                 .SetEase(Engine::Ease::OutQuad)
                 .OnComplete([self, done = std::move(done)] {
                     if (!self) return;
                     // Options come back before the callback runs, so the callback is free to
                     // block them again, for instance by starting another slide.
                     self->SetCanOption(true);
                     if (done) done();
                 });
}

// Checking m_Open alone is not enough. Opening takes number 1, closing raises it to 2 and
// reopening takes 3; the first wait then finds the panel open but its own number stale, and stays
// silent.
Engine::Coroutine VelmoraSeasonUI::ShowGuide(int timer) {
    co_await Engine::WaitForSeconds(0.5f);
    if (m_Open && timer == m_GuideTimer && guideHook) guideHook(*this, 1, true);
}

void VelmoraSeasonUI::CloseBeatLevelGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::VelmoraSeasonBeatLevel, Step::Dimen4, Step::Dimen5, false);
}

void VelmoraSeasonUI::CloseClickVipGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::VelmoraSeasonClickVip, Step::Dimen4, Step::Dimen5, false);
}

// Replays a grade-up in stages: fill the old bar to its end, raise the level label, animate the
// finished row, redraw the rows at the live grade, animate the current row, then fill the new bar.
// Options stay blocked from start to end, so an early exit added here must also call
// SetCanOption(true) and hide the effect.
Engine::Coroutine VelmoraSeasonUI::PlayProcessAnimation() {
    SetCanOption(false);
    VelmoraSeasonManager& season = Season();
    const int from = m_Data.lastCrown, to = m_Data.lastTotalCrown;
    if (to > 0) {
        // A whole bar takes 2 seconds and a part takes its share: 15 to 20 of 20 lasts 0.5 s. With
        // nothing to fill the time is 0 and the loop, which divides by it, never runs.
        const float seconds = static_cast<float>(to - from) / static_cast<float>(to) * 2.0f;
        for (float s = 0; s < seconds; s += Engine::Time::deltaTime()) {
            WriteProgress(from + static_cast<int>(static_cast<float>(to - from) * s / seconds), to);
            co_await Engine::NextFrame();
        }
        // The loop ends on the last frame before the full time, so the exact end value is written
        // separately. The same holds for the second fill below.
        WriteProgress(to, to);
    }
    const int grade = season.StateData() ? season.StateData()->grade : 0;
    SetText(transform(), m_Level, std::to_string(std::clamp(grade + 1, 0, season.MaxGrade())));
    SetShown(transform(), m_Effect, true);
    // Must be cleared before the RefreshRewards further down, which would otherwise draw the rows
    // at the earlier grade again.
    m_Data.playAni = false;
    const int lastGrade = m_Data.lastGrade;
    bool opened = false;
    auto groups = Groups();
    // A last grade that has no visible row skips the row animation and goes straight to the
    // redraw.
    if (lastGrade >= 0 && lastGrade < static_cast<int>(groups.size())) {
        groups[lastGrade]->PlayAnimation(true, [&opened] { opened = true; });
        for (float waited = 0; !opened && waited < 3.0f; waited += Engine::Time::deltaTime())
            co_await Engine::NextFrame();
    }
    RefreshRewards();
    // The redraw may have added or hidden rows, so the list is fetched again before it is indexed.
    groups = Groups();
    // The last grade plays nothing here: with a MaxGrade of 30, grade 28 is the highest that
    // animates.
    if (grade < season.MaxGrade() - 1 && grade < static_cast<int>(groups.size()))
        groups[grade]->PlayAnimation(false, nullptr);
    // Read live at this point, so crowns gained while the first stages played are included.
    const int now = season.CurrentCrownInProgress(), total = season.TotalCrownInProgress();
    const float seconds = total > 0 ? static_cast<float>(now) / static_cast<float>(total) * 2.0f : 0.0f;
    for (float s = 0; s < seconds; s += Engine::Time::deltaTime()) {
        WriteProgress(static_cast<int>(static_cast<float>(now) * s / seconds), total);
        co_await Engine::NextFrame();
    }
    WriteProgress(now, total);
    SetShown(transform(), m_Effect, false);
    SetCanOption(true);
}

void VelmoraSeasonUI::OnClickClose() {
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonUI);
}

void VelmoraSeasonUI::OnClickQuestion() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonQuestionDialog, {}, false, false);
}

// Serves both the buy button and the coin bank's activate button. An owned pass gets a toast
// instead of a second purchase.
void VelmoraSeasonUI::OnClickPuchase() {
    VelmoraSeasonManager& season = Season();
    if (!season.StateData()) return;
    if (season.IsPassPurchased()) {
        Toast("30470");
        return;
    }
    // The purchase callback goes through the manager and captures no panel, so it does not depend
    // on this screen still being open when the purchase ends.
    const DRShop* row = season.PassShopItem();
    if (!row) return;
    // The grant records the pass and delivers the reached rows; this only redraws.
    EventShopServices::Get().Buy(*row, kPurchaseSource, true,
                                 [] { VelmoraSeasonManager::Instance()->OnPurchasePassSuccess(); });
}

// An unfilled bank gives a toast, while one already claimed returns silently. The reward popup
// opens only if the manager reports that the claim and grant went through.
void VelmoraSeasonUI::OnClickCoinBankClaim() {
    VelmoraSeasonManager& season = Season();
    if (season.GetCoinBankProgress() < 1.0f) {
        Toast("30469");
        return;
    }
    if (!season.StateData() || season.StateData()->coin_bank_claimed) return;
    if (season.ClaimCoinBankAndGrant())
        UIManager::PopRewards(
            Localized("30049"), {RewardItem(3, "", VelmoraSeasonManager::COIN_BANK_NUM)}, [] {}, "", 14,
            false, false);
    UpdateBtnUI();
}

// Shows one bubble at most: rewards take precedence and carry the text along, and text alone uses
// the smaller bubble. With neither, both bubbles are hidden and the mask is left as it was.
void VelmoraSeasonUI::OnClickRewardTips(const std::vector<RewardItem>* rewards, const std::string& text,
                                        bool free, VelmoraSeasonReward& cell) {
    if (!cell.IsFree() && cell.Grade() == 0) CloseClickVipGuide();
    Engine::Transform* t = transform();
    VelmoraSeasonTips* textTips = TipsAt(t, m_GiftTipsText);
    VelmoraSeasonTips* rewardTips = TipsAt(t, m_GiftTipsReward);
    for (VelmoraSeasonTips* tips : {textTips, rewardTips})
        if (tips) tips->gameObject()->SetActive(false);
    // The cell's place in the panel: top when in the upper half of the list's view.
    Engine::Vector3 world = cell.transform()->position();
    // The bubble is placed in the panel's own space, so the cell's world position is converted
    // first; it already includes the list's scroll offset.
    Engine::Vector3 local = transform()->InverseTransformPoint(world);
    const Engine::Vector2 at{local.x, local.y};
    const bool top = local.y > 0;
    bool shown = false;
    if (rewards && rewardTips) {
        rewardTips->RefreshContext(*rewards, text, free, top, at, {});
        rewardTips->ShowHide(true);
        shown = true;
    } else if (!text.empty() && textTips) {
        textTips->OnlyRefreshContext(text, free, top, at, {});
        textTips->ShowHide(true);
        shown = true;
    }
    // The mask lies in wait for the next click, which closes the bubble through OnClickGiftMasks.
    if (shown) SetShown(t, m_TipsMask, true);
    CloseClickVipGuide();
}

void VelmoraSeasonUI::OnClickGiftMasks() {
    if (!m_CanOption) return;
    Engine::Transform* t = transform();
    SetShown(t, m_GiftTipsText, false);
    SetShown(t, m_GiftTipsReward, false);
    SetShown(t, m_TipsMask, false);
}

// Shows the opened box for one second and calls back halfway through. Ids outside 2 to 6 have no
// box picture here, so their callback runs at once and the caller's flow continues either way.
void VelmoraSeasonUI::PlaySkinBoxAni(int gift_id, std::function<void()> callBack) {
    if (gift_id < 2 || gift_id > 6) {
        if (callBack) callBack();
        return;
    }
    Engine::Transform* t = transform();
    SetShown(t, m_TipsMask, true);
    // Pictures count one below the id: gift 4 uses box03_open, and the range 2 to 6 maps to box01
    // to box05.
    SetSprite(t, skeletonGraphic, "atlas/FantasyPass:box0" + std::to_string(gift_id - 1) + "_open");
    SetShown(t, skeletonGraphic, true);
    Engine::Ref<VelmoraSeasonUI> self(this);
    // The Ref and callback are passed as parameters, not captured. A coroutine copies its
    // parameters into its frame, whereas captures live in the lambda object, which is gone after
    // this statement.
    StartCoroutine([](Engine::Ref<VelmoraSeasonUI> me, std::function<void()> cb) -> Engine::Coroutine {
        co_await Engine::WaitForSeconds(0.5f);
        if (cb) cb();
        co_await Engine::WaitForSeconds(0.5f);
        // The panel may have been destroyed during the waits, so the Ref is checked before its
        // fields are touched.
        if (!me) co_return;
        SetShown(me->transform(), me->skeletonGraphic, false);
        SetShown(me->transform(), me->m_TipsMask, false);
    }(self, std::move(callBack)));
}

}  // namespace DrelkGame
