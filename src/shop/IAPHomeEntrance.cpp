/*
 * Ties the shop button to the shop dialog and to the red dot. While enabled, it listens for the
 * red-dot event and also refreshes once by itself, so the dot is right before an event comes. The
 * dot's state is not stored here: it is read from the shop's ad count at each refresh.
 */
#include "shop/IAPHomeEntrance.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopOpenParams.h"

namespace DrelkGame {

namespace {

// Adding and removing each build a new delegate, and lambdas cannot be compared, so both must come
// from here with the same owner and name.
EventDelegate Handler(IAPHomeEntrance* entrance) {
    return EventDelegate(entrance, "RefreshRedDot",
                         [entrance](const EventArgs& a) { entrance->RefreshRedDot(a); });
}

}  // namespace

void IAPHomeEntrance::Reflect(Engine::FieldVisitor& v) {
    v.Field("RedPoint", RedPoint);
}

void IAPHomeEntrance::Awake() {
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        Engine::Ref<IAPHomeEntrance> self(this);
        button->onClick().Add([self] {
            if (self) self->ClickBtn();
        });
    }
}

void IAPHomeEntrance::OnEnable() {
    EventManager::Instance().AddEventListener(Constant::Event::RefreshRedDot, Handler(this));
    // The rollover comes before the refresh, because the refresh reads the count the rollover may
    // change.
    IAPShopListDataManager::Instance().ApplyFreeAdRollover();
    RefreshRedDot();
}

void IAPHomeEntrance::OnDisable() {
    EventManager::Instance().RemoveEventListener(Constant::Event::RefreshRedDot, Handler(this));
}

void IAPHomeEntrance::ClickBtn() {
    ShopOpenParams params;
    params.source_type = kShopSource;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, params, true, false);
}

void IAPHomeEntrance::RefreshRedDot(const EventArgs&) {
    Engine::Transform* dot = RedPoint.empty() ? nullptr : transform()->Find(RedPoint);
    if (dot) dot->gameObject()->SetActive(IAPShopListDataManager::Instance().shopAdInfo.count == 0);
}

bool IAPHomeEntrance::RedDotShown() const {
    Engine::Transform* dot = RedPoint.empty() ? nullptr : transform()->Find(RedPoint);
    return dot && dot->gameObject()->activeSelf();
}

}  // namespace DrelkGame
