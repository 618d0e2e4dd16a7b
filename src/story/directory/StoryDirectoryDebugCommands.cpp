/*
 * Answers the text command "directory". With a number after it, Handle builds the open parameters
 * and opens the directory form; without one, it replies with a JSON snapshot of the form now on
 * screen. The snapshot is read from the live cells of the form's two pools at each call and
 * nothing is kept between calls, so the reply shows what the cells show at that moment.
 */
#include "story/directory/StoryDirectoryDebugCommands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/core/Components.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "player/tables/DRCharacterDirSys.h"
#include "shell/ui/UIExtension.h"
#include "story/directory/StoryDirOpenParams.h"
#include "story/directory/StoryDirSystemUI.h"
#include "story/directory/StoryDirectoryServices.h"

namespace DrelkGame {

namespace {

// A form can be loaded without being on screen, so the first directory that is active in the
// hierarchy is taken and the others are passed over. Null when there is no UI component or no such
// form.
StoryDirSystemUI* OpenDirectory() {
    auto* ui = Framework::Components::Get<Framework::UIComponent>();
    if (!ui) return nullptr;
    for (Framework::UIForm* form : ui->GetAllLoadedUIForms())
        if (auto* d = form ? form->gameObject()->GetComponent<StoryDirSystemUI>() : nullptr)
            if (d->gameObject()->activeInHierarchy()) return d;
    return nullptr;
}

// The order of the tests decides the word: a locked cell is "locked" whatever else it shows, and
// "open" is what remains when none of the three applies.
std::string State(const StoryChapterCell& cell) {
    if (cell.IsLockedState()) return "locked";
    if (cell.ShowsComplete()) return "completed";
    if (cell.ShowsDoing()) return "doing";
    return "open";
}

std::string DirectoryJson() {
    StoryDirSystemUI* d = OpenDirectory();
    if (!d) return R"({"open":false})";
    nlohmann::ordered_json j = {{"open", true},
                                {"sourceType", d->openParams.sourceType},
                                {"character", d->SelectedCharacter()},
                                {"chapter", d->ShownChapter()},
                                {"blocked", d->ClickBlocked()},
                                {"panel", d->panel && d->panel->activeSelf()},
                                {"avatars", nlohmann::ordered_json::array()},
                                {"chapters", nlohmann::ordered_json::array()}};
    for (int32_t i = 0; i < d->characterCellPool.Count(); ++i)
        if (StoryCharacterCell* c = d->characterCellPool.GetItem(i))
            j["avatars"].push_back(
                {{"type", c->CharacterType()}, {"locked", c->isLocked}, {"selected", c->isSelected}});
    // Pool slots without a cell are skipped, so the array can be shorter than the pool's count. A
    // cell that has no model yet is listed with id 0.
    for (int32_t i = 0; i < d->chapterCellPool.Count(); ++i)
        if (StoryChapterCell* c = d->chapterCellPool.GetItem(i))
            j["chapters"].push_back({{"id", c->chapterModel ? c->chapterModel->Id() : 0},
                                     {"title", c->TitleText()},
                                     {"state", State(*c)},
                                     {"selected", c->isSelected},
                                     {"play", c->ShowsPlay()},
                                     {"replay", c->ShowsReplay()},
                                     {"finger", c->ShowsFinger()}});
    return j.dump();
}

}  // namespace

bool StoryDirectoryDebugCommands::Handle(const std::string& command, std::string& reply) {
    std::istringstream in(command);
    std::string word;
    in >> word;
    if (word != "directory") return false;
    int source = 0;
    // Reading fails both when nothing follows and when the next word is not a number, so
    // "directory" and "directory abc" both give the JSON, while "directory 3" opens the form.
    if (!(in >> source)) {
        reply = DirectoryJson();
        return true;
    }
    StoryDirOpenParams params;
    params.sourceType = source;
    // Source 2 also carries the task; the pointer is null when the services have no current story
    // task to give.
    if (source == 2) {
        params.taskFlag = true;
        params.taskInfo = StoryDirectoryServices::Get().CurrentStoryTask();
    }
    auto serial = UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::StoryCharacterDirSystemUI, params,
                                          true, false);
    // A form that did not open is still a handled command: the result is true and the failure is
    // told in the reply.
    reply = serial ? "ok" : "not opened";
    return true;
}

}  // namespace DrelkGame
