/*
 * Sets up the tile collect event each time the home page opens. OnOpen asks TileCollectManager for
 * the time left, starts a timer for it on a phase that has something to collect, and then lets
 * PlaceGuideMask either hide the guide mask or move it over the collect button. The button belongs
 * to the background scene and the mask to the page, so the two meet only through a screen point.
 */
#include "home/page/HomeCollectEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/time/Timer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "events/collect/TileCollectManager.h"
#include "guides/NewPlayerGuideUI.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

namespace {

Engine::Transform* CollectButton() {
    Engine::GameObject* button = Engine::GameObject::Find(HomeCollectEntrance::kCollectButton);
    return button ? button->transform() : nullptr;
}

}  // namespace

void HomeCollectEntrance::OnOpen(UGuiForm* page) {
    if (!page) return;
    TileCollectManager& collect = TileCollectManager::Instance();
    // Both conditions must hold: with no time left, or nothing to collect, no timer starts and
    // only the mask is handled.
    const int64_t left = collect.HasLeftTime();
    if (left > 0 && collect.HasCollectNum())
        Engine::Timer::Start(static_cast<float>(left),
                             [] { TileCollectManager::Instance().SetTileCollectOver(true); },
                             {.realTime = true, .owner = Engine::Ref<Engine::Object>(page)});
    PlaceGuideMask(page);
}

void HomeCollectEntrance::PlaceGuideMask(UGuiForm* page) {
    Engine::Transform* maskAt = page ? page->transform()->Find(kGuideMask) : nullptr;
    if (!maskAt) return;
    // Marked shown when asked for: while the step still waits for a clear page, its mask stays.
    if (TileCollectManager::Instance().TileCollectNewGuide() &&
        !NewPlayerGuideUI::StepAsked(UserModel::NewPlayerGuideStep::CollectTile,
                                     UserModel::NewPlayerGuideStep::Dimen8)) {
        maskAt->gameObject()->SetActive(false);
        return;
    }
    Engine::Transform* button = CollectButton();
    Engine::Camera* camera = Engine::Camera::main();
    auto* rect = maskAt->gameObject()->rectTransform();
    auto* parent = maskAt->parent() ? maskAt->parent()->gameObject()->rectTransform() : nullptr;
    // When the button, the camera or a rectangle is missing, the mask keeps the place and the
    // active state it already has.
    if (!button || !camera || !rect || !parent) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(button->position());
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y},
                                                                          nullptr, local))
        return;
    // A button at local (120, -300) puts the mask at (120, -272). The anchored position goes first
    // because the next line reads x and y back and replaces only the depth.
    rect->SetAnchoredPosition({local.x, local.y + 28.0f});
    maskAt->SetLocalPosition({maskAt->localPosition().x, maskAt->localPosition().y, -100.0f});
}

}  // namespace DrelkGame
