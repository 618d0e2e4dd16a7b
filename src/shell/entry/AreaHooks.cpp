#include "shell/entry/AreaHooks.h"

#include "makeover/PrefabPoolManager.h"
#include "net/RealTimeManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UGuiForm.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void RegisterAreaHooks() {
    RealTimeManager::RegisterAsRealTimeSource();
    UGuiForm::SetCloseTracker(&GameEventTracker::TrackFormClose);
    SceneTransition::SetStoryAssetLoader([](int chapterId, const Framework::LoadAssetCallbacks& callbacks) {
        PrefabPoolManager* pool = PrefabPoolManager::Instance();
        if (!pool) return false;
        pool->PreloadStoryPartAsset(chapterId, callbacks);
        return true;
    });
}

}  // namespace DrelkGame
