/*
 * Decides whether a difficulty tip is due and, once the form is open, dresses it for that
 * difficulty and plays its entrance. TipToShow works without a dialog instance and records the tip
 * as shown before anything is on screen. OnOpen turns the position into an index for the sprite
 * and colour lists, then hides the tap area until the entrance ends. A tap runs the caller's
 * callback and closes the form.
 */
#include "match/dialogs/FirstHardLevelTipDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "ui/effects/Outline8.h"

namespace DrelkGame {

namespace {

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

}  // namespace

// Returns the position when its tip is due, otherwise 0, and saves the flag in the same call. The
// first call with 2 returns 2 and later ones return 0; position 3 has no key and gives 0. Call it
// only when the tip will really be opened, because asking uses it up.
int FirstHardLevelTipDialog::TipToShow(int position) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return 0;
    const char* key = position == 1 ? HardShownSetting : position == 2 ? SuperHardShownSetting : nullptr;
    if (!key || settings->GetBool(key, false)) return 0;
    settings->SetBool(key, true);
    // Saved at once, so the flag does not depend on a later save.
    settings->Save();
    return position;
}

Engine::GameObject* FirstHardLevelTipDialog::Find(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void FirstHardLevelTipDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<FirstHardLevelTipDialog> self(this);
    if (Engine::GameObject* go = Find(tapToContinue))
        if (auto* button = go->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->TapToContinue();
            });
}

void FirstHardLevelTipDialog::OnOpen(const std::any& userData) {
    // Set before the base OnOpen runs, so the base sees it; this dialog plays its own entrance
    // below.
    NeedAnimation = false;
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData))
        m_Data = *shared;
    else if (const auto* value = std::any_cast<Data>(&userData))
        m_Data = std::make_shared<Data>(*value);
    else
        m_Data = std::make_shared<Data>();
    BaseDialog::OnOpen(userData);
    // Out-of-range positions are pulled to the nearest valid one: 0 becomes 1 and 5 becomes 2. The
    // list index is therefore 0 or 1.
    const int position = std::clamp(m_Data->levelPosition, 1, 2);
    const size_t i = static_cast<size_t>(position - 1);
    auto sprite = [&](const char* path, const std::vector<std::string>& keys) {
        Engine::GameObject* go = Find(path);
        auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
        // The lists are public and can be changed, so a list that is too short leaves the
        // template's sprite in place.
        if (image && i < keys.size()) image->SetSprite(Engine::UIAssetResolver::ResolveSprite(keys[i]));
    };
    sprite(imgTipBg, spriteTipbg);
    sprite(imgBannerTipBg, spriteBannerTipbg);
    if (Engine::GameObject* go = Find(txtDesc))
        if (auto* text = go->GetComponent<Engine::Text>(); text && i < txtColors.size())
            text->SetColor(txtColors[i]);
    if (Engine::GameObject* go = Find(txtTitleOutline))
        if (auto* outline = go->GetComponent<DrelkGame::Outline8>(); outline && i < txtTitleColors.size())
            outline->SetEffectColor(txtTitleColors[i]);
    if (Engine::GameObject* go = Find(hardCoin)) go->SetActive(position == 1);
    if (Engine::GameObject* go = Find(superHardCoin)) go->SetActive(position == 2);
    if (Engine::GameObject* go = Find(txtTitle))
        if (auto* text = go->GetComponent<Engine::Text>())
            text->SetText(Localized(position == 1 ? "30072" : "30073"));

    Engine::GameObject* reward = Find(moreRewardObj);
    Engine::GameObject* banner = Find(tipBanner);
    Engine::GameObject* tap = Find(tapToContinue);
    // Hidden during the entrance so that a tap cannot close the dialog early. If the reward or
    // banner node is missing there is no entrance, and the tap area comes back at once.
    if (tap) tap->SetActive(false);
    if (!reward || !banner) {
        if (tap) tap->SetActive(true);
        return;
    }
    reward->transform()->SetLocalScale({0, 0, 0});
    Engine::Vector3 p = banner->transform()->localPosition();
    // The banner starts 500 units right of its current place, but the tween ends at local x 0, not
    // at p.x.
    banner->transform()->SetLocalPosition({p.x + 500.0f, p.y, 0.0f});
    Engine::Ref<Engine::GameObject> tapRef(tap);
    // Appended tweens run one after the other: 0.4 s for the reward to grow, 0.4 s for the banner
    // to slide, then the tap area appears at about 0.8 s.
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Scale(reward->transform(), 1.0f, 0.4f))
        .Append(Engine::Tweens::LocalMoveX(banner->transform(), 0.0f, 0.4f))
        .AppendCallback([tapRef] {
            if (tapRef) tapRef->SetActive(true);
        })
        .SetTarget(Engine::Ref<Engine::Object>(transform()));
}

void FirstHardLevelTipDialog::TapToContinue() {
    // The local copy keeps the data alive while its callback runs, even if that callback causes
    // m_Data to be replaced. The callback comes before Close, so the form is still open when it
    // runs.
    std::shared_ptr<Data> opened = m_Data;
    if (opened && opened->closeCallBack) opened->closeCallBack();
    Close(true);
}

}  // namespace DrelkGame
