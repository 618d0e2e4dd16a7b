#pragma once
// Base of every story screen element. A tap on the story screen that lands on no control walks the
// tree of elements, children before their parent, and the first element that takes it ends the
// walk, so one tap does exactly one thing.
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Graphic;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class StoryUI : public Engine::MonoBehaviour {
  public:
    using ClickArgs = std::vector<std::any>;

    bool WantsUpdates() const override { return false; }

    bool HandleClickEvent(const ClickArgs* args = nullptr);
    virtual bool HandleSelfClick(const ClickArgs* args);
    void AddChild(StoryUI* child);
    void RemoveChild(StoryUI* child);
    const std::vector<Engine::Ref<StoryUI>>& childUIs() const { return m_ChildUIs; }  // design name

    // The object at `path` below this one, or null; a missing one is logged once per look-up.
    Engine::GameObject* FindChild(const std::string& path) const;
    template <class T>
    T* FindChildComponent(const std::string& path) const;

  private:
    std::vector<Engine::Ref<StoryUI>> m_ChildUIs;
};

template <class T>
T* StoryUI::FindChildComponent(const std::string& path) const {
    Engine::GameObject* go = FindChild(path);
    return go ? go->template GetComponent<T>() : nullptr;
}

}  // namespace DrelkGame
