/*
 * Wires both buttons of the announcement to one action, which closes it, opens the task dialog
 * with a request to unlock the new story and tracks the click; each opening is tracked as a show.
 */
#include "story/dialogs/NewStoryUnlockDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/ui/UIExtension.h"
#include "story/dialogs/TaskDlgData.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void NewStoryUnlockDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("unlockButton", unlockButton);
    v.Field("closeButton", closeButton);
}

void NewStoryUnlockDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<NewStoryUnlockDialog> self(this);
    // An empty path, a missing object or one without a Button is skipped without a log entry.
    auto bind = [&](const std::string& path, void (NewStoryUnlockDialog::*handler)()) {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        if (auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(unlockButton, &NewStoryUnlockDialog::OnUnlockBtnClick);
    bind(closeButton, &NewStoryUnlockDialog::OnCloseBtnClick);
}

void NewStoryUnlockDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    GameEventTracker::TrackNewStoryUnlock("show");
}

void NewStoryUnlockDialog::OnUnlockBtnClick() {
    Close(true);
    TaskDlgData data;
    data.source = TaskSource;
    // The flag defaults to false, so it has to be set here for the task dialog to unlock the story
    // by itself.
    data.AutoUnLockNewStory = true;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskDialog, data, true, false);
    GameEventTracker::TrackNewStoryUnlock("click");
}

}  // namespace DrelkGame
