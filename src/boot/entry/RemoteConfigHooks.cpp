/*
 * Stores two callbacks that look up their targets when called, so neither the story line nor a
 * procedure has to be ready at wiring time.
 */
#include "boot/entry/RemoteConfigHooks.h"

#include "boot/procedure/ProcedureStory.h"
#include "debug/DebugDialogHooks.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "story/StoryLineManager.h"
#include "tracking/FBRemoteConfigManager.h"

namespace DrelkGame {

void ConnectRemoteConfig() {
    FBRemoteConfigManager::LastChapterId = []() -> std::optional<int32_t> {
        const int32_t last = StoryLineManager::GetLastChapterId();
        // A negative id means there is no last chapter; 0 passes through as a real id.
        if (last < 0) return std::nullopt;
        return last;
    };
    DebugDialogHooks::storyEnd = [] {
        // A missing component, or a current procedure other than ProcedureStory, makes this do
        // nothing.
        auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
        if (auto* story =
                procedures ? dynamic_cast<ProcedureStory*>(procedures->CurrentProcedure()) : nullptr)
            story->StoryEnd();
    };
}

}  // namespace DrelkGame
