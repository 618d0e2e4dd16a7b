/*
 * Turns the save database's state into at most one dialog text and opens it through the common
 * dialog form. ShowIfNeeded covers the database as a whole, ShowDamagedRecords single records, and
 * WatchSaves failures during play. The flag s_ToldUnwritable is shared by the start-up check and
 * the listener, so the player does not get the unwritable text from both.
 */
#include "boot/launch/SaveProblemNotice.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/ui/UIComponent.h"
#include "shell/proxy/BaseProxy.h"
#include "shell/ui/CommonDialogData.h"

namespace DrelkGame {

// A problem with writing goes before a damaged save: when both hold, only the first is told. No
// database gives an empty message too.
std::string SaveProblemNotice::CurrentMessage() {
    auto db = Engine::Preferences::Database();
    if (!db) return {};
    if (!db->Problem().empty()) return db->IsNewer() ? NewerSaveText : UnwritableText;
    if (!db->QuarantinedPath().empty()) return db->SalvagedRows() > 0 ? DamagedText : DamagedLostText;
    return {};
}

int SaveProblemNotice::ShowDamagedRecords(Framework::UIComponent* ui) {
    // A copy, so the names are still there for the log after ForgetUnreadable, which keeps a
    // second call from telling the same records again.
    const std::vector<std::string> names = BaseProxy::UnreadableThisRun();
    if (names.empty()) return 0;
    BaseProxy::ForgetUnreadable();
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    Engine::Log::Error(
        Engine::Str("SaveProblemNotice: the saved ", list, " did not read; kept aside, the player is told"));
    return Open(ui, DamagedRecordText);
}

int SaveProblemNotice::ShowIfNeeded(Framework::UIComponent* ui) {
    std::string message = CurrentMessage();
    if (message.empty()) return 0;
    auto db = Engine::Preferences::Database();
    Engine::Log::Error(
        Engine::Str("SaveProblemNotice: ",
                    db->Problem().empty() ? "damaged save kept as " + db->QuarantinedPath() : db->Problem()));
    if (message == UnwritableText) s_ToldUnwritable = true;
    return Open(ui, message);
}

int SaveProblemNotice::Open(Framework::UIComponent* ui, const std::string& message) {
    if (!ui) return 0;
    CommonDialogData* data = CommonDialogData::Create(
        message, ConfirmText, [] {}, "", nullptr);
    // The any holds a plain CommonDialogData*, so whoever reads it must cast to exactly that type.
    return ui->OpenUIForm(kDialogAsset, kDialogGroup, 0, false, std::any(data));
}

void SaveProblemNotice::WatchSaves(std::function<Framework::UIComponent*()> ui) {
    // Shared between the listener and the posted job, so a job still waiting keeps the source
    // alive after StopWatching has removed the listener.
    auto source = std::make_shared<std::function<Framework::UIComponent*()>>(std::move(ui));
    Engine::KeyValueDatabase::SetWriteFailureListener([source](const std::string& why) {
        if (s_ToldUnwritable) return;
        // Raised before the job is posted, so several failures within one frame queue a single
        // dialog.
        s_ToldUnwritable = true;
        Engine::Log::Error(Engine::Str("SaveProblemNotice: a save failed while playing (", why,
                                       "); the player is told, the game goes on in memory"));
        // Saves run inside other work (a grant, a form's close): the dialog opens between frames.
        Engine::MainThreadQueue::Post([source] { Open((*source)(), UnwritableText); });
    });
}

void SaveProblemNotice::StopWatching() {
    Engine::KeyValueDatabase::SetWriteFailureListener(nullptr);
    // Lets a later WatchSaves tell the player once more.
    s_ToldUnwritable = false;
}

}  // namespace DrelkGame
