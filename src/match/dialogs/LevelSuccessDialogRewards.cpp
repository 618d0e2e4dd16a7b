// What the dialog pays: the pending record that survives a kill, the grant on leaving, and the VIP
// bonus that grows the amounts.
#include "match/dialogs/LevelSuccessDialog.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelSuccessDialogParts.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using LevelSuccessParts::CurrentChapter;
using LevelSuccessParts::Plus;

namespace {

// "+20%" for 0.2: the rate times 100 as a general number.
std::string RateText(float rate) {
    // Seven significant digits hide the float's rounding: 0.2f times 100 is slightly above 20 as a
    // double, yet prints as 20, while 0.125 keeps its fraction as "+12.5%".
    char text[32];
    std::snprintf(text, sizeof text, "+%.7g%%", static_cast<double>(rate) * 100.0);
    return text;
}

}  // namespace

// ---- the pending reward ----

void LevelSuccessDialog::WritePendingReward() const {
    // Replaces the whole record under one key, so it can be called again whenever the amounts
    // change; the last call counts.
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // Once granted nothing is owed any more: a late write would pay the win twice.
    if (!settings || !m_Data || m_RewardsGranted) return;
    // Diamonds are owed once the player has chosen them; "bonused" marks coins that already carry the
    // bonus, so a later start does not add it twice.
    nlohmann::json record{{"level", m_Data->levelNum},
                          {"coins", m_Data->RewardCoinCount},
                          {"money", m_Data->RewardMoneyCount},
                          {"diamonds", m_DiamondsChosen ? rewardDiamondNum : 0},
                          {"bonused", m_BonusApplied}};
    settings->SetString(PendingRewardKey, record.dump());
    // With the level progress: the record never reaches the disk without the win it pays for.
    ProgressSave::Now();
}

// Records the win without needing an open dialog. Diamonds are 0 because none have been chosen,
// and "bonused" is false so GrantPendingReward adds the coin bonus itself. Unlike
// WritePendingReward, this only sets the value and asks for no save.
void LevelSuccessDialog::OweWinReward(int levelId, int coins, int money) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return;
    nlohmann::json record{
        {"level", levelId}, {"coins", coins}, {"money", money}, {"diamonds", 0}, {"bonused", false}};
    settings->SetString(PendingRewardKey, record.dump());
}

// Pays a reward left over from an earlier run and returns true only when it paid. Without
// settings, player record or key it returns false and leaves what is stored untouched, so a later
// call can still pay it.
bool LevelSuccessDialog::GrantPendingReward() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    auto user = ProxyManager::userProxy();
    if (!settings || !user || !settings->HasSetting(PendingRewardKey)) return false;
    // Parsing runs with exceptions off: broken text gives a discarded value, which fails the
    // is_object test below.
    nlohmann::json record = nlohmann::json::parse(settings->GetString(PendingRewardKey, ""), nullptr, false);
    // Removed before it is checked or paid. A record that does not read is then not met again at
    // each start, and one that does cannot be paid a second time.
    settings->RemoveSetting(PendingRewardKey);
    // A missing key reads as null here and so fails the integer test just like a value of the
    // wrong type. Coins and money are both required.
    if (!record.is_object() || !record["coins"].is_number_integer() || !record["money"].is_number_integer()) {
        Log::Error("LevelSuccessDialog: the waiting level reward does not read; it is dropped");
        // No batch is open on this path, so the removal has to be saved directly.
        settings->Save();
        return false;
    }
    // Negative amounts count as 0, so a bad record cannot take currency away.
    const int base = std::max(0, record["coins"].get<int>());
    // Coins marked "bonused" are paid as they stand; others go through WithBonus at the rate valid
    // now, not the one at the time of the win.
    const int coins =
        record.value("bonused", false)
            ? base
            : WithBonus(base, LevelDialogServices::Rate(LevelDialogServices::Get().coinBonusRate));
    const int money = std::max(0, record["money"].get<int>());
    // Diamonds are optional, unlike coins and money: a missing or non-integer entry counts as 0
    // and the rest is still paid.
    const int chosen = record.contains("diamonds") && record["diamonds"].is_number_integer()
                           ? std::max(0, record["diamonds"].get<int>())
                           : 0;
    const int diamonds =
        record.value("bonused", false)
            ? chosen
            : WithBonus(chosen, LevelDialogServices::Rate(LevelDialogServices::Get().diamondBonusRate));
    const int level = record.value("level", 0);
    // Lives until the return, so the changes below are gathered while it exists.
    ProgressSave::Batch oneWrite;
    Log::Info(Str("LevelSuccessDialog: 补发关卡 ", level, " 的奖励: ", coins, " coins, ", money, " money, ",
                  diamonds, " diamonds"));
    // The record left the store above; the batch writes it with the currencies at once.
    user->AddCoin(coins, true);
    // Coins are added even at 0; money and diamonds only when there are some.
    if (money > 0) user->AddMoney(money, true);
    if (diamonds > 0) user->AddDiamond(diamonds, true);
    GameEventTracker::TrackCoinGain("level_success", coins, level, CurrentChapter(), "free_get",
                                    "normal_level");
    if (diamonds > 0) GameEventTracker::TrackDiamondGain("level_success", diamonds, level, CurrentChapter());
    return true;
}

void LevelSuccessDialog::GrantRewards() {
    // Several buttons can lead here; the flag lets only the first call pay.
    if (m_RewardsGranted || !m_Data) return;
    // Must come before the flag is set: LandVipBonus does nothing once m_RewardsGranted is true,
    // so a player leaving in the middle of the bonus animation would lose the bonus.
    LandVipBonus();
    m_RewardsGranted = true;
    HasGotLevelReward = true;
    // The flags are already set when the player record turns out to be missing. The pending record
    // is not removed on that path, so GrantPendingReward can pay it later, and WritePendingReward
    // no longer changes it.
    auto user = ProxyManager::userProxy();
    if (!user) {
        Log::Error("LevelSuccessDialog: no player record; the rewards wait for the next start");
        return;
    }
    ProgressSave::Batch oneWrite;
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->RemoveSetting(PendingRewardKey);
    const LevelSuccessDialogData& d = *m_Data;
    // One write: the pending record leaves with the coins, money and diamonds coming in.
    user->AddCoin(d.RewardCoinCount, false);
    // rewardMoneyNum only decides whether money is paid; the amount comes from the record.
    // Diamonds are the other way round: rewardDiamondNum is the amount itself, and the record's
    // RewardDiamondCount is not used here.
    if (rewardMoneyNum > 0) user->AddMoney(d.RewardMoneyCount, false);
    if (rewardDiamondNum > 0) user->AddDiamond(rewardDiamondNum, false);
    GameEventTracker::TrackCoinGain("level_success", d.RewardCoinCount, d.levelNum, CurrentChapter(),
                                    adGet ? "ad_more" : "free_get", "normal_level");
    if (rewardMoneyNum > 0) GameEventTracker::TrackCashGain(d.RewardMoneyCount);
    if (rewardDiamondNum > 0)
        GameEventTracker::TrackDiamondGain("level_success", rewardDiamondNum, d.levelNum, CurrentChapter());
}

// ---- the VIP bonus ----

void LevelSuccessDialog::ApplyVipBonus(bool withDiamonds) {
    // Only decides which bonuses apply and starts the animation; the amounts change in
    // LandVipBonus. With withDiamonds false only coins can grow, and their badge flies to the big
    // coin. With no bonus at all the activity bar follows directly.
    const auto& services = LevelDialogServices::Get();
    const bool coins = LevelDialogServices::Rate(services.coinBonusRate) > 0.0f;
    const bool diamonds =
        withDiamonds && LevelDialogServices::Rate(services.diamondBonusRate) > 0.0f && rewardDiamondNum > 0;
    if (!coins && !diamonds) {
        StartCoroutine(ActivityBarSequence());
        return;
    }
    // Set before the animation starts, so GrantRewards can still land the bonus if the player
    // leaves before the badges do.
    m_BonusCoins = coins;
    m_BonusDiamonds = diamonds;
    StartCoroutine(VipBonusSequence(coins, diamonds, !withDiamonds));
}

// Reached from the end of the badge animation and from GrantRewards, whichever comes first;
// m_BonusApplied turns the second call into nothing.
void LevelSuccessDialog::LandVipBonus() {
    if (m_BonusApplied || m_RewardsGranted || !m_Data || (!m_BonusCoins && !m_BonusDiamonds)) return;
    const auto& services = LevelDialogServices::Get();
    if (m_BonusCoins) {
        // The record itself is changed, so the grant, the texts and the pending record all read
        // the grown amount.
        m_Data->RewardCoinCount =
            WithBonus(m_Data->RewardCoinCount, LevelDialogServices::Rate(services.coinBonusRate));
        SetActive(goldBenefitsICon, false);
        WriteCoinTexts();
    }
    if (m_BonusDiamonds) {
        rewardDiamondNum = WithBonus(rewardDiamondNum, LevelDialogServices::Rate(services.diamondBonusRate));
        SetActive(diamondVipICon, false);
        SetText(DiamondText, Plus(rewardDiamondNum));
    }
    // The pending record now carries the bonus too.
    m_BonusApplied = true;
    // Written after m_BonusApplied is set, because that flag becomes "bonused". In the other order
    // the grown amounts would be stored as plain ones, and GrantPendingReward would add the bonus
    // on top again.
    WritePendingReward();
}

// Badges pop up, jump onto their icons, the bonus lands, the icons squash, and the activity bar
// follows. The amounts change at the landing, not at the start.
Engine::Coroutine LevelSuccessDialog::VipBonusSequence(bool coins, bool diamonds, bool toBigCoin) {
    Engine::Ref<LevelSuccessDialog> self(this);
    const auto& services = LevelDialogServices::Get();
    const float coinRate = LevelDialogServices::Rate(services.coinBonusRate);
    const float diamondRate = LevelDialogServices::Rate(services.diamondBonusRate);
    auto badge = [&](const char* path, const char* text, const char* start, float rate) {
        Engine::GameObject* go = Find(path);
        if (!go) return;
        // The start marker is optional; without it the badge grows where it stands.
        if (Engine::GameObject* from = Find(start))
            go->transform()->SetPosition(from->transform()->position());
        go->transform()->SetLocalScale({0, 0, 0});
        go->SetActive(true);
        SetText(text, RateText(rate));
        Engine::Sequence::Create()
            .Append(Engine::Tweens::Scale(go->transform(), 1.1f, 0.2f))
            .Append(Engine::Tweens::Scale(go->transform(), 1.0f, 0.05f));
    };
    if (coins) badge(goldBenefitsICon, txtCoinBonus, coinBonusStart, coinRate);
    if (diamonds) badge(diamondVipICon, txtDiamondBonus, diamondBonusStart, diamondRate);
    // The badges are full size after 0.25 s, which leaves 0.3 s to read the rate before they jump.
    co_await Engine::WaitForSeconds(0.55f);
    if (!self) co_return;
    auto jump = [&](const char* path, const char* to) {
        Engine::GameObject* go = Find(path);
        Engine::GameObject* target = Find(to);
        if (go && target)
            Engine::Tweens::Jump(go->transform(), target->transform()->position(), 1.0f, 1, 0.5f);
    };
    // The jump lasts 0.5 s, the same as the wait below, so LandVipBonus hides the badge just as it
    // arrives. Change both together.
    if (coins) jump(goldBenefitsICon, toBigCoin ? CoinBigImage : MidCoinImage);
    if (diamonds) jump(diamondVipICon, MidDiamondImage);
    co_await Engine::WaitForSeconds(0.5f);
    if (!self || !m_Data) co_return;
    LandVipBonus();
    // Down to 0.8 and back takes 2 times 0.075 s, matching the 0.15 s wait that follows. The
    // images found are squashed whether or not they are showing.
    for (const char* icon : {CoinBigImage, MidCoinImage, MidDiamondImage})
        if (Engine::GameObject* go = Find(icon))
            Engine::Sequence::Create()
                .Append(
                    Engine::Tweens::ScaleY(go->transform(), 0.8f, 0.075f).SetEase(Engine::Ease::InOutCirc))
                .Append(
                    Engine::Tweens::ScaleY(go->transform(), 1.0f, 0.075f).SetEase(Engine::Ease::InOutCirc));
    co_await Engine::WaitForSeconds(0.15f);
    if (!self) co_return;
    // Both ways through ApplyVipBonus end in this sequence, with or without a bonus.
    co_await ActivityBarSequence();
}

}  // namespace DrelkGame
