/*
 * Nested scopes share one static depth count: the first to open puts the hold on saves and the
 * last to release lifts it. Commit releases its own scope before writing.
 */
#include "framework/setting/SaveScope.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace Framework {

namespace {
int& Depth() {
    static int depth = 0;
    return depth;
}
}  // namespace

SaveScope::SaveScope() {
    if (Depth()++ == 0) Engine::Preferences::HoldSaves(true);
}

SaveScope::~SaveScope() {
    Release();
}

void SaveScope::Release() {
    // Keeps the destructor from counting down again after a Commit; otherwise the depth would go
    // 1, 0, -1 and the next scope would not start a hold.
    if (m_Released) return;
    m_Released = true;
    if (--Depth() == 0) Engine::Preferences::HoldSaves(false);
}

bool SaveScope::Active() {
    return Depth() > 0;
}

bool SaveScope::Commit() {
    if (Depth() > 1) return true;
    Release();
    auto* settings = Components::Get<SettingComponent>();
    if (!settings) {
        Engine::Log::Error("save scope: no setting store; only the preferences are written");
        return Engine::Preferences::Save();
    }
    return settings->SaveWithPreferences();
}

}  // namespace Framework
