/*
 * Sends a save straight to Write, or, while a Batch is open, only marks it pending so that the
 * outermost batch's end writes once for all of them.
 */
#include "shell/proxy/ProgressSave.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {

bool ProgressSave::Now() {
    if (s_BatchDepth > 0) {
        s_BatchPending = true;
        return true;
    }
    return Write();
}

bool ProgressSave::Write() {
    Framework::SettingComponent* settings = Framework::Components::Get<Framework::SettingComponent>();
    // Without a setting store (tools, board tests) the preferences still reach the disk.
    if (!settings) return Engine::Preferences::Save();
    if (!settings->IsOpen() && !settings->Open()) {
        Engine::Preferences::Save();
        return false;
    }
    if (settings->SaveWithPreferences()) return true;
    Engine::Log::Error("progress: could not be written; it stays in memory and the next save tries again");
    return false;
}

ProgressSave::Batch::Batch() {
    ++s_BatchDepth;
}

ProgressSave::Batch::~Batch() {
    // Batches nest: with a depth of 2 the inner end drops it to 1 and returns, and the outer end
    // reaches 0 and writes, if some Now was asked for meanwhile.
    if (--s_BatchDepth > 0 || !s_BatchPending) return;
    s_BatchPending = false;
    Write();
}

}  // namespace DrelkGame
