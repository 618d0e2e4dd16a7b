// The flights: the extra diamonds onto the reward, and the granted currencies onto their cells.
#include "match/dialogs/LevelSuccessDialog.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "match/dialogs/LevelRewardFlights.h"
#include "match/dialogs/LevelSuccessDialogParts.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using LevelSuccessParts::Plus;

namespace {

void Notify(int eventId) {
    EventManager::Instance().NotifyEvent(eventId);
}

}  // namespace

// ---- the currencies ----

void LevelSuccessDialog::StartFlights(std::function<void()> done) {
    // A plain copy of the three counters, taken once before and once after the grant. Without a
    // player record both copies are zero, and the bars count from 0 to 0.
    struct Balances {
        int32_t CoinCount = 0, DiamondCount = 0, MoneyCount = 0;
    };
    auto balances = [] {
        auto user = ProxyManager::userProxy();
        if (!user) return Balances{};
        const UserModel& m = user->Model();
        return Balances{m.CoinCount, m.DiamondCount, m.MoneyCount};
    };
    // The order is read, grant, read again. The currencies are paid before any icon flies, so a
    // flight cut short costs only the animation. The difference also holds the VIP bonus, which
    // GrantRewards lands first; if the rewards were granted earlier, both copies are equal and the
    // bars stand still.
    const Balances before = balances();
    GrantRewards();
    const Balances after = balances();
    // The callbacks below can run after the dialog is gone, so they hold this reference and test
    // it before use.
    Engine::Ref<LevelSuccessDialog> self(this);
    auto after01 = [self](std::function<void()> completion) {
        if (!completion) return;
        // 0.1 s after the landing, and only while the dialog still shows.
        Engine::Sequence::Create().AppendInterval(0.1f).AppendCallback([self, completion] {
            if (self && self->gameObject()->activeInHierarchy()) completion();
        });
    };
    // The bar counts up icon by icon, from what it showed to the granted amount.
    auto countUp = [self](const char* value, int32_t from, int32_t to) -> LevelRewardFlights::Arrived {
        // With from 100, to 160 and 3 arrivals, arrivedBefore runs 0, 1, 2, the steps are 20, 40,
        // 60, and the bar shows 120, 140, 160.
        return [self, value, from, to](int arrivedBefore, int arrivals) {
            if (!self) return;
            // The product is taken in 64 bits so a large gain times the icon count cannot
            // overflow; the max keeps a flight with no arrivals from dividing by zero.
            const int64_t step =
                static_cast<int64_t>(to - from) * (arrivedBefore + 1) / std::max(arrivals, 1);
            // The cap keeps a surplus arrival from pushing the bar past the granted amount.
            self->SetText(value, std::to_string(from + std::min<int64_t>(step, to - from)));
        };
    };
    // Read after GrantRewards, so a landed bonus is already in the number. Without diamonds the
    // icons start from the big coin and money images, otherwise from the middle row.
    const bool big = rewardDiamondNum < 1;
    // The coin flight starts whatever the amounts are, and it alone carries done. The money and
    // diamond flights below may be skipped, so the closing steps must not hang on them.
    LevelRewardFlights::Start(
        LevelRewardFlights::Kind::Coin, Find(big ? CoinBigImage : MidCoinImage), Find(CoinCellTarget), false,
        true,
        [after01, done] {
            Notify(Constant::Event::UserDataCoinChangeNotify);
            after01(done);
        },
        countUp(CoinCellValue, before.CoinCount, after.CoinCount));
    if (rewardMoneyNum > 0)
        LevelRewardFlights::Start(
            LevelRewardFlights::Kind::Money, Find(big ? MoneyBigImage : MidMoneyImage), Find(MoneyCellTarget),
            false, false, [] { Notify(Constant::Event::UserDataMoneyChangeNotify); },
            countUp(MoneyCellValue, before.MoneyCount, after.MoneyCount));
    if (rewardDiamondNum > 0)
        LevelRewardFlights::Start(
            LevelRewardFlights::Kind::Diamond, Find(MidDiamondImage), Find(DiamondCellTarget), false, false,
            [] { Notify(Constant::Event::UserDataDiamondChangeNotify); },
            countUp(DiamondCellValue, before.DiamondCount, after.DiamondCount));
}

// ---- the extra diamonds ----

Engine::Coroutine LevelSuccessDialog::IconFlight(const char* flying, const char* target, float popPeak,
                                                 float risePeak, const char* startEffect,
                                                 const char* moveEffect, const char* resting) {
    Engine::Ref<LevelSuccessDialog> self(this);
    Engine::GameObject* icon = Find(flying);
    Engine::GameObject* to = Find(target);
    // Ends at once without any wait; the caller then goes on with its own steps.
    if (!icon || !to) co_return;
    Engine::Transform* t = icon->transform();
    // Scaled to nothing before it is switched on, so it does not flash at full size ahead of the
    // first tween.
    t->SetLocalScale({0, 0, 0});
    icon->SetActive(true);
    SetActive(startEffect, true);
    const float homeY = t->localPosition().y;
    // The steps add up to 1.01 s: the pop takes 0.21, the hold 0.25, the rise 0.1 and the move
    // 0.45. The two waits below, 0.4 and 0.61, cover the same span, so a changed duration here
    // needs the waits changed too.
    Engine::Sequence flight = Engine::Sequence::Create();
    flight.Append(Engine::Tweens::Scale(t, 1.0f, 0.05f))
        .Append(Engine::Tweens::Scale(t, popPeak, 0.05f))
        .Append(Engine::Tweens::Scale(t, 0.85f, 0.05f))
        .Append(Engine::Tweens::Scale(t, 1.0f, 0.06f))
        .AppendInterval(0.25f)
        .Append(Engine::Tweens::Scale(t, risePeak, 0.1f))
        .Join(Engine::Tweens::LocalMoveY(t, homeY + 50.0f, 0.1f))
        .Append(Engine::Tweens::Move(t, to->transform()->position(), 0.45f))
        .Join(Engine::Tweens::Scale(t, 0.8f, 0.45f));
    // 0.4 s falls inside the hold, which lasts from 0.21 to 0.46 s: the resting image goes and the
    // move effect starts just before the icon rises.
    co_await Engine::WaitForSeconds(0.4f);
    if (!self) co_return;
    if (resting) SetActive(resting, false);
    SetActive(moveEffect, true);
    co_await Engine::WaitForSeconds(0.61f);
    // Its last frame must not land after the caller puts the icon back: it would rest on the target.
    if (self) flight.Kill(true);
}

// Plays the extra diamonds into the reward, then adds them to the record and opens the Spin
// status. The dialog may vanish during any wait, so self is tested after each one. If the icon or
// its target is missing, only the flight is skipped; the sum is still made.
Engine::Coroutine LevelSuccessDialog::ExtraDiamondFlight() {
    Engine::Ref<LevelSuccessDialog> self(this);
    SwitchStatus(Status::Empty, false);
    co_await Engine::WaitForSeconds(0.7f);
    if (!self) co_return;
    Engine::GameObject* flying = Find(extraDiamondObj);
    Engine::GameObject* target = Find(MidDiamondImage);
    if (flying && target) {
        // These two objects can be destroyed during the flight even while the dialog lives, so
        // they get references of their own.
        Engine::Ref<Engine::GameObject> flyingRef(flying), targetRef(target);
        // The flight ends at the target's world position; the local start is kept to put the icon
        // back afterwards.
        const Engine::Vector3 home = flying->transform()->localPosition();
        co_await IconFlight(extraDiamondObj, MidDiamondImage, 1.2f, 1.3f, extraDiamondStartEffect,
                            extraDiamondMoveEffect, extraDiamondImg);
        if (!self || !flyingRef || !targetRef) co_return;
        Engine::Tweens::PunchScale(targetRef->transform(), {0.2f, 0.2f, 0.2f}, 0.2f, 1, 0.0f);
        SetActive(extraDiamondMoveEffect, false);
        SetActive(extraDiamondStartEffect, false);
        flyingRef->transform()->SetLocalPosition(home);
        flyingRef->transform()->SetLocalScale({0, 0, 0});
        // IconFlight switched this image off when the icon left; this undoes it.
        SetActive(extraDiamondImg, true);
    }
    co_await Engine::WaitForSeconds(0.3f);
    if (!self || !m_Data) co_return;
    // A base of 10 with 5 extra becomes 15 and shows "+15". The extra count stays in the record,
    // so this must run once per record: a second pass would make it 20.
    m_Data->RewardDiamondCount += m_Data->extraRewardDiamondCount;
    SetText(DiamondText, Plus(m_Data->RewardDiamondCount));
    // The pot is in the reward now: its "+N" must not stay beside it.
    SetActive(ExtraDiamondPot, false);
    co_await Engine::WaitForSeconds(0.1f);
    if (!self) co_return;
    SetActive(rewardEffect, true);
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    // Spin comes last, when the record and the text already hold the full sum.
    SwitchStatus(Status::Spin, true);
}

}  // namespace DrelkGame
