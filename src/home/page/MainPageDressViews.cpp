// The home page's Home-mode view buttons: the whole figure or the face, each with a re-choose
// button that goes into the dress-up mode on its tab, and the dress entrance that goes into the
// dress-up mode on the tab last chosen.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "home/page/MainPageUI.h"

namespace DrelkGame {

void MainPageUI::ClickDressUpBtn() {
    viewMode = MainPageViewMode::DressUp;
    ShowMainUI(false, true, [this] { ShowDressUpUI(true, true); });
    SwitchTab(m_TabBarSelectIndex);
}

void MainPageUI::ClickMakeUpReselectBtn() {
    viewMode = MainPageViewMode::DressUp;
    ShowMainUI(false, true, [this] {
        ShowDressUpUI(true, true);
        SwitchTab(1);
    });
}

void MainPageUI::OnClickClothView() {
    SetDressUpViewState(true);
    ChangeCameraByTab(0);
    SwitchTab(0);
}

void MainPageUI::OnClickFaceView() {
    SetDressUpViewState(false);
    ChangeCameraByTab(1);
    SwitchTab(1);
}

void MainPageUI::SetDressUpViewState(bool isCloth) {
    auto look = [this](const char* path, const char* sprite) {
        Engine::Transform* t = transform()->Find(path);
        auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
        if (!image) return;
        if (auto s = Engine::UIAssetResolver::ResolveSprite(sprite)) image->SetSprite(s);
    };
    look(kClothViewBtn, clothViewBtnSprites[isCloth ? 1 : 0]);
    look(kFaceViewBtn, faceViewBtnSprites[isCloth ? 0 : 1]);
    // The chosen view's re-choose button shows; the other's hides (left hidden, both would be gone
    // after one switch back and forth).
    SetActiveAt(isCloth ? kClothReselectBtn : kMakeUpReselectBtn, true);
    SetActiveAt(isCloth ? kMakeUpReselectBtn : kClothReselectBtn, false);
}

void MainPageUI::BindDressViews() {
    auto bind = [this](const char* path, void (MainPageUI::*handler)()) {
        if (Engine::Transform* t = transform()->Find(path))
            if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
                button->onClick().Add([this, handler] {
                    PlayUISound(kSoundTap);
                    (this->*handler)();
                });
    };
    bind(kDressEnterBtn, &MainPageUI::ClickDressUpBtn);
    bind(kClothViewBtn, &MainPageUI::OnClickClothView);
    bind(kFaceViewBtn, &MainPageUI::OnClickFaceView);
    bind(kClothReselectBtn, &MainPageUI::ClickClothReselectBtn);
    bind(kMakeUpReselectBtn, &MainPageUI::ClickMakeUpReselectBtn);
}

}  // namespace DrelkGame
