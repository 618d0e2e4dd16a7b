/*
 * Lays out the race from its opening data and plays it as timed coroutines. CoinRushDialog creates
 * the panel from a template and passes the data on; the panel's Open builds the rings and avatars,
 * then starts either the loss sequence or the win sequence with its label update and floating
 * ring. The coroutines run side by side and are matched by their wait times alone, so a changed
 * delay in one must be checked against the others. The win sequence ends by asking the manager to
 * pay a finished rush.
 */
#include "events/coinrush/CoinRushDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/coinrush/CoinRushManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/util/TransformHelper.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "themes/ThemeUi.h"

namespace DrelkGame {

namespace {

constexpr int kJumpSound = 3003, kOutSound = 3004, kStepSound = 3005, kSinkSound = 3006;

// The 7 and the 100 are fixed text here; a change of Max_Level or of the field size in the manager
// does not reach these labels.
std::string OfSeven(int v) {
    return std::to_string(v) + "/7";
}
std::string OfHundred(int v) {
    return std::to_string(v) + "/100";
}

float R(float a, float b) {
    return Engine::Random::Range(a, b);
}

}  // namespace

// Finds every widget by its path in the template. A path that is not found leaves its pointer
// null, which is why later code tests most of them before use.
void CoinRushDlgPanel::Awake() {
    Engine::Transform* t = transform();
    auto go = [t](const char* path) { return ThemeUi::Find(t, path); };
    auto tr = [&go](const char* path) -> Engine::Transform* {
        Engine::GameObject* g = go(path);
        return g ? g->transform() : nullptr;
    };
    content = tr("Content");
    for (const char* path : {"Content/RingEffect0", "Content/RingEffect1", "Content/RingEffect2"})
        if (Engine::GameObject* g = go(path)) playerRingEffects.push_back(g);
    if (Engine::GameObject* g = go("TopInfo")) topInfoTrans = g->rectTransform();
    topInfoContent = go("TopInfo/Content");
    txtLevel = ThemeUi::Get<Engine::Text>(t, "TopInfo/Content/Level/Text");
    txtPlayer = ThemeUi::Get<Engine::Text>(t, "TopInfo/Content/Players/Text");
    levelEffect = go("TopInfo/Content/Level/Effect");
    playerEffect = go("TopInfo/Content/Players/Effect");
    leftTopArea = tr("Content/LeftTopArea");
    rightBottomArea = tr("Content/RightBottomArea");
    playerParents = tr("Content/Players");
    playerItem = go("Content/PlayerItem");
    // This avatar is only the pattern for the copies made in Open, so it stays hidden and each
    // copy is switched on after it is made.
    if (playerItem) playerItem->SetActive(false);
    // Open and the animations use a rush level directly as an index into levelPos, so the template
    // needs its rings without gaps, from Ring0 up.
    for (int i = 0; i < RingCount; ++i)
        if (Engine::GameObject* g = go(("Content/Path/Ring" + std::to_string(i)).c_str()))
            levelPos.push_back(g->rectTransform());
    floatCorrugation = go("Content/Ripple");
    ringSinkEffect = go("Content/RingSink");
    bubbleTips = go("Content/Bubble");
    txtBubbleTips = ThemeUi::Get<Engine::Text>(t, "Content/Bubble/Text");
    arrow = tr("Content/Bubble/Arrow");
    mask = go("GuideMask");
    rewardTrans = tr("Content/Path/Reward");
    failTip = go("FailTip");
    continueMask = go("ContinueMask");
    textCountDown = ThemeUi::Get<Engine::Text>(t, "CountDown/Text");
    if (bubbleTips) bubbleTips->SetActive(false);
    if (mask) mask->SetActive(false);
    Engine::Ref<CoinRushDlgPanel> self(this);
    ThemeUi::OnClick(t, "GuideMask", [self] {
        if (self) self->ClickMask();
    });
    ThemeUi::OnClick(t, "TipsButton", [self] {
        if (self) self->OnTipsClick();
    });
    // A tap on the continue mask closes the dialog just as the close button does.
    for (const char* close : {"CloseButton", "ContinueMask"})
        ThemeUi::OnClick(t, close, [self] {
            if (self) self->OnCloseClick();
        });
}

// Gives null for an index outside the path, so callers test the result instead of the range.
Engine::RectTransform* CoinRushDlgPanel::Ring(int index) const {
    return index >= 0 && index < static_cast<int>(levelPos.size()) ? levelPos[index] : nullptr;
}

// Taking off one second instead of clearing the timer keeps the remainder: 1.02 leaves 0.02, and
// the ticks do not drift. The text is read from the manager each time, so the panel has no
// countdown of its own to go wrong.
void CoinRushDlgPanel::Update() {
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    secondTimer -= 1.0f;
    SetRemainTime();
}

void CoinRushDlgPanel::SetRemainTime() {
    if (textCountDown)
        textCountDown->SetText(
            CoinRushManager::DayCountdownText(CoinRushManager::Instance()->GetTodayLeftTime()));
}

// The first part resets what an earlier opening left switched on and needs no data. The rest needs
// a level that has a ring; with null data or a level out of range the panel keeps this bare state,
// starts no animation and leaves the guide unshown.
void CoinRushDlgPanel::Open(const CoinRushDialogParams* data) {
    if (continueMask) continueMask->SetActive(false);
    for (Engine::GameObject* e : playerRingEffects) e->SetActive(false);
    if (ringSinkEffect) ringSinkEffect->SetActive(false);
    SetRemainTime();
    if (levelEffect) levelEffect->SetActive(false);
    if (playerEffect) playerEffect->SetActive(false);
    // A screen of 1080 by 1920 is wide, as 1080 is at least 960: the content shrinks to 0.9 and
    // the top bar rests at -85. At 1080 by 2400 it is narrow, with full size and -60.
    const bool wide = Engine::Screen::width() >= 0.5f * Engine::Screen::height();
    const float targetY = wide ? -85.0f : -60.0f;
    if (content) content->SetLocalScale(Engine::Vector3{1, 1, 1} * (wide ? 0.9f : 1.0f));
    // The bar starts at 150, overshoots its resting place by 22 and springs back: on a wide screen
    // it goes to -107 and then to -85.
    if (topInfoTrans) {
        topInfoTrans->SetAnchoredPosition({0, 150});
        Engine::Sequence::Create()
            .AppendInterval(0.05f)
            .Append(Engine::Tweens::AnchorPosY(topInfoTrans, targetY - 22.0f, 0.3f))
            .Append(Engine::Tweens::AnchorPosY(topInfoTrans, targetY, 0.13f));
    }
    if (!data || data->level < 0 || data->level >= static_cast<int>(levelPos.size())) return;
    params = *data;
    const int level = params.level;
    // The avatars of an earlier opening go at once, and the list of pointers to them is emptied
    // with them before new ones are added.
    TransformHelper::DestroyAllChildrenImmediate(playerParents);
    players.clear();
    // Rings already passed are hidden, but the one just below the level stays for now because a
    // win starts on it. At level 3, ring 1 goes and rings 2 to 8 stay. Ring 0 is never touched
    // here.
    for (int i = 1; i < static_cast<int>(levelPos.size()); ++i)
        levelPos[i]->gameObject()->SetActive(i >= level - 1);
    // The avatars hang under the ring of the current level, so they move with it when it floats.
    // The position is set first and the true keeps it through the change of parent.
    if (playerParents) {
        playerParents->SetPosition(levelPos[level]->position());
        playerParents->SetParent(levelPos[level], true);
    }
    if (topInfoContent) topInfoContent->SetActive(!params.isFail);
    if (failTip) failTip->SetActive(params.isFail);
    // After a win the scene opens one step back, with the old numbers and the group on the
    // previous ring; UpdateTopInfo and DoJumpAnim then bring both up to date. Only the position
    // moves back, as the parent is already the new ring.
    if (params.fromLevelSuccess && level >= 1) {
        if (txtPlayer) txtPlayer->SetText(OfHundred(params.lastPlayerNum));
        if (txtLevel) txtLevel->SetText(OfSeven(level - 1));
        if (playerParents) playerParents->SetPosition(levelPos[level - 1]->position());
    } else {
        if (txtPlayer) txtPlayer->SetText(OfHundred(params.curPlayerNum));
        if (txtLevel) txtLevel->SetText(OfSeven(level));
        // With no jump to show, the previous ring has no use and is hidden too.
        if (level > 1) levelPos[level - 1]->gameObject()->SetActive(false);
    }
    // The order matters to the animations: indexes 0 to 8 are the other racers and the last one,
    // 9, is the player. The others get a random picture and a spot with x from -22 to 22 and y
    // from 26 to 38, while the player keeps the template's picture and stands at (0, 25).
    for (int i = 0; i < 10 && playerItem && playerParents; ++i) {
        Engine::GameObject* avatar = Engine::Instantiate(playerItem, playerParents, false);
        avatar->SetActive(true);
        players.push_back(avatar->transform());
        auto* rt = avatar->rectTransform();
        if (i < 9) {
            if (rt)
                rt->SetAnchoredPosition({static_cast<float>(Engine::Random::Range(-22, 23)),
                                         25.0f + static_cast<float>(Engine::Random::Range(1, 14))});
            if (auto* img = avatar->GetComponent<Engine::Image>())
                img->SetSprite(CoinRushManager::Instance()->GetPlayerSprite(Engine::Random::Range(1, 16)));
        } else if (rt) {
            rt->SetAnchoredPosition({0, 25});
        }
    }
    // Those who fall land at the lower right up to level 4 and at the upper left from level 5. If
    // that area is missing, the world origin is used.
    const Engine::Vector3 failTarget = (level > 4 ? leftTopArea : rightBottomArea)
                                           ? (level > 4 ? leftTopArea : rightBottomArea)->position()
                                           : Engine::Vector3{};
    if (params.isFail) {
        // In a loss the other nine go on to the next ring, held to the last one there is: with
        // nine rings, level 6 leads to ring 7 and level 8 stays at ring 8.
        const int next = std::min(level + 1, static_cast<int>(levelPos.size()) - 1);
        StartCoroutine(
            DoFailJump(levelPos[next]->position() + Engine::Vector3{0, 0.3f * Unit(), 0}, failTarget));
        if (level > 0) PlaceRingSink(level);
    } else {
        if (params.fromLevelSuccess && level >= 1) {
            StartCoroutine(UpdateTopInfo());
            StartCoroutine(
                DoJumpAnim(levelPos[level]->position() + Engine::Vector3{0, 0.3f * Unit(), 0}, failTarget));
            if (level > 1) PlaceRingSink(level - 1);
        }
        // Floating starts after the jump target has been read, so the avatars aim at the ring's
        // resting place and not at some point of its swing.
        DoFloating();
    }
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // The guide is marked as shown and saved as soon as it starts, so closing the dialog halfway
    // does not bring it back.
    if (settings && !settings->GetBool(CoinRushManager::kGuideShownSetting, false)) {
        ShowLevelBubbleTips(0);
        guideStep = 0;
        settings->SetBool(CoinRushManager::kGuideShownSetting, true);
        settings->Save();
    }
}

// Places the sinking effect over a ring without showing it; the coroutines switch it on when the
// ring goes. The world position is copied first, then lifted in local units. Offset and size
// follow the ring's width: at 200 the lift is about 29.8 and the scale about 0.41.
void CoinRushDlgPanel::PlaceRingSink(int ring) {
    Engine::RectTransform* r = Ring(ring);
    if (!ringSinkEffect || !r) return;
    const float width = r->rect().width;
    ringSinkEffect->transform()->SetPosition(r->position());
    Engine::Vector3 local = ringSinkEffect->transform()->localPosition();
    local.y += 0.1488498f * width;
    ringSinkEffect->transform()->SetLocalPosition(local);
    ringSinkEffect->transform()->SetLocalScale(Engine::Vector3{1, 1, 1} * (0.20297699f * width / 100.0f));
}

// Runs beside DoJumpAnim. The level text changes at 2.7 s and the player count runs from 3.3 s to
// 4.1 s, so both are done before DoJumpAnim asks for the win dialog at 4.7 s.
Engine::Coroutine CoinRushDlgPanel::UpdateTopInfo() {
    co_await Engine::WaitForSeconds(2.5f);
    if (!txtLevel || !txtPlayer) co_return;
    Engine::Tweens::Scale(txtLevel->transform(), 1.2f, 0.2f);
    co_await Engine::WaitForSeconds(0.2f);
    txtLevel->SetText(OfSeven(params.level));
    co_await Engine::WaitForSeconds(0.2f);
    UISound::Play(kStepSound);
    Engine::Tweens::Scale(txtLevel->transform(), 1.0f, 0.2f);
    if (levelEffect) levelEffect->SetActive(true);
    co_await Engine::WaitForSeconds(0.2f);
    Engine::Tweens::Scale(txtPlayer->transform(), 1.2f, 0.2f);
    co_await Engine::WaitForSeconds(0.2f);
    Engine::Text* players = txtPlayer;
    Engine::Tween::Value<int>(params.lastPlayerNum, params.curPlayerNum, 0.8f, [players](int v) {
        players->SetText(OfHundred(v));
    }).SetTarget(Engine::Ref<Engine::Object>(txtPlayer));
    // The wait equals the length of the count above, so the sound and the shrink come on the final
    // number.
    co_await Engine::WaitForSeconds(0.8f);
    UISound::Play(kStepSound);
    Engine::Tweens::Scale(txtPlayer->transform(), 1.0f, 0.2f);
    if (playerEffect) playerEffect->SetActive(true);
}

// With a canvas scale of 1.5 one unit is 150 pixels, and the 0.3 offset used for jump targets
// lifts them by 45.
float CoinRushDlgPanel::Unit() const {
    // The race's offsets and jump heights are in world units of the design's canvas, 100 canvas
    // units each; this canvas lays out in screen pixels.
    return 100.0f * transform()->lossyScale().y;
}

// One hop, one unit high, to a random spot near the target. The callers pass -0.3 to 0 for the
// left half and 0 to 0.3 for the right, so the avatars spread out instead of landing on each
// other.
void CoinRushDlgPanel::Jump(Engine::Transform* avatar, Engine::Vector3 target, float dxFrom, float dxTo,
                            float duration) {
    if (!avatar) return;
    const float u = Unit();
    Engine::Tweens::Jump(avatar, target + Engine::Vector3{R(dxFrom, dxTo) * u, R(0.03f, 0.2f) * u, 0}, u, 1,
                         duration);
}

// Drops an avatar and lets it sink. ringEffect picks the splash; an index past the end of the list
// only leaves the splash out, and the fall still plays.
void CoinRushDlgPanel::Fall(Engine::Transform* avatar, Engine::Vector3 failTarget, int ringEffect) {
    if (!avatar) return;
    const float u = Unit();
    const Engine::Vector3 landing = failTarget + Engine::Vector3{R(-0.7f, 0.7f) * u, R(-0.6f, 0.6f) * u, 0};
    Engine::Tweens::Jump(avatar, landing, u, 1, 0.25f);
    if (auto* img = avatar->gameObject()->GetComponent<Engine::Image>()) {
        // The picture must be of the filled type, or the fill amount would not cut it. It is cut
        // to 0.75 as the jump lands, rests, and is drained to nothing by about 2.04 s.
        img->SetType(Engine::Image::Type::Filled);
        img->SetFillMethod(Engine::Image::FillMethod::Vertical);
        Engine::Sequence::Create()
            .AppendInterval(0.24f)
            .Append(Engine::Tween::To([img] { return img->fillAmount(); },
                                      [img](float v) { img->SetFillAmount(v); }, 0.75f, 0.05f))
            .AppendInterval(0.25f)
            .Append(Engine::Tween::To([img] { return img->fillAmount(); },
                                      [img](float v) { img->SetFillAmount(v); }, 0.0f, 1.5f))
            .SetTarget(Engine::Ref<Engine::Object>(img));
    }
    // The delay is the 0.25 s jump plus a 0.25 s rest, so this move and the jump never drive the
    // height at the same time. It ends at 2.0 s, close to the end of the drain.
    Engine::Tweens::MoveY(avatar, landing.y - 0.38f * u, 1.5f).SetDelay(0.25f + 0.25f);
    if (ringEffect < static_cast<int>(playerRingEffects.size())) {
        Engine::GameObject* effect = playerRingEffects[ringEffect];
        effect->transform()->SetPosition(landing + Engine::Vector3{0, -0.15f * u, 0});
        effect->SetActive(true);
    }
}

// The player jumps first, six others follow, and the first three are left behind to fall. The fall
// starts at about 1.45 s and the old ring goes at about 1.7 s.
Engine::Coroutine CoinRushDlgPanel::DoJumpAnim(Engine::Vector3 target, Engine::Vector3 failTarget) {
    co_await Engine::WaitForSeconds(0.3f);
    // The indexes below need all ten avatars, and there are none when the avatar pattern or its
    // parent is missing.
    if (players.size() < 10) co_return;
    Engine::Tweens::Jump(players.back(), target, Unit(), 1, 0.35f);
    UISound::Play(kJumpSound);
    co_await Engine::WaitForSeconds(0.35f);
    for (int i : {3, 5, 7}) {
        Jump(players[i], target, -0.3f, 0.0f, 0.3f);
        co_await Engine::WaitForSeconds(0.05f);
    }
    for (int i : {4, 6, 8}) {
        Jump(players[i], target, 0.0f, 0.3f, 0.3f);
        co_await Engine::WaitForSeconds(0.05f);
    }
    co_await Engine::WaitForSeconds(0.5f);
    for (int i : {0, 1, 2}) Fall(players[i], failTarget, i);
    UISound::Play(kOutSound);
    co_await Engine::WaitForSeconds(0.25f);
    // At level 1 the ring left behind is ring 0, which stays. Hiding an older ring does not hide
    // the avatars, since Open has already hung them under the new one.
    if (params.level > 1) {
        if (ringSinkEffect) ringSinkEffect->SetActive(true);
        UISound::Play(kSinkSound);
        levelPos[params.level - 1]->gameObject()->SetActive(false);
    }
    co_await Engine::WaitForSeconds(3.0f);
    // The manager pays and opens the win dialog only for a finished rush. The continue mask comes
    // after that, so a tap on it cannot close the race before the pay-out.
    if (CoinRushManager::Instance()->CheckShowWinDialog()) co_await Engine::WaitForSeconds(0.1f);
    if (continueMask) continueMask->SetActive(true);
}

// The other nine jump ahead, even indexes to the left and odd ones to the right, and then the
// player falls alone. The last jump ends at about 1.0 s and the fall starts at about 1.05 s.
Engine::Coroutine CoinRushDlgPanel::DoFailJump(Engine::Vector3 target, Engine::Vector3 failTarget) {
    co_await Engine::WaitForSeconds(0.3f);
    if (players.size() < 10) co_return;
    for (int i : {0, 2, 4, 6, 8}) {
        Jump(players[i], target, -0.3f, 0.0f, 0.3f);
        UISound::Play(kJumpSound);
        co_await Engine::WaitForSeconds(0.05f);
    }
    for (int i : {1, 3, 5, 7}) {
        Jump(players[i], target, 0.0f, 0.3f, 0.3f);
        UISound::Play(kJumpSound);
        co_await Engine::WaitForSeconds(0.05f);
    }
    co_await Engine::WaitForSeconds(0.3f);
    Fall(players.back(), failTarget, 0);
    const int next = std::min(params.level + 1, static_cast<int>(levelPos.size()) - 1);
    // The group must leave the old ring before that ring is hidden below; as its children, the
    // avatars would vanish with it in the middle of the fall.
    if (playerParents) playerParents->SetParent(levelPos[next], true);
    co_await Engine::WaitForSeconds(0.25f);
    if (params.level > 0) {
        if (ringSinkEffect) ringSinkEffect->SetActive(true);
        UISound::Play(kSinkSound);
        levelPos[params.level]->gameObject()->SetActive(false);
    }
    if (continueMask) continueMask->SetActive(true);
}

// Lets the current ring bob by 3 units, 1.3 s each way, without end. The earlier tween is killed
// first so that two never move the same ring. At level 0 nothing floats and the ripple is hidden.
// A ring 200 wide lifts the ripple by about 6.1 and scales it to about 0.46.
void CoinRushDlgPanel::DoFloating() {
    floating.Kill();
    Engine::RectTransform* ring = Ring(params.level);
    const bool show = params.level > 0 && ring;
    if (floatCorrugation) floatCorrugation->SetActive(show);
    if (!show) return;
    const float width = ring->rect().width;
    if (floatCorrugation) {
        floatCorrugation->transform()->SetPosition(ring->position());
        Engine::Vector3 local = floatCorrugation->transform()->localPosition();
        local.y += 0.030446548f * width;
        floatCorrugation->transform()->SetLocalPosition(local);
        const float s = 0.2300406f * width / 100.0f;
        floatCorrugation->transform()->SetLocalScale({s, s, 0});
    }
    floating = Engine::Tweens::LocalMoveY(ring, ring->localPosition().y + 3.0f, 1.3f)
                   .SetEase(Engine::Ease::OutQuad)
                   .SetLoops(-1, Engine::LoopType::Yoyo);
}

// Points the guide bubble at a ring. The turns are reset because ShowRewardBubbleTips leaves the
// bubble upside down.
void CoinRushDlgPanel::ShowLevelBubbleTips(int level) {
    Engine::RectTransform* ring = Ring(level);
    if (!bubbleTips || !ring) return;
    bubbleTips->transform()->SetLocalEulerAngles({0, 0, 0});
    if (txtBubbleTips) {
        txtBubbleTips->transform()->SetLocalEulerAngles({0, 0, 0});
        txtBubbleTips->SetText(ThemeUi::Localized(level == 0 ? "30652" : "30653"));
    }
    bubbleTips->transform()->SetPosition(ring->position());
    Engine::Vector3 local = bubbleTips->transform()->localPosition();
    // Level 0 gives 102, plus 25 below, so 127 up and 80 to the left; level 4 gives 94 with no
    // shift to the side. Where the bubble is shifted, the arrow moves the other way to stay near
    // the ring.
    local.y += 100.0f - static_cast<float>(level - 1) * 2.0f;
    float arrowX = 0;
    if (level == 0) {
        local.x -= 80;
        local.y += 25;
        arrowX = 65;
    } else if (level == 2 || level == 3) {
        local.x += 50;
        arrowX = -50;
    } else if (level == 5) {
        local.x -= 50;
        arrowX = 50;
    }
    bubbleTips->transform()->SetLocalPosition(local);
    if (arrow) arrow->SetLocalPosition({arrowX, arrow->localPosition().y, 0});
    bubbleTips->SetActive(true);
    if (mask) mask->SetActive(true);
}

// The bubble is turned over so that its arrow is on the opposite side. The text inside is turned
// by the same half turn, which makes a full one, so it still reads upright.
void CoinRushDlgPanel::ShowRewardBubbleTips() {
    if (!bubbleTips || !rewardTrans) return;
    bubbleTips->transform()->SetPosition(rewardTrans->position());
    bubbleTips->transform()->SetLocalEulerAngles({0, 0, -180});
    if (arrow) arrow->SetLocalPosition({0, arrow->localPosition().y, 0});
    if (txtBubbleTips) {
        txtBubbleTips->transform()->SetLocalEulerAngles({0, 0, -180});
        txtBubbleTips->SetText(ThemeUi::Localized("30654"));
    }
    bubbleTips->SetActive(true);
    if (mask) mask->SetActive(true);
}

// Each tap moves the guide on: ring 0, ring 4, the reward, then nothing. The bubble is hidden
// first because the two show methods switch it on again. Outside the guide the step is -1 and a
// tap only hides.
void CoinRushDlgPanel::ClickMask() {
    if (bubbleTips) bubbleTips->SetActive(false);
    if (mask) mask->SetActive(false);
    if (guideStep == 0) {
        ShowLevelBubbleTips(4);
        guideStep = 1;
    } else if (guideStep == 1) {
        ShowRewardBubbleTips();
        guideStep = 2;
    }
}

void CoinRushDlgPanel::OnTipsClick() {
    UIExtension::OpenUIForm(UIExtension::UI(), CoinRushManager::FormTips, {}, true, false);
}

void CoinRushDlgPanel::OnCloseClick() {
    // The floating tween loops without end, so it has to be stopped by hand.
    floating.Kill();
    UIExtension::CloseUIForm(UIExtension::UI(), CoinRushDialog::FormId);
    if (topInfoTrans) {
        const bool wide = Engine::Screen::width() >= 0.5f * Engine::Screen::height();
        const Engine::Vector3 at = topInfoTrans->position();
        topInfoTrans->SetPosition({0, at.y + (wide ? 10.5f : 10.0f), 0});
    }
}

void CoinRushDialog::Awake() {
    BaseDialog::Awake();
    if (auto tpl = AssetUtility::LoadGameobjecSync(CoinRushDlgPanel::TemplatePath))
        if (Engine::GameObject* copy = Engine::Instantiate(tpl, transform(), false))
            panel = copy->GetComponent<CoinRushDlgPanel>();
    // Without a panel the dialog still opens, and OnOpen skips the race.
    if (!panel) Engine::Log::Error("CoinRushDialog: no panel template; the dialog stays empty");
}

void CoinRushDialog::OnOpen(const std::any& userData) {
    // Set ahead of the base call so that it already holds while that call runs.
    NeedAnimation = false;
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and Open accepts null.
    if (panel) panel->Open(std::any_cast<CoinRushDialogParams>(&userData));
}

}  // namespace DrelkGame
