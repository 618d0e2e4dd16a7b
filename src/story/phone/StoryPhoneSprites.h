#pragma once
// Small shared steps of the phone screens: a sprite by key, fades over everything under an object,
// the child look-ups of the templates.
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class StoryPhoneSprites {
  public:
    // Sets the picture named by a sprite key; an empty key leaves the image as it is.
    static void Set(Engine::Image* image, const std::string& key);
    static Engine::GameObject* Find(Engine::Transform* root, const std::string& path);
    static Engine::RectTransform* Rect(Engine::Transform* root, const std::string& path);
    template <class T>
    static T* Get(Engine::Transform* root, const std::string& path);
    // The active images and text labels under `root` (itself included).
    static std::vector<Engine::Graphic*> Graphics(Engine::GameObject* root);
    // Joins to `seq` a fade of every graphic under `root`: in (from 0 to the alpha each has now)
    // or out (to 0).
    static void JoinFade(Engine::Sequence& seq, Engine::GameObject* root, bool in, float duration);
};

}  // namespace DrelkGame

#include "engine/core/GameObject.h"

template <class T>
T* DrelkGame::StoryPhoneSprites::Get(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
