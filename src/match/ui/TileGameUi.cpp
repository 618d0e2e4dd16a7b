/*
 * Drives the overlay of the tile board: level label, collect counter, booster buttons, screen mask
 * and the flight of won boosters to their buttons. Parts are named by template paths and looked up
 * when needed, so a part that is absent is skipped. Start arranges for the slots' resting
 * positions to be kept in initPos, and ShowAnimation goes back to them before a new flight. What
 * the screen does not own, such as the collect count and the extra slot's button, comes through
 * callbacks that may be unset.
 */
#include "match/ui/TileGameUi.h"

#include <algorithm>

#include "ads/GiftArea.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/board/BoosterBtn.h"
#include "match/dialogs/LevelDialogServices.h"
#include "net/RestCookieSetup.h"
#include "player/item/BoosterStore.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRItem.h"
#include "shell/ui/UIExtension.h"
#include "tracking/TestModeFlag.h"
#include "ui/effects/AddSliverCoinAnim.h"

namespace DrelkGame::MatchGame::UI {

namespace {
// Without a localization component the key itself is returned, so a label shows the key rather
// than nothing.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}
}  // namespace

void TileGameUi::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("maskImg", maskImg);
    v.Field("imagePos", imagePos);
    v.Field("boosterImage", boosterImage);
    v.Field("matchGiftray", matchGiftray);
    v.Field("trailing", trailing);
    v.Field("addSliverCoinAnim", addSliverCoinAnim);
    v.Field("BottomBtns", BottomBtns);
    v.Field("levelText", levelText);
    v.Field("hardTips", hardTips);
    v.Field("outlineColor", outlineColor);
    v.Field("goldIcon", goldIcon);
    v.Field("goldObject", goldObject);
    v.Field("goldNumTxt", goldNumTxt);
    v.Field("collectEffect", collectEffect);
    v.Field("testButton", testButton);
    v.Field("BallonView", BallonView);
}

// Null for an empty path as well as for one that is not found; callers must test the result before
// using it.
Engine::GameObject* TileGameUi::At(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* TileGameUi::TextAt(const std::string& path) const {
    Engine::GameObject* go = At(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void TileGameUi::SetActive(const std::string& path, bool on) const {
    if (Engine::GameObject* go = At(path)) go->SetActive(on);
}

void TileGameUi::Start() {
    RestCookieSetup::SetDefaultCookie();
    // The click goes through the debug dialog's gate, which asks the test mode again.
    if (Engine::GameObject* test = At(testButton))
        if (auto* button = test->GetComponent<Engine::Button>()) {
            // The listener holds a Ref and tests it on each click, so a click that arrives once
            // this component is gone does nothing.
            Engine::Ref<TileGameUi> self(this);
            button->onClick().Add([self] {
                if (self) self->ShowDebugDialog();
            });
        }
    TryShowTestButton();
    StartCoroutine(KeepInitPositions());
}

void TileGameUi::TryShowTestButton() {
    SetActive(testButton, TestModeFlag::IsTestMode());
}

// Reads the positions at the end of the frame, so moves made earlier in that frame are included.
// Until it has run, initPos is empty and InitPosition has nothing to restore.
Engine::Coroutine TileGameUi::KeepInitPositions() {
    co_await Engine::EndOfFrame();
    initPos.clear();
    for (const std::string& path : imagePos) {
        Engine::GameObject* go = At(path);
        // A missing slot still adds a zero entry; otherwise later entries would shift and no
        // longer match imagePos by index.
        initPos.push_back(go && go->rectTransform() ? Engine::Vector3(go->rectTransform()->anchoredPosition())
                                                    : Engine::Vector3{});
    }
}

void TileGameUi::UpdateLevel(int level) {
    if (Engine::Text* t = TextAt(levelText)) t->SetText(Localized("20051") + " " + std::to_string(level));
    if (Engine::Text* t = TextAt(goldNumTxt)) {
        // With no collectCount callback the counter reads "0/0"; the text is written even when the
        // object is hidden just below.
        const auto [num, max] = collectCount ? collectCount() : std::pair<int, int>{0, 0};
        t->SetText(std::to_string(num) + "/" + std::to_string(max));
    }
    SetActive(goldObject, hasCollect && hasCollect());
}

void TileGameUi::HideCollect() {
    SetActive(goldObject, false);
}

void TileGameUi::PlayCollectEffect() {
    Engine::GameObject* fx = At(collectEffect);
    if (!fx) return;
    fx->SetActive(true);
    if (auto* particles = fx->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void TileGameUi::UpdateLevelPos(int pos) {
    // The empty list is handled first because the clamp's upper bound would be -1. With three
    // colours, position 5 takes index 2 and position -1 takes index 0.
    const Engine::Color color = outlineColor.empty()
                                    ? Engine::Color::black()
                                    : outlineColor[static_cast<size_t>(
                                          std::clamp(pos, 0, static_cast<int>(outlineColor.size()) - 1))];
    if (Engine::GameObject* label = At(levelText))
        if (auto* outline = label->GetComponent<Engine::Outline>()) outline->SetEffectColor(color);
    Engine::GameObject* tip = At(hardTips);
    if (!tip) return;
    // The tip goes by the unclamped position: 0 hides it, 1 takes the first text, and other values
    // take the second.
    if (pos == 0) {
        tip->SetActive(false);
        return;
    }
    tip->SetActive(true);
    if (auto* outline = tip->GetComponent<Engine::Outline>()) outline->SetEffectColor(color);
    if (auto* text = tip->GetComponent<Engine::Text>())
        text->SetText(Localized(pos == 1 ? "30072" : "30073"));
}

// Collects the buttons afresh on each call, so no button pointers are kept between calls.
std::vector<BoosterBtn*> TileGameUi::Buttons() const {
    Engine::GameObject* bottom = At(BottomBtns);
    return bottom ? bottom->GetComponentsInChildren<BoosterBtn>(true) : std::vector<BoosterBtn*>{};
}

void TileGameUi::UpdateBottomBooster() {
    for (BoosterBtn* b : Buttons()) b->RefreshAmount();
    // The extra slot's button is reached through its own callback, which may be unset or return
    // null.
    if (BoosterBtn* add = addSlotButton ? addSlotButton() : nullptr) add->RefreshAmount();
}

void TileGameUi::UpdateBottomBar(int position) {
    for (BoosterBtn* b : Buttons()) b->SetBg(position);
}

void TileGameUi::ShowBottomBtnsEffectTips(bool show) {
    for (BoosterBtn* b : Buttons()) b->ShowEffect(show);
}

// Searches the bottom bar first, then the extra slot. A type found in neither falls back to the
// bar's first button, so a flight still has somewhere to go; the result is null only when the bar
// is empty and the extra slot does not match.
BoosterBtn* TileGameUi::GetBottomBooster(BoosterType type) const {
    const std::vector<BoosterBtn*> buttons = Buttons();
    for (BoosterBtn* b : buttons)
        if (b->boosterType == type) return b;
    if (BoosterBtn* add = addSlotButton ? addSlotButton() : nullptr; add && add->boosterType == type)
        return add;
    return buttons.empty() ? nullptr : buttons.front();
}

void TileGameUi::SetMaskAlpha(float alpha) const {
    Engine::GameObject* mask = At(maskImg);
    auto* image = mask ? mask->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    // Changes alpha alone, so the black that ShowAnimation gives the mask stays when it fades out.
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

void TileGameUi::ShowMask(bool show) {
    SetMaskAlpha(show ? 0.8f : 0.0f);
}

void TileGameUi::ShowAddSliverAnim() {
    if (!LevelDialogServices::Ask(LevelDialogServices::Get().showAdRewardSliverTip)) return;
    if (Engine::GameObject* go = At(addSliverCoinAnim))
        if (auto* anim = go->GetComponent<AddSliverCoinAnim>()) anim->ShowAnim(2);
}

void TileGameUi::ShowBallon() {
    Engine::GameObject* go = At(BallonView);
    auto* view = go ? go->GetComponent<GiftArea>() : nullptr;
    if (!view) return;
    Engine::Ref<TileGameUi> self(this);
    // The booster type passed in is ignored: the amounts of all the buttons are refreshed, unless
    // the screen is gone or its bar is empty.
    view->PlayAnimation([self](BoosterType) {
        if (!self || self->Buttons().empty()) return;
        self->UpdateBottomBooster();
    });
}

// Switches one slot's parts together, with the trail under its own flag. Each list is checked
// separately because the template may give them different lengths.
void TileGameUi::SetObjectAndPartical(int idx, bool enable, bool isShowTrailing) {
    if (idx < 0 || idx >= kSlots) return;
    const auto i = static_cast<size_t>(idx);
    if (i < boosterImage.size()) SetActive(boosterImage[i], enable);
    if (i < matchGiftray.size()) SetActive(matchGiftray[i], enable);
    if (i < imagePos.size()) SetActive(imagePos[i], enable);
    if (i < trailing.size()) SetActive(trailing[i], isShowTrailing);
}

void TileGameUi::SetImage(bool isShowAll, bool enable) {
    // Without isShowAll just the first two icons are touched: of three, the third keeps its state.
    const size_t count = isShowAll ? boosterImage.size() : std::min<size_t>(2, boosterImage.size());
    for (size_t i = 0; i < count; ++i)
        if (Engine::GameObject* go = At(boosterImage[i]))
            if (auto* image = go->GetComponent<Engine::Image>()) image->SetEnabled(enable);
}

void TileGameUi::SetImagePartiocal(bool isShowTrailing, bool enable) {
    for (const std::string& path : matchGiftray) SetActive(path, enable);
    for (const std::string& path : trailing) SetActive(path, isShowTrailing);
}

void TileGameUi::InitPosition() {
    for (size_t i = 0; i < imagePos.size() && i < initPos.size(); ++i)
        if (Engine::GameObject* go = At(imagePos[i])) {
            // A flight still running would go on moving the slot after the reset, so its tweens
            // are killed first.
            Engine::Tween::KillTarget(go->transform());
            if (auto* rect = go->rectTransform()) rect->SetAnchoredPosition({initPos[i].x, initPos[i].y});
            go->transform()->SetLocalScale({1, 1, 1});
        }
}

void TileGameUi::AfterPlayInit() {
    for (int k = 0; k < kSlots; ++k) {
        SetObjectAndPartical(k, false, false);
        // The call above also switches off the slot object. It is turned back on here, after that
        // call, while its icon stays hidden until the next flight.
        if (static_cast<size_t>(k) < imagePos.size()) SetActive(imagePos[static_cast<size_t>(k)], true);
    }
}

// Shows up to kSlots boosters, holds them until kFlyStart, then flies them to their buttons for
// kFlySeconds. addSuccess runs at the end even when the list is empty, but not if the screen is
// gone by then.
void TileGameUi::ShowAnimation(const std::vector<BoosterType>& boosterTypes, std::function<void()> addSuccess,
                               float customBeginScale) {
    Engine::Ref<TileGameUi> self(this);
    if (Engine::GameObject* mask = At(maskImg)) {
        Engine::Tween::KillTarget(mask->transform());
        Engine::Sequence::Create()
            .Append(Engine::Tweens::Scale(mask->transform(), 1.08f, 0.2f))
            .Append(Engine::Tweens::Scale(mask->transform(), 1.0f, 0.1f));
        if (auto* image = mask->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0.9f});
    }
    // Comes before the slots are filled, so a play that interrupts another starts from the resting
    // places and not from mid-flight.
    InitPosition();
    SetImage(true, true);
    // Slots start hidden and the loop below shows those in use: with one booster, slot 0 returns
    // while slots 1 and 2 stay off.
    SetObjectAndPartical(0, false, false);
    SetObjectAndPartical(1, false, false);
    if (imagePos.size() > 2) SetActive(imagePos[2], false);

    Engine::Sequence timeline = Engine::Sequence::Create();
    timeline.AppendInterval(kFlyStart);
    const size_t count = std::min<size_t>(boosterTypes.size(), kSlots);
    for (size_t k = 0; k < count; ++k) {
        const BoosterType type = boosterTypes[k];
        SetObjectAndPartical(static_cast<int>(k), true, false);
        BoosterBtn* target = GetBottomBooster(type);
        if (k < boosterImage.size())
            if (Engine::GameObject* icon = At(boosterImage[k]))
                if (auto* image = icon->GetComponent<Engine::Image>()) {
                    const DRItem* item = ItemManager::GetItem(BoosterStore::GetBoosterItemId(type));
                    auto sprite = item ? Engine::UIAssetResolver::ResolveSprite(item->IconM()) : nullptr;
                    // An item picture that is not there yet: the button's own icon.
                    if ((!sprite || sprite->isPlaceholder()) && target && target->boosterIcon)
                        sprite = target->boosterIcon->sprite();
                    image->SetSprite(sprite);
                }
        Engine::GameObject* slot = k < imagePos.size() ? At(imagePos[k]) : nullptr;
        // Skips just the flight; the icon set above remains visible until the closing callback
        // clears it.
        if (!slot || !target) continue;
        // The buttons, the extra slot's included, sit on this screen's canvas: their world
        // position is where the slot flies.
        const Engine::Vector3 to = target->transform()->position();
        // Inserted at a fixed time rather than appended, so the flights run side by side instead
        // of one after another.
        timeline.Insert(
            kFlyStart,
            Engine::Tweens::Move(slot->transform(), to, kFlySeconds).SetEase(Engine::Ease::InOutCubic));
        // Exactly -1 means no scaling. A value of 1.5 starts the slot half as large again and
        // shrinks it to 1 during the flight.
        if (customBeginScale != -1) {
            slot->transform()->SetLocalScale({customBeginScale, customBeginScale, 1});
            timeline.Insert(kFlyStart, Engine::Tweens::Scale(slot->transform(), 1.0f, kFlySeconds));
        }
    }
    // At take-off the trails replace the matchGiftray objects and the mask clears, leaving the
    // board visible during the flight.
    timeline.InsertCallback(kFlyStart, [self] {
        if (!self) return;
        self->SetImagePartiocal(true, false);
        self->SetMaskAlpha(0);
    });
    timeline.InsertCallback(kFlyStart + kFlySeconds, [self, addSuccess = std::move(addSuccess)] {
        if (!self) return;
        // Runs before addSuccess: if that callback starts another ShowAnimation, a later reset
        // would hide the slots it had just shown.
        self->AfterPlayInit();
        self->SetMaskAlpha(0);
        if (addSuccess) addSuccess();
    });
}

void TileGameUi::ShowDebugDialog() {
    DebugDialogGate::Open();
}

}  // namespace DrelkGame::MatchGame::UI
