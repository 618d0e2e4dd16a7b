/*
 * Gives dialogs helpers that look up a part by path under a root and then change it, where a
 * missing root or part leads to no change instead of a crash. Text, button and active-state
 * helpers go through Find, directly or by way of Get. Both ways to set a picture end in the
 * overload that takes a sprite, which decides whether the image is shown. Reward strings become
 * records through ItemManager, and AddRewardCell turns one record into a visible cell using
 * RewardIcon. OpenForm asks FormShips before it opens anything, and the class keeps no state of
 * its own.
 */
#include "themes/ThemeUi.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/text/LocalizedPattern.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "player/item/ItemManager.h"
#include "player/item/RewardItem.h"
#include "shell/ui/UIExtension.h"
#include "ui/UIManager.h"

namespace DrelkGame {

// An empty path means the root itself, so a caller can treat the root like any of its parts. Null
// comes back for a null root as well as for an unmatched path, which lets Get and SetActive pass
// the result on without checks of their own.
Engine::GameObject* ThemeUi::Find(Engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root->gameObject();
    Engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

void ThemeUi::SetActive(Engine::Transform* root, const std::string& path, bool active) {
    if (Engine::GameObject* go = Find(root, path)) go->SetActive(active);
}

// Get gives null both when the object is missing and when it has no Button, so the warning covers
// either case. The action is then dropped and the caller is not told.
void ThemeUi::OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action) {
    if (auto* button = Get<Engine::Button>(root, path))
        button->onClick().Add(std::move(action));
    else
        Engine::Log::Warning(Engine::Str("ThemeUi: no button at \"", path, "\""));
}

void ThemeUi::SetText(Engine::Transform* root, const std::string& path, const std::string& text) {
    if (auto* t = Get<Engine::Text>(root, path)) t->SetText(text);
}

// The resolver can answer with a placeholder sprite, which counts as missing here. An empty key
// skips the resolver but still reaches the other overload as a null sprite, so it is logged and
// hides the image too.
void ThemeUi::SetSprite(Engine::Image* image, const std::string& key) {
    if (!image) return;
    std::shared_ptr<Engine::Sprite> sprite =
        key.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(key);
    SetSprite(image, sprite && !sprite->isPlaceholder() ? sprite : nullptr, key);
}

// The enabled state follows the sprite on every call, so an image hidden by one missing picture
// shows again when a later call brings a real one. Placeholders are not filtered here; callers
// that resolve sprites themselves must turn them into null first.
void ThemeUi::SetSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite,
                        const std::string& what) {
    if (!image) return;
    if (!sprite) Engine::Log::Warning(Engine::Str("ThemeUi: no picture \"", what, "\"; nothing is drawn"));
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

// Without a localization component the key itself is returned, so the caller gets the key as its
// text.
std::string ThemeUi::Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

// Leaves early instead of going through Localized, which would return the keys and overwrite the
// template's words with them. A path without a Text is skipped silently by SetText.
void ThemeUi::LocalizeLabels(Engine::Transform* root,
                             std::initializer_list<std::pair<const char*, const char*>> labels) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization) return;
    for (const auto& [path, key] : labels) SetText(root, path, localization->GetString(key));
}

// A string that yields no list becomes an empty vector, so callers can loop over the result
// directly but cannot tell a failure from an empty reward.
std::vector<RewardItem> ThemeUi::Rewards(const std::string& rewardString) {
    std::optional<std::vector<RewardItem>> rewards = ItemManager::Instance().HandleRewardStr(rewardString);
    return rewards ? *rewards : std::vector<RewardItem>{};
}

std::string ThemeUi::RewardIcon(const RewardItem& reward) {
    const std::string key = reward.RewardImg();
    std::shared_ptr<Engine::Sprite> sprite =
        key.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(key);
    if (sprite && !sprite->isPlaceholder()) return key;
    // The shop's item pictures are not drawn yet: the flight and booster icons stand in.
    switch (reward.rewardID) {
        case 1:
            return "atlas/Flight/life";
        case 2:
            return "atlas/Flight/diamond";
        case 3:
            return "atlas/Flight/coin";
        case 15:
            return "atlas/Flight/silver_coin";
        case 16:
            return "atlas/Flight/crystal";
        default:
            break;
    }
    // Six ids share five icons: 1001 gives icon_booster_0, 1005 gives icon_booster_4, and 1006
    // would give 5 but is capped to 4 as well.
    if (reward.rewardID >= 1001 && reward.rewardID <= 1006)
        return "atlas/TileBoard/icon_booster_" + std::to_string(std::min(reward.rewardID - 1001, 4));
    return key;
}

// The copy is filled first and activated last, so a template that is kept inactive still yields a
// visible cell that already has its content.
void ThemeUi::AddRewardCell(Engine::GameObject* cellTemplate, Engine::Transform* parent,
                            const RewardItem& reward) {
    if (!cellTemplate || !parent) return;
    Engine::GameObject* cell = Engine::Instantiate(cellTemplate, parent);
    cell->transform()->SetLocalScale({1, 1, 1});
    SetSprite(cell->GetComponent<Engine::Image>(), RewardIcon(reward));
    SetText(cell->transform(), "Text", reward.RewardString());
    cell->SetActive(true);
}

void ThemeUi::DestroyAllChildren(Engine::Transform* parent) {
    if (!parent) return;
    // Walks from the last child to the first, so the indices still to be visited stay valid even
    // if a child leaves the parent during the loop.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);  // gone from the list at once; destroyed at the frame end
        Engine::Object::Destroy(child);
    }
}

// True needs a known asset path, a resource component and an asset that exists; any lookup result
// other than NotExist counts as existing. If the path or the component is missing, the form is
// treated as not shipped.
bool ThemeUi::FormShips(int formId) {
    auto path = UIExtension::GetAssetPath(formId);
    auto* resource = Framework::Components::Get<Framework::ResourceComponent>();
    return path && resource && resource->HasAsset(*path) != Framework::HasAssetResult::NotExist;
}

// False has two sources: a form that does not ship, which also shows the toast, and an open call
// that returned no value, which shows none here. The user data is moved into the open call, so it
// is consumed only when the form ships.
bool ThemeUi::OpenForm(int formId, std::any userData) {
    if (!FormShips(formId)) {
        Engine::Log::Warning(Engine::Str("ThemeUi: form ", formId, " is not in the game yet"));
        UIManager::Toast(LocalizedPattern::Get("10269", "Not open yet. Coming soon!"));
        return false;
    }
    return UIExtension::OpenUIForm(UIExtension::UI(), formId, std::move(userData), true, false).has_value();
}

}  // namespace DrelkGame
