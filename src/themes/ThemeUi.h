#pragma once
// Small steps the theme dialogs share: finding their parts by path, wiring buttons, texts and
// pictures, localized texts, reward rows, and opening forms that may not ship yet.
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace DrelkGame {

class RewardItem;

class ThemeUi {
  public:
    static Engine::GameObject* Find(Engine::Transform* root, const std::string& path);
    template <class T>
    static T* Get(Engine::Transform* root, const std::string& path) {
        Engine::GameObject* go = Find(root, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void SetActive(Engine::Transform* root, const std::string& path, bool active);
    static void OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action);
    static void SetText(Engine::Transform* root, const std::string& path, const std::string& text);
    // A picture by sprite key; a missing picture hides the image (and logs) instead of a flat box.
    static void SetSprite(Engine::Image* image, const std::string& key);
    static void SetSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite,
                          const std::string& what);
    static std::string Localized(const std::string& key);
    // The template's words from the dictionary, by object path and key; without a dictionary the
    // template's own words stay.
    static void LocalizeLabels(Engine::Transform* root,
                               std::initializer_list<std::pair<const char*, const char*>> labels);

    // The rewards of a reward string; a malformed piece is skipped (logged by the item code).
    static std::vector<RewardItem> Rewards(const std::string& rewardString);
    // The sprite key of a reward's icon.
    static std::string RewardIcon(const RewardItem& reward);
    // A copy of `cellTemplate` under `parent` showing the reward: its image the item's icon, its
    // child "Text" the amount.
    static void AddRewardCell(Engine::GameObject* cellTemplate, Engine::Transform* parent,
                              const RewardItem& reward);
    static void DestroyAllChildren(Engine::Transform* parent);

    // Opens a form queued; a form whose template does not ship yet says so in a toast and opens
    // nothing. False when nothing opened.
    static bool OpenForm(int formId, std::any userData = {});
    static bool FormShips(int formId);
};

}  // namespace DrelkGame
