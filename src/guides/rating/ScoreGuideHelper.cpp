/*
 * Uses one stored flag to choose between the store page with a tracking event and the close
 * action; without a setting component it takes the second way.
 */
#include "guides/rating/ScoreGuideHelper.h"

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "guides/rating/GuideNative.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void ScoreGuideHelper::Show(std::function<void()> closeAction) {
    Engine::Log::Info("ScoreGuideHelper Show");
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (settings && !settings->GetBool(SGH_PREFSKEY_TIMESTAMP, false)) {
        Engine::Log::Info("ScoreGuideHelper do display score guide dialog.");
        // Set and saved before the store call, so the flag is already stored when the player
        // leaves the game.
        settings->SetBool(SGH_PREFSKEY_TIMESTAMP, true);
        settings->Save();
        GuideNative::Call("JumpToGPStore");
        GameEventTracker::Track("path_ratings", TrackObjectMap{{"popup_show", "show"}});
        return;
    }
    Engine::Log::Info("ScoreGuideHelper has displayed so return.");
    if (closeAction) closeAction();
}

}  // namespace DrelkGame
