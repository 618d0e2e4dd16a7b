#pragma once
// Small shared steps of the events' screens: finding children by path, texts, pictures, taps, and
// the dictionary.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame::EventUi {

Engine::GameObject* Find(Engine::Transform* root, const std::string& path);
Engine::Text* TextAt(Engine::Transform* root, const std::string& path);
Engine::Image* ImageAt(Engine::Transform* root, const std::string& path);
void SetText(Engine::Transform* root, const std::string& path, const std::string& text);
void SetShown(Engine::Transform* root, const std::string& path, bool shown);
bool Shown(Engine::Transform* root, const std::string& path);
// The sprite of a key ("atlas/NAME:SPRITE" or "image:PATH") into the image at the path.
void SetSprite(Engine::Transform* root, const std::string& path, const std::string& key);
void SetFill(Engine::Transform* root, const std::string& path, float amount);
// Runs `action` on every tap of the button at the path (added once per call).
void OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action);
std::string Localized(const std::string& key);
// A toast of a dictionary text.
void Toast(const std::string& key);

}  // namespace DrelkGame::EventUi
