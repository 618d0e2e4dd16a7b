/*
 * Stands between confirming a look and wearing it: a locked look gets the unlock dialog and true,
 * any other gets false and the caller carries on. On false the callback is dropped without being
 * run.
 */
#include "home/page/HomeSkinUnlock.h"

#include <memory>

#include "foundations/asset/AssetUtility.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/tables/DRSkins.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/vip/IAPTaskUnlockDialog.h"

namespace DrelkGame {

bool HomeSkinUnlock::OpenIfLocked(const DRSkins& skin, std::function<void(bool isDiamond)> confirmAgain) {
    if (!ConfigGroupKeys::IsIAPLockedItem(skin.Id())) return false;
    auto data = std::make_shared<IAPTaskUnlockDlgData>();
    data->SkinId = skin.Id();
    data->Sprite = AssetUtility::LoadSpriteSync("DressUp/" + skin.SpriteName());
    // Only the callback is captured, never the skin row, so the closure doesn't depend on how long
    // that reference lives.
    data->CloseAction = [again = std::move(confirmAgain)](bool isDiamond) {
        if (again) again(isDiamond);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::IAPTaskUnlockDialogExp3, std::any(data), true,
                            false);
    return true;
}

}  // namespace DrelkGame
