#include "boot/launch/SaveProblemNotice.h"

#include <any>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/ui/UIComponent.h"
#include "shell/ui/CommonDialogData.h"

namespace DrelkGame {

std::string SaveProblemNotice::CurrentMessage() {
    auto db = Engine::Preferences::Database();
    if (!db || db->Problem().empty()) return {};
    return db->IsNewer() ? NewerSaveText : UnwritableText;
}

int SaveProblemNotice::ShowIfNeeded(Framework::UIComponent* ui) {
    std::string message = CurrentMessage();
    if (message.empty()) return 0;
    Engine::Log::Error(Engine::Str("SaveProblemNotice: ", Engine::Preferences::Database()->Problem()));
    if (!ui) return 0;
    CommonDialogData* data = CommonDialogData::Create(
        message, ConfirmText, [] {}, "", nullptr);
    return ui->OpenUIForm(kDialogAsset, kDialogGroup, 0, false, std::any(data));
}

}  // namespace DrelkGame
