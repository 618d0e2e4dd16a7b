/*
 * Invites the player into the wardrobe and points out its button on the home page. Accepting leads
 * to OpenWardrobe, which settles the running guides, restores the stored character and has
 * WardrobeManager open the dialog; closing only dismisses the trailer. Both answers play a trail
 * to the home button when they can and still do their work when they can't.
 */
#include "makeover/wardrobe/WardrobeTrailer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "guides/NewPlayerGuideUI.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeRole.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

void WardrobeTrailer::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("WardrobeBtn", WardrobeBtn);
}

Engine::GameObject* WardrobeTrailer::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void WardrobeTrailer::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Engine::Ref<WardrobeTrailer> self(this);
    // The outer lambda captures by reference because it is used only within OnInit. The click
    // handler outlives that call, so it holds self and the method pointer by value.
    auto button = [&](const std::string& path, void (WardrobeTrailer::*run)()) {
        if (Engine::GameObject* go = Find(path))
            if (auto* b = go->GetComponent<Engine::Button>())
                b->onClick().Add([self, run] {
                    if (self) (self.get()->*run)();
                });
    };
    button(WardrobeBtn, &WardrobeTrailer::OnClickAccept);
    button(closeButton, &WardrobeTrailer::ClickClose);
}

void WardrobeTrailer::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Queued behind other dialogs, it may come up once the player is in the wardrobe already.
    if (UIExtension::GetUIForm(UIExtension::UI(), WardrobeDialog::FormId)) {
        Engine::Log::Info("WardrobeTrailer: the wardrobe is open; no trial over it");
        Close();
        return;
    }
    // Reached only when the trailer stays up, so one that closes itself over an open wardrobe
    // isn't tracked as shown.
    GameEventTracker::TrackWardrobeShow(2);
}

// Prefers the button and falls back to the icon. Gives null when the main page isn't open or has
// neither, so callers have to test the result.
Engine::GameObject* WardrobeTrailer::HomeButton() {
    UGuiForm* home = UIExtension::GetUIForm(UIExtension::UI(), MainPageUI);
    if (!home) return nullptr;
    for (const char* path : {HomeWardrobeButton, HomeWardrobeIcon})
        if (Engine::Transform* t = home->transform()->Find(path)) return t->gameObject();
    return nullptr;
}

void WardrobeTrailer::ClickClose() {
    Engine::GameObject* target = HomeButton();
    Engine::GameObject* from = Find(WardrobeBtn);
    // A null trail covers a missing target, a missing start and a missing effect, so one test
    // below is enough for all three.
    TrailPlayUI* trail = target && from ? TrailPlayUI::Instance() : nullptr;
    if (!trail) return Close();
    Engine::Ref<WardrobeTrailer> self(this);
    // The trailer stays open while the trail runs and closes in its callback; accepting, by
    // contrast, closes it first.
    trail->ShowBombTrail(from, target, TrailSeconds, [self] {
        if (self) self->Close();
    });
}

void WardrobeTrailer::OnClickAccept() {
    Engine::GameObject* target = HomeButton();
    Engine::GameObject* from = Find(WardrobeBtn);
    TrailPlayUI* trail = target && from ? TrailPlayUI::Instance() : nullptr;
    if (!trail) return EnterWardrobe();
    Close();
    // The callback captures nothing, as OpenWardrobe is static, so it can run after the trailer is
    // gone.
    trail->ShowBombTrail(from, target, TrailSeconds, [] { OpenWardrobe(); });
}

void WardrobeTrailer::EnterWardrobe() {
    Close();
    OpenWardrobe();
}

void WardrobeTrailer::OpenWardrobe() {
    // Accepting the trailer while the streak-win step shows completes that step.
    if (NewPlayerGuideUI::IsShowing)
        NewPlayerGuideUI::CloseGuide(UserModel::NewPlayerGuideStep::WinStreakStartGuide,
                                     UserModel::NewPlayerGuideStep::Dimen3,
                                     UserModel::NewPlayerGuideStep::Dimen4, false);
    // Starts the wardrobe guide only while its model says it isn't finished, and does so before
    // the wardrobe is asked to open.
    if (auto one = ProxyManager::WardrobeOneProxy(); one && !one->Model().IsGuideFinish) one->GuideStart();
    // Reads the id that WardrobeRole::OnClick stored at the last choice; a player who has chosen
    // none gets 2003.
    const int id =
        Engine::Preferences::GetInt(WardrobeRole::ShowCharacterKey, WardrobeRole::DefaultCharacterId);
    // The shown character is set before the opening is requested, so code run by that call finds
    // the restored id in the manager.
    WardrobeManager::Instance().ShowCharcterId = id;
    WardrobeManager::Instance().OpenDialogAfterLoadAsset(id);
}

}  // namespace DrelkGame
