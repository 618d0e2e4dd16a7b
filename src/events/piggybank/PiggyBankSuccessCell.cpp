/*
 * Replays a booked win from a copy of the record taken before it, without changing the bank.
 * StartAnim shows the cell and starts the Play coroutine, which pops up the gains, sends icons
 * into the bank and lets CountUp run the two amounts to their new values. A snapshot that was
 * already full takes a short way: full texts, looped shake and endAction at once. Awake has to
 * have found the skeleton before Play can animate it.
 */
#include "events/piggybank/PiggyBankSuccessCell.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "events/EventFlights.h"
#include "events/EventSkeleton.h"
#include "events/EventUi.h"

namespace DrelkGame {

using namespace EventUi;

void PiggyBankSuccessCell::Awake() {
    Engine::SkeletonGraphic* skeleton = EventSkeleton::At(transform(), moneyBoxSpine);
    if (!skeleton) return;
    m_Skeleton = Engine::Ref<Engine::SkeletonGraphic>(skeleton);
    skeleton->SetTimeScale(1.5f);
    Engine::Ref<Engine::SkeletonGraphic> s(skeleton);
    // Completion is also raised for the other animations, so the name is checked: only "fall"
    // passes into "idle", and the looped "fall1" is left running. The id is kept because OnDestroy
    // needs it to remove this handler.
    m_OnComplete = skeleton->state()->onComplete().Add([s](Engine::TrackEntry* entry) {
        if (s && entry && entry->animation() && entry->animation()->name() == "fall")
            EventSkeleton::Play(s.get(), "idle", false);
    });
}

void PiggyBankSuccessCell::OnDestroy() {
    if (m_Skeleton && m_Skeleton->valid()) m_Skeleton->state()->onComplete().Remove(m_OnComplete);
}

void PiggyBankSuccessCell::StartAnim(const PiggyBankData& data, std::function<void()> endAction) {
    gameObject()->SetActive(true);
    // Play takes the record by value, so the coroutine owns its copy and can go on after the
    // caller's snapshot has been cleared.
    StartCoroutine(Play(data, std::move(endAction)));
}

// Counts for half a second and cuts each step to a whole number, so 133.7 shows as 133. A target
// below the cap stays as a number; at the cap or past it, the full text replaces it. playFull is
// passed as true for coins only, so the diamond count never starts the shake.
void PiggyBankSuccessCell::CountUp(const std::string& text, int from, int to, int cap, bool playFull) {
    Engine::Ref<PiggyBankSuccessCell> self(this);
    Engine::Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), 0.5f,
                                [self, text](float v) {
                                    if (self)
                                        SetText(self->transform(), text, std::to_string(static_cast<int>(v)));
                                })
        .OnComplete([self, text, to, cap, playFull] {
            if (!self || to < cap) return;
            SetText(self->transform(), text, Localized("30426"));
            if (playFull) EventSkeleton::Play(self->m_Skeleton.get(), "fall1", true);
        });
}

Engine::Coroutine PiggyBankSuccessCell::Play(PiggyBankData data, std::function<void()> endAction) {
    Engine::Transform* t = transform();
    SetShown(t, dlg, false);
    SetText(t, AddCoinText, "+" + std::to_string(data.coinPerWin));
    SetText(t, AddDiamondText, "+" + std::to_string(data.diamondPerWin));
    Engine::GameObject* addCoin = Find(t, AddCoinObj);
    Engine::GameObject* addDiamond = Find(t, AddDiamondObj);
    for (Engine::GameObject* mark : {addCoin, addDiamond})
        if (mark) {
            // Active but scaled to nothing, so the marks stay unseen until they are enlarged
            // below. With a full bank that never happens.
            mark->transform()->SetLocalScale({0, 0, 1});
            mark->SetActive(true);
        }
    Engine::SkeletonGraphic* spine = m_Skeleton.get();
    EventSkeleton::Reset(spine);
    if (data.isFull) {
        SetText(t, dlgCoinText, Localized("30426"));
        SetText(t, dlgDiamondText, Localized("30426"));
        SetShown(t, dlg, true);
        EventSkeleton::Play(spine, "fall1", true);
        if (endAction) endAction();
        co_return;
    }
    SetText(t, dlgCoinText, std::to_string(data.coinNum));
    SetText(t, dlgDiamondText, std::to_string(data.diamondNum));
    // The same sum the manager booked, not cut at the cap: 960 coins and 80 per win give 1040 even
    // with a cap of 1000, which CountUp then treats as full.
    const int coinTarget = data.coinNum + data.coinPerWin;
    const int diamondTarget = data.diamondNum + data.diamondPerWin;
    co_await Engine::WaitForSeconds(0.1f);
    SetShown(t, dlg, true);
    co_await Engine::WaitForSeconds(0.3f);
    // The marks swell to 1.1 in 0.2 seconds, settle to 1.0 in 0.1 and are hidden 0.3 seconds after
    // the settling starts, just before the flights leave from their places.
    for (Engine::GameObject* mark : {addCoin, addDiamond})
        if (mark) Engine::Tweens::Scale(mark->transform(), 1.1f, 0.2f);
    co_await Engine::WaitForSeconds(0.2f);
    for (Engine::GameObject* mark : {addCoin, addDiamond})
        if (mark) Engine::Tweens::Scale(mark->transform(), 1.0f, 0.1f);
    co_await Engine::WaitForSeconds(0.3f);
    for (Engine::GameObject* mark : {addCoin, addDiamond})
        if (mark) mark->SetActive(false);
    Engine::Ref<PiggyBankSuccessCell> self(this);
    const bool coins = EventFlights::Fly(
        addCoin, Find(t, dlgIcon), "atlas/Flight:coin", 5, 0.6f, [self, data, coinTarget](int before) {
            // The callback can come more than once per flight; reacting to a single value keeps
            // the count from starting over. The coin and diamond flights each start their own.
            if (self && before == 1)
                self->CountUp(self->dlgCoinText, data.coinNum, coinTarget, data.coinCap, true);
        });
    const bool diamonds = EventFlights::Fly(addDiamond, Find(t, dlgDiamond), "atlas/Flight:diamond", 5, 0.6f,
                                            [self, data, diamondTarget](int before) {
                                                if (self && before == 1)
                                                    self->CountUp(self->dlgDiamondText, data.diamondNum,
                                                                  diamondTarget, data.diamondCap, false);
                                            });
    // No flight means no callback to start the count, so it starts here and the final amount still
    // appears.
    if (!coins) CountUp(dlgCoinText, data.coinNum, coinTarget, data.coinCap, true);
    if (!diamonds) CountUp(dlgDiamondText, data.diamondNum, diamondTarget, data.diamondCap, false);
    // Leaves room for the 0.6 given to the flight and the half second of counting, 1.1 in all,
    // before endAction runs.
    co_await Engine::WaitForSeconds(1.2f);
    if (endAction) endAction();
}

}  // namespace DrelkGame
