/*
 * Lets screen code address child objects by path and change them in one call. The lookups all go
 * through Find, and the setters skip a missing child or component silently, so a wrong path shows
 * up as an unchanged screen and not as a crash.
 */
#include "events/EventUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIManager.h"

namespace DrelkGame::EventUi {

// An empty path means the root itself, which lets callers use the other helpers on the root too.
Engine::GameObject* Find(Engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    Engine::Transform* t = path.empty() ? root : root->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* TextAt(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

Engine::Image* ImageAt(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go ? go->GetComponent<Engine::Image>() : nullptr;
}

void SetText(Engine::Transform* root, const std::string& path, const std::string& text) {
    if (Engine::Text* t = TextAt(root, path)) t->SetText(text);
}

void SetShown(Engine::Transform* root, const std::string& path, bool shown) {
    if (Engine::GameObject* go = Find(root, path)) go->SetActive(shown);
}

// Reads the object's own active flag only: a child under a hidden parent can still count as shown.
bool Shown(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go && go->activeSelf();
}

void SetSprite(Engine::Transform* root, const std::string& path, const std::string& key) {
    if (Engine::Image* image = ImageAt(root, path))
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(key));
}

void SetFill(Engine::Transform* root, const std::string& path, float amount) {
    if (Engine::Image* image = ImageAt(root, path)) image->SetFillAmount(amount);
}

// Adds a Button when the object has none. Each call adds one more listener, so calling this on
// every refresh would run the action several times per tap; call it once per object.
void OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action) {
    Engine::GameObject* go = Find(root, path);
    if (!go) return;
    auto* button = go->GetComponent<Engine::Button>();
    if (!button) button = go->AddComponent<Engine::Button>();
    button->onClick().Add(std::move(action));
}

// Without a localization component the key itself is shown.
std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

void Toast(const std::string& key) {
    UIManager::Toast(Localized(key));
}

}  // namespace DrelkGame::EventUi
