#pragma once
// Small lookups the club's screens share: parts found by path below a root, texts, visibility,
// taps, the localized texts and the reward slots of a tier.
#include <functional>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"

namespace Engine {
class GameObject;
class Transform;
class Text;
}  // namespace Engine

namespace DrelkGame {

namespace VipUi {

Engine::GameObject* Obj(Engine::Transform* root, const std::string& path);
Engine::Text* TextAt(Engine::Transform* root, const std::string& path);
void SetText(Engine::Transform* root, const std::string& path, const std::string& text);
void Show(Engine::Transform* root, const std::string& path, bool show);
bool Shown(Engine::Transform* root, const std::string& path);
// Binds a tap; a missing button is logged under `owner`.
void OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action,
             const char* owner);
void SetSprite(Engine::Transform* root, const std::string& path, const std::string& sprite);
std::string Localized(const std::string& key);
// The localized text of `key` with {0} filled.
std::string LocalizedFormat(const std::string& key, const std::string& arg);
// Slot i (a child of `slots`) shows reward i when there are rewards for every slot.
void FillRewardSlots(Engine::Transform* root, const std::string& slots,
                     const std::vector<RewardItem>& rewards);
// "+25%" of 0.25.
std::string Percent(float rate);

}  // namespace VipUi

}  // namespace DrelkGame
