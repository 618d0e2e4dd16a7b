/*
 * Keeps a running revenue total per kind in the preferences and starts the milestone checks.
 * RecordArp reads the stored total, adds the amount, writes it back and only then calls
 * RevenueMilestones. Ad counts pass straight through and are not stored here.
 */
#include "tracking/revenue/UserArpManager.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "tracking/revenue/RevenueMilestones.h"

namespace DrelkGame {

namespace {

std::string Key(ArpType type) {
    return std::string("user_arp_") + ArpTypeName(type);
}

}  // namespace

void UserArpManager::RecordArp(ArpType type, const Decimal& value) {
    Engine::Log::Info(
        Engine::Str("UserArpManager#RecordArp type=", ArpTypeName(type), " value=", value.ToString()));
    // NONE is logged but not summed, so no "user_arp_NONE" total is written from here.
    if (type == ArpType::NONE) return;
    // OnUserArpChanged is given no amount, so the new total has to be stored before it runs.
    SetCurrentArpValue(type, GetCurrentArpValue(type) + value);
    RevenueMilestones::OnUserArpChanged();
}

void UserArpManager::OnAdCountChanged(int32_t count) {
    RevenueMilestones::OnUserAdIpuChange(count);
}

Decimal UserArpManager::GetCurrentArpValue(ArpType type) {
    // Both a missing key and text that does not parse end in a usable value; after unreadable text
    // the sum starts again from a default Decimal.
    Decimal value = Decimal::Parse(Engine::Preferences::GetString(Key(type), "0")).value_or(Decimal());
    Engine::Log::Info(Engine::Str("UserArpManager#GetCurrentArpValue type=", ArpTypeName(type),
                                  " arpValue=", value.ToString()));
    return value;
}

// Replaces the total without running the milestone checks; RecordArp is the path that does both.
void UserArpManager::SetCurrentArpValue(ArpType type, const Decimal& value) {
    Engine::Preferences::SetString(Key(type), value.ToString());
    Engine::Log::Info(Engine::Str("UserArpManager#SetCurrentArpValue type=", ArpTypeName(type),
                                  " arpValue=", value.ToString()));
}

}  // namespace DrelkGame
