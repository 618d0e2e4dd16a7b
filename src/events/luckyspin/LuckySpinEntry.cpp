/*
 * Keeps the home button's visibility and red hint in step with the player's level and diamonds,
 * and opens the wheel on a click. Refresh does the work and runs on waking, on each enabling and
 * on the main button refresh event, which LuckySpinManager also sends after a draw.
 */
#include "events/luckyspin/LuckySpinEntry.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "foundations/constant/Constant.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

void LuckySpinEntry::Awake() {
    EventManager::Instance().AddEventListener(Constant::Event::UIMainButtonRefresh,
                                              EventDelegate(this, &LuckySpinEntry::OnRefresh));
    Engine::Ref<LuckySpinEntry> self(this);
    Engine::Transform* btn = transform()->Find("Btn");
    if (auto* button = btn ? btn->gameObject()->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->OnButtonClick();
        });
    Refresh();
}

void LuckySpinEntry::OnDestroy() {
    // Removal passes the same object and method pair as Awake did; keep the two in step, or the
    // event would still reach a destroyed object.
    EventManager::Instance().RemoveEventListener(Constant::Event::UIMainButtonRefresh,
                                                 EventDelegate(this, &LuckySpinEntry::OnRefresh));
}

void LuckySpinEntry::Refresh() {
    auto user = ProxyManager::userProxy();
    const LuckySpinManager& manager = LuckySpinManager::Instance();
    // Holding exactly the cost is enough, as in PaySpin; without a user there is no hint.
    const bool hint = user && user->Model().DiamondCount >= manager.SPIN_COST_DIAMOND_COUNT;
    if (Engine::Transform* red = transform()->Find("Btn/Red")) red->gameObject()->SetActive(hint);
    // The button hides, not this object, so that it keeps hearing 420 and each opening of home.
    if (Engine::Transform* btn = transform()->Find("Btn"))
        btn->gameObject()->SetActive(manager.IsSpinEnable());
}

bool LuckySpinEntry::RedHintShown() const {
    // Reads the hint's own flag, so it can be true while the button around it is hidden.
    Engine::Transform* red = transform()->Find("Btn/Red");
    return red && red->gameObject()->activeSelf();
}

void LuckySpinEntry::OnButtonClick() {
    // The button may be out of date when clicked; the event makes it refresh and hide itself.
    if (!LuckySpinManager::Instance().IsSpinEnable()) {
        EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
        return;
    }
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckySpinDialog, std::any(SourceFromHome), true,
                            false);
}

}  // namespace DrelkGame
