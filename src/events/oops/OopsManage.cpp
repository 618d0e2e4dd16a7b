/*
 * Keeps a note of one ad show request in the settings: its tag, its time and the coins at stake.
 * SetOopsRewardCount only parks a count in memory, and the next SetOopsKey moves it into the note.
 * ResetOopsKey clears the tag and the coins but leaves the time as it was.
 */
#include "events/oops/OopsManage.h"

#include "engine/log/Log.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/proxy/ProgressSave.h"
#include "tracking/ABExperimentManager.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

}  // namespace

int OopsManage::Group() {
    return static_cast<int>(ABExperimentManager::Instance().GetAdCrashOptimizationGroup());
}

void OopsManage::SetOopsKey(const std::string& pm) {
    Framework::SettingComponent* s = Settings();
    if (!s) return;
    s->SetString(ShowAdTag, pm);
    s->SetString(ShowAdTime, std::to_string(TimeUtility::GetUnixNow(true)));
    s->SetInt(ShowAdReward, m_NextReward);
    // Taken once: a following request with no count of its own stores 0, not these coins again.
    m_NextReward = 0;
    // Written before the ad covers the game: a kill during it must find the note.
    ProgressSave::Now();
}

void OopsManage::ResetOopsKey() {
    Framework::SettingComponent* s = Settings();
    if (!s) return;
    s->SetString(ShowAdTag, "");
    s->SetInt(ShowAdReward, 0);
    ProgressSave::Now();
}

std::string OopsManage::GetOopsKey() const {
    const Framework::SettingComponent* s = Settings();
    return s ? s->GetString(ShowAdTag, "") : std::string();
}

void OopsManage::SetOopsRewardCount(int count) {
    m_NextReward = count;
}

int OopsManage::GetOopsRewardCount() const {
    const Framework::SettingComponent* s = Settings();
    return s ? s->GetInt(ShowAdReward, 0) : 0;
}

void OopsManage::ResetOopsRewardCount() {
    if (Framework::SettingComponent* s = Settings()) s->SetInt(ShowAdReward, 0);
}

// Judges the group and the age of the note, not its tag, which a caller reads through GetOopsKey.
bool OopsManage::CanOpenOops() const {
    if (Group() < 1) return false;
    const Framework::SettingComponent* s = Settings();
    const std::string text = s ? s->GetString(ShowAdTime, "0") : "0";
    int64_t at = 0;
    try {
        size_t used = 0;
        at = std::stoll(text, &used);
        // stoll stops at the first character it can't use, so "12x" is refused whole. A time of 0
        // makes the age far more than 600 s.
        if (used != text.size()) at = 0;
    } catch (const std::exception&) {
        at = 0;
    }
    return TimeUtility::GetUnixNow(true) - at < OfferSeconds;
}

}  // namespace DrelkGame
