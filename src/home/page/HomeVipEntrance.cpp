/*
 * Wires the club button and its red dot on a page handed in by the caller, keeping no state of its
 * own. Bind replaces the button's tap action, OnOpen registers for the events that call for a
 * redraw, and Refresh reads the current state from GlobalVipDataManager. The handlers hold a
 * reference to the page and test it before refreshing.
 */
#include "home/page/HomeVipEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {
Engine::GameObject* At(UGuiForm* page, const char* path) {
    // A null page or a missing path both give null, so callers need a single check.
    Engine::Transform* t = page ? page->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void HomeVipEntrance::Bind(UGuiForm* page) {
    Engine::GameObject* button = At(page, kButton);
    auto* b = button ? button->GetComponent<Engine::Button>() : nullptr;
    if (!b) return;
    // The page binds its closed entrances to a "not open yet" notice; the club is open.
    b->onClick().Clear();
    Engine::Ref<UGuiForm> self(page);
    b->onClick().Add([self] {
        GlobalVipDataManager::Instance().EnterVipPage();
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GlobalVIPClubDialog, std::any(), true, false);
        // Refreshing after the visit was reported lets the red dot show any change that made.
        if (self) Refresh(self.get());
    });
}

void HomeVipEntrance::OnOpen(UGuiForm* page, bool fromStory) {
    if (!page) return;
    Engine::Ref<UGuiForm> self(page);
    auto refresh = [self](const EventArgs&) {
        if (self) Refresh(self.get());
    };
    // All these events lead to the same full refresh, so the handler ignores its arguments.
    for (int id :
         {Constant::Event::FetchVIPDataDone, Constant::Event::VIPDataChange, Constant::Event::SliverVIPEnd,
          Constant::Event::GoldVIPEnd, Constant::Event::NewVIPEnd, Constant::Event::OnBuyVipSuccess,
          Constant::Event::UserDataSliverChangeNotify, Constant::Event::UserDataCrystalChangeNotify})
        page->AddEventListener(id, EventDelegate(page, "vipEntrance", refresh), "vipEntrance");
    // The listeners only hear later changes, so the present state is drawn once here.
    Refresh(page);
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // The fifth chapter is the first with the club: its guide and its 40 silver coins come once.
    if (fromStory && vip.Enable() && settings && !settings->GetBool(kSliverGuideShown, false) &&
        StoryLineManager::Instance().IsFifthChapter()) {
        // Recorded and saved before the dialog opens, so leaving the game while it shows does not
        // bring it back. Without settings the guide is skipped, as its showing could not be
        // recorded.
        settings->SetBool(kSliverGuideShown, true);
        settings->Save();
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::SliverVipGuideDialog, std::any(), true, false);
    }
}

void HomeVipEntrance::Refresh(UGuiForm* page) {
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    const bool enabled = vip.Enable();
    if (Engine::GameObject* button = At(page, kButton)) button->SetActive(enabled);
    if (Engine::GameObject* dot = At(page, kRedDot)) dot->SetActive(enabled && vip.HasVipRedDot());
}

}  // namespace DrelkGame
