/*
 * Finds parts of a screen by path and acts on them, leaving the screen as it is when a part is
 * missing. The lookups all go through Obj, so a null root or an unknown path is caught there, and
 * only OnClick logs it. Nothing is cached: each call searches again.
 */
#include "shop/vip/VipUi.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/text/CompositeFormat.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame::VipUi {

// An empty path means root itself.
Engine::GameObject* Obj(Engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    Engine::Transform* t = path.empty() ? root : root->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* TextAt(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* o = Obj(root, path);
    return o ? o->GetComponent<Engine::Text>() : nullptr;
}

void SetText(Engine::Transform* root, const std::string& path, const std::string& text) {
    if (Engine::Text* t = TextAt(root, path)) t->SetText(text);
}

void Show(Engine::Transform* root, const std::string& path, bool show) {
    if (Engine::GameObject* o = Obj(root, path)) o->SetActive(show);
}

// True only when every parent is active too, so a part switched on by Show under a hidden view
// counts as not shown.
bool Shown(Engine::Transform* root, const std::string& path) {
    Engine::GameObject* o = Obj(root, path);
    return o && o->activeInHierarchy();
}

void OnClick(Engine::Transform* root, const std::string& path, std::function<void()> action,
             const char* owner) {
    Engine::GameObject* o = Obj(root, path);
    auto* button = o ? o->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Log::Warning(Engine::Str(owner, ": no button '", path, "'"));
        return;
    }
    button->onClick().Add(std::move(action));
}

void SetSprite(Engine::Transform* root, const std::string& path, const std::string& sprite) {
    Engine::GameObject* o = Obj(root, path);
    auto* image = o ? o->GetComponent<Engine::Image>() : nullptr;
    if (!image) return;
    // A key that resolves to nothing leaves the old picture in place.
    if (auto s = Engine::UIAssetResolver::ResolveSprite(sprite)) image->SetSprite(s);
}

// Falls back to the key itself when there is no localization component, so the screen shows the
// key and not a blank.
std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

std::string LocalizedFormat(const std::string& key, const std::string& arg) {
    return CompositeFormat::Format(Localized(key), {arg});
}

void FillRewardSlots(Engine::Transform* root, const std::string& slots,
                     const std::vector<RewardItem>& rewards) {
    Engine::GameObject* parent = Obj(root, slots);
    if (!parent) return;
    Engine::Transform* t = parent->transform();
    const int count = t->childCount();
    // All or nothing: with 3 slots, 2 rewards leave every slot as it was, and 5 rewards fill the
    // slots with the first 3. The check also keeps rewards[i] in range.
    if (count == 0 || static_cast<int>(rewards.size()) < count) return;
    for (int i = 0; i < count; ++i) {
        Engine::Transform* slot = t->GetChild(i);
        SetSprite(slot, "Image", rewards[i].RewardImg());
        SetText(slot, "Text", rewards[i].RewardString());
    }
}

std::string Percent(float rate) {
    // Rounds to a tenth of a percent, which also drops float noise: 0.25 gives 250, then 25.0 and
    // "+25%"; 0.125 gives 125, then 12.5 and "+12.5%".
    const double v = std::round(rate * 1000.0) / 10.0;
    char buf[32];
    if (v == std::floor(v))
        std::snprintf(buf, sizeof buf, "+%d%%", static_cast<int>(v));
    else
        std::snprintf(buf, sizeof buf, "+%.1f%%", v);
    return buf;
}

}  // namespace DrelkGame::VipUi
