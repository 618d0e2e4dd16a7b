/*
 * Runs three small dialogs on one pattern: OnInit wires the buttons by path through the shared
 * base, and OnOpen fills the content from the user data. The money tips lead into the level scene,
 * either directly or by way of the lives dialog, whose PlayAction comes back to Go. The unlock
 * tips read the player's progress afresh at each opening. The character notice picks its picture
 * and name by number and ends with a trail to the home button that WardrobeTrailer finds.
 */
#include "makeover/wardrobe/WardrobeTipsDialogs.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "makeover/wardrobe/WardrobeTrailer.h"
#include "match/PuzzleMatchManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

Engine::GameObject* WardrobeTipsBase::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A missing child or a child without a Button is skipped silently, so the dialog still opens. The
// callers' lambdas hold a bare this, which is why the reference is tested before run is called.
void WardrobeTipsBase::Button(const std::string& path, std::function<void()> run) {
    Engine::Ref<WardrobeTipsBase> self(this);
    if (Engine::GameObject* go = Find(path))
        if (auto* b = go->GetComponent<Engine::Button>())
            b->onClick().Add([self, run] {
                if (self) run();
            });
}

// --- money tips

void WardrobeMoneyTipsDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Button("Panel/BtnClose", [this] { ClickClose(); });
    Button("Panel/BtnPlay", [this] { PlayScene(); });
}

void WardrobeMoneyTipsDialog::OnOpen(const std::any& userData) {
    // The pointer form of any_cast gives null for empty or differently typed user data instead of
    // throwing. The reset then keeps an action from an earlier opening from running again.
    if (const auto* d = std::any_cast<Data>(&userData))
        m_Data = *d;
    else
        m_Data = {};
    BaseDialog::OnOpen(userData);
}

void WardrobeMoneyTipsDialog::Go() {
    // The action and the switcher are taken before Close, and the transition's callback captures
    // only the switcher. Nothing after the close reads this dialog's members.
    const std::function<void()> action = m_Data.action;
    ISceneSwitcher* switcher = ISceneSwitcher::Current();
    Close(true);
    if (action) action();
    if (SceneTransition* transition = SceneTransition::Instance())
        transition->PerformTransition("Scene.DozevGameScene", 0.1f, [switcher](const std::string&) {
            if (switcher)
                switcher->SwitchScene("Scene.DozevGameScene", false, false, false, "Scene.DressUpScene", -1);
        });
}

void WardrobeMoneyTipsDialog::PlayScene() {
    auto user = ProxyManager::userProxy();
    // One life is enough, and with none left the no-consume status still lets the player in. Only
    // when both fail does the lives dialog open.
    const bool life = user && user->Model().LiveCount > 0;
    if (life || EnergyCDManager::Instance().IsInNoConsumeStatus()) return Go();
    GetLifeDialog::Data lives;
    lives.source_type = 3;
    lives.playAfterWatchAd = true;
    Engine::Ref<WardrobeMoneyTipsDialog> self(this);
    // The lives dialog holds this callback and may outlast the money tips, so it carries a tested
    // reference instead of this.
    lives.PlayAction = [self] {
        if (self) self->Go();
    };
    lives.CloseAction = [] {};
    // make_shared copies lives, so every field has to be set before this line; a later change to
    // the local wouldn't reach the dialog.
    UIExtension::OpenUIForm(UIExtension::UI(), RefillLiveDialog, std::make_shared<GetLifeDialog::Data>(lives),
                            true, false);
}

// --- unlock tips

void WardrobeUnlockTipsDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Button("Panel/BtnClose", [this] { ClickClose(); });
    Button("Panel/BtnOk", [this] { ClickClose(); });
}

void WardrobeUnlockTipsDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    GameEventTracker::TrackWardrobeShow(1);
    // The chapters before the current one are its story-line index.
    const size_t storyIndex = WardrobeNewPlayerManager::ChaptersBefore();
    // Needs at least five chapters before the current one: 4 leaves the mark off, 5 turns it on.
    if (Engine::GameObject* go = Find(state1)) go->SetActive(storyIndex > 4);
    // The unlock level itself counts: level 45 leaves the mark off, 46 turns it on.
    if (Engine::GameObject* go = Find(state2))
        go->SetActive(PuzzleMatchManager::CurrentLevel() >= WardrobeUnlockLevel);
}

// --- character unlock

void WardrobeCharacterUnlockDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Button("Panel/BtnClose", [this] { ClickClose(); });
    Button(btn, [this] { GotIt(); });
}

void WardrobeCharacterUnlockDialog::OnOpen(const std::any& userData) {
    // User data of another type leaves m_Data as it was: id 1 at first, later the id of the
    // previous opening.
    if (const auto* d = std::any_cast<Data>(&userData)) m_Data = *d;
    BaseDialog::OnOpen(userData);
    // Turns the 1-based number into an index: id 3 gives 2, the third picture and key "20183". An
    // id of 0 would wrap to a huge index and 7 gives 6, past the six entries; the checks below
    // then leave the image and text untouched.
    const size_t i = static_cast<size_t>(m_Data.id - 1);
    if (Engine::GameObject* go = Find(bg))
        if (auto* image = go->GetComponent<Engine::Image>(); image && m_Data.id >= 1 && i < bgSprites.size())
            image->SetSprite(AssetUtility::LoadSpriteSync(bgSprites[i]));
    if (Engine::GameObject* go = Find(name))
        if (auto* text = go->GetComponent<Engine::Text>(); text && m_Data.id >= 1 && i < lanTxt.size()) {
            auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
            text->SetText(localization ? localization->GetString(lanTxt[i]) : lanTxt[i]);
        }
}

void WardrobeCharacterUnlockDialog::GotIt() {
    // The notice closes in any case; a missing home button, start button or trail effect only
    // drops the animation.
    Engine::GameObject* target = WardrobeTrailer::HomeButton();
    Engine::GameObject* from = Find(btn);
    Close();
    if (target && from)
        if (TrailPlayUI* trail = TrailPlayUI::Instance()) trail->ShowBombTrail(from, target, 0.8f);
}

}  // namespace DrelkGame
