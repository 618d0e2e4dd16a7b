/*
 * Opens and closes a scene's popups, each with a dark panel behind it. OpenPopupAsync builds a
 * transparent panel, waits for the popup's template, and only on success puts panel and popup on
 * their two stacks. Closing takes the top entry off both and destroys the panel, at once or after
 * a fade. The coroutines hold Refs and test them after waiting, because the scene, panel or image
 * may be destroyed between frames.
 */
#include "match/core/BaseScene.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/core/FileUtils.h"
#include "match/core/Popup.h"
#include "shell/ui/UIAdapter.h"

namespace DrelkGame::MatchGame::Core {

namespace {

// One loader shared by all scenes, created on first use. While it is empty, popups come from the
// data folder.
BaseScene::PopupLoader& Loader() {
    static BaseScene::PopupLoader loader;
    return loader;
}

// From the data folder, done on the frame after it starts, as an asynchronous load would be.
BaseScene::PopupLoad DataFolderLoad(const std::string& popupName) {
    const int64_t started = Engine::Time::frameCount();
    BaseScene::PopupLoad load;
    load.isDone = [started] { return Engine::Time::frameCount() > started; };
    // The name is copied into the function, which runs on a later frame, when the caller's string
    // may be gone.
    load.asset = [popupName]() -> std::shared_ptr<const Engine::Template> {
        // A name that resolves to no file gives a null template, which OpenPopupAsync treats as a
        // failed load.
        auto file = FileUtils::ResolveAsset(popupName);
        return file ? Engine::Template::LoadFile(*file) : nullptr;
    };
    return load;
}

}  // namespace

void BaseScene::SetPopupLoader(PopupLoader loader) {
    Loader() = std::move(loader);
}

DrelkGame::UIAdapter* BaseScene::GetUIAdapter() {
    // The lookup is repeated until it finds an adapter, so a call made before the canvas is set
    // does no harm to later ones.
    if (!m_adapter && canvas) m_adapter = canvas->GetComponent<DrelkGame::UIAdapter>();
    return m_adapter.get();
}

void BaseScene::CloseCurrentPopup(bool immediately) {
    while (!currentPopups.empty() && !currentPopups.back()) currentPopups.pop_back();
    if (currentPopups.empty()) return;
    Engine::GameObject* top = currentPopups.back().get();
    if (auto* popup = top->GetComponent<Popup>())
        popup->Close(immediately, "Close");
    else
        ClosePopup(immediately);
}

void BaseScene::CloseAllPopup(bool immediately) {
    // Bounded: a popup that does not leave the stack must not hang the loop.
    for (size_t guard = currentPopups.size() + 1; !currentPopups.empty() && guard > 0; --guard)
        CloseCurrentPopup(immediately);
}

void BaseScene::ClosePopup(bool immediately) {
    if (currentPopups.empty()) return;
    Engine::Ref<Engine::GameObject> top = currentPopups.back();
    // Both entries leave their stacks before the fade starts, so closing another popup meanwhile
    // works on the next panel and not on this one.
    currentPopups.pop_back();
    if (!top || currentPanels.empty()) return;
    Engine::Ref<Engine::GameObject> panel = currentPanels.back();
    currentPanels.pop_back();
    if (!panel) return;
    if (immediately) {
        Engine::Object::Destroy(panel.get());
        return;
    }
    auto* image = panel->GetComponent<Engine::Image>();
    // The panel is held by Ref and tested again at the end, since it may be destroyed by other
    // means during the fade.
    StartCoroutine(FadeOut(image, PanelFadeTime, [panel] {
        if (panel) Engine::Object::Destroy(panel.get());
    }));
}

Engine::Coroutine BaseScene::FadeIn(Engine::Image* image, float time) {
    Engine::Ref<Engine::Image> target(image);
    if (!target) co_return;
    const float start = target->color().a;
    float t = 0.0f;
    while (t < 1.0f) {
        t = std::clamp(t + Engine::Time::fixedDeltaTime() / time, 0.0f, 1.0f);
        if (!target) co_return;
        Engine::Color c = target->color();
        // Blends from the alpha found at the start to PanelAlpha: from 0, t = 0.5 gives half of
        // PanelAlpha.
        c.a = start + (PanelAlpha - start) * t;
        target->SetColor(c);
        if (t < 1.0f) co_await Engine::NextFrame();
    }
}

Engine::Coroutine BaseScene::FadeOut(Engine::Image* image, float time, std::function<void()> onComplete) {
    Engine::Ref<Engine::Image> target(image);
    const float start = target ? target->color().a : 0.0f;
    float t = 0.0f;
    while (target && t < 1.0f) {
        t = std::clamp(t + Engine::Time::deltaTime() / time, 0.0f, 1.0f);
        Engine::Color c = target->color();
        c.a = start * (1.0f - t);
        target->SetColor(c);
        if (t < 1.0f) co_await Engine::NextFrame();
    }
    // Runs even when the image is missing or vanished during the fade, so the caller's clean-up is
    // not lost.
    if (onComplete) onComplete();
}

// The name and callback are taken by value because the coroutine outlives the call that started
// it.
Engine::Coroutine BaseScene::OpenPopupAsync(std::string popupName,
                                            std::function<void(Engine::GameObject*)> onOpened) {
    Engine::Ref<BaseScene> self(this);
    Engine::Transform* parent = canvas ? canvas->transform() : transform();
    Engine::Ref<Engine::GameObject> panel = Engine::GameObject::CreateUI("Panel", parent);
    auto* rect = panel->rectTransform();
    // Anchors at opposite corners with no size delta stretch the panel over its whole parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    auto* image = panel->AddComponent<Engine::Image>();
    image->SetColor({0, 0, 0, 0});
    auto* panelCanvas = panel->AddComponent<Engine::Canvas>();
    panelCanvas->SetOverrideSorting(true);
    panelCanvas->SetSortingOrder(2);

    // The load runs beside the frames; a load that takes 10 s or brings nothing leaves no trace.
    float timer = 0.0f;
    PopupLoad load = Loader() ? Loader()(popupName) : DataFolderLoad(popupName);
    while (load.isDone && !load.isDone()) {
        timer += Engine::Time::deltaTime();
        // The timer keeps its value after the break, and the tests below read it as the sign of a
        // timeout.
        if (timer >= LoadTimeout) break;
        co_await Engine::NextFrame();
    }
    std::shared_ptr<const Engine::Template> tpl;
    if (timer < LoadTimeout && load.asset) tpl = load.asset();
    // The scene may have gone during the wait, so `self` is tested before any member is used.
    if (!self || !tpl || timer >= LoadTimeout) {
        if (timer >= LoadTimeout)
            Engine::Log::Warning(Engine::Str("BaseScene: popup ", popupName, " did not load in time"));
        if (panel) Engine::Object::Destroy(panel.get());
        co_return;
    }
    // The panel joins the stack only now, so a failed load leaves both stacks as they were.
    self->currentPanels.push_back(panel);
    self->StartCoroutine(FadeIn(image, PanelFadeTime));
    Engine::GameObject* go = Engine::Instantiate(*tpl, parent, false);
    // parentScene is set before onOpened, so the callback can already use it. The popup joins
    // currentPopups only after the callback returns.
    if (auto* popup = go->GetComponent<Popup>()) popup->parentScene = self.get();
    if (onOpened) onOpened(go);
    self->currentPopups.emplace_back(go);
}

}  // namespace DrelkGame::MatchGame::Core
