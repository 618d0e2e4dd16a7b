/*
 * Turns a text command into an opened dialog. It reads a task id, looks up the row, builds the
 * data object the dialog for that task type expects, and passes it to the UI as a shared pointer
 * inside a std::any. The callbacks in that data stay empty, so nothing runs on the opener's side
 * when the dialog ends. The outcome goes back as text: the form's serial or a short reason.
 */
#include "makeover/decoration/DecorationDebugCommands.h"

#include <cstdlib>
#include <memory>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

bool DecorationDebugCommands::Handle(const std::string& command, std::string& reply) {
    static const std::string prefix = "decoration ";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // False means the command belongs to someone else; from here on the result is true, even on
    // failure.
    if (command.rfind(prefix, 0) != 0) return false;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* tasks = tables ? tables->GetDataTable<DRTasks>() : nullptr;
    const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
    // atoi reads leading digits and gives 0 when there are none: "decoration 12x" looks up row 12,
    // "decoration abc" row 0.
    const DRTasks* task = tasks ? tasks->GetDataRow(std::atoi(command.c_str() + prefix.size())) : nullptr;
    if (!task) {
        reply = "no such task";
        return true;
    }
    auto entry = std::make_shared<DressUpTaskInfo>();
    entry->task = task;
    // Ids without a row in the skin table are left out, so the list can be shorter than the task's
    // own.
    for (int32_t id : task->SkinsArr())
        if (const DRSkins* row = skins ? skins->GetDataRow(id) : nullptr) entry->skins.push_back(row);
    auto* ui = UIExtension::UI();
    std::optional<int> serial;
    switch (static_cast<TaskType>(task->TaskType())) {
        case TaskType::TaskTypeDinner: {
            auto data = std::make_shared<BookDinnerDialogData>();
            data->dinnerProcessType = static_cast<DinnerProcessType>(task->Type());
            serial = UIExtension::OpenUIForm(ui, UIFormType::BookDinnerDialog, std::any(data));
            break;
        }
        case TaskType::TaskTypeNailArt: {
            auto data = std::make_shared<NailArtDlgData>();
            data->task = entry;
            serial = UIExtension::OpenUIForm(ui, UIFormType::NailArtDialog, std::any(data));
            break;
        }
        case TaskType::TaskTypePumpkin: {
            auto data = std::make_shared<PumpkinDialogData>();
            data->task = entry;
            serial = UIExtension::OpenUIForm(ui, UIFormType::PumpkinDialogDialog, std::any(data));
            break;
        }
        case TaskType::TaskTypeSpecialTask: {
            auto data = std::make_shared<SpecialTaskCommonDlgData>();
            data->task = task;
            serial = UIExtension::OpenUIForm(ui, UIFormType::SpecialTaskCommonDialog, std::any(data));
            break;
        }
        case TaskType::TaskTypeSpecialClickTask: {
            auto data = std::make_shared<DifferClickTaskCommonDialogData>();
            data->task = task;
            data->SpineId = task->SpecialSpineId();
            serial = UIExtension::OpenUIForm(ui, UIFormType::SpecialClickTaskDialog, std::any(data));
            break;
        }
        default:
            reply = "not a decoration task";
            return true;
    }
    reply = serial ? std::to_string(*serial) : "not opened";
    return true;
}

}  // namespace DrelkGame
