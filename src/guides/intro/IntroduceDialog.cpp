/*
 * Presents a booster with its icon, name and description, and closes after the icon has flown off.
 * Awake binds the widgets and gives both buttons the same handler; OnOpen fills them from the
 * booster number in userData. OnClickClose starts the flight through EffectMoveManager and leaves
 * the actual close to its completion callback, with m_Closing blocking further taps until the next
 * opening.
 */
#include "guides/intro/IntroduceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "guides/GuideText.h"
#include "player/item/BoosterStore.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRItem.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

// Pairs of name and description keys, indexed by booster number: 3 gives "30536" and "30541".
// Numbers outside 0 to 4 give null, and a longer table needs the bound raised too.
const IntroduceDialog::Keys* IntroduceDialog::KeysOf(int boosterType) {
    static const Keys keys[] = {
        {"30533", "30538"}, {"30534", "30539"}, {"30535", "30540"}, {"30536", "30541"}, {"30537", "30542"}};
    return boosterType >= 0 && boosterType < 5 ? &keys[boosterType] : nullptr;
}

void IntroduceDialog::Awake() {
    BaseDialog::Awake();
    GuideLabels(transform(), {{"Panel/BtnOk/Text", "20188"}});
    auto find = [this](const char* path) -> Engine::GameObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (auto* go = find("Panel/Icon")) image = go->GetComponent<Engine::Image>();
    if (auto* go = find("Panel/Title")) tileText = go->GetComponent<Engine::Text>();
    if (auto* go = find("Panel/Name")) nameText = go->GetComponent<Engine::Text>();
    if (auto* go = find("Panel/Desc")) desText = go->GetComponent<Engine::Text>();
    Engine::Ref<IntroduceDialog> self(this);
    for (const char* path : {"Panel/BtnOk", "Panel/BtnClose"})
        if (auto* go = find(path))
            if (auto* button = go->GetComponent<Engine::Button>())
                button->onClick().Add([self] {
                    if (self) self->OnClickClose();
                });
}

void IntroduceDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    m_Closing = false;
    if (tileText) tileText->SetText(GuideText("30462"));
    // userData may hold a BoosterType or a plain int. With anything else the type stays -1, for
    // which KeysOf gives null, so the name and description keep their earlier texts.
    int type = -1;
    if (const auto* b = std::any_cast<BoosterType>(&userData)) type = static_cast<int>(*b);
    if (const auto* i = std::any_cast<int>(&userData)) type = *i;
    // Any other type maps to the Gloves item.
    const DRItem* item = ItemManager::GetItem(BoosterStore::GetBoosterItemId(static_cast<BoosterType>(type)));
    if (image && item && !item->IconM().empty())
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(item->IconM()));
    if (const Keys* keys = KeysOf(type)) {
        if (nameText) nameText->SetText(GuideText(keys->name));
        if (desText) desText->SetText(GuideText(keys->description));
    }
}

// When ShowBoosterAnim returns false, completion is called here at once, so the caller is not left
// waiting for a flight that did not start. An empty completion is allowed.
void IntroduceDialog::DisplayToolAnimation(Engine::GameObject* from, std::function<void()> completion) {
    if (!EffectMoveManager::ShowBoosterAnim(from, kFlightSeconds, image ? image->gameObject() : nullptr, true,
                                            completion) &&
        completion)
        completion();
}

void IntroduceDialog::OnClickClose() {
    // The dialog stays open during the flight, so a second tap on either button would otherwise
    // start another one.
    if (m_Closing) return;
    m_Closing = true;
    Engine::Ref<IntroduceDialog> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    Engine::GameObject* icon = image ? image->gameObject() : nullptr;
    // If no flight starts, the dialog closes straight away; otherwise the callback closes it,
    // provided it still exists.
    if (!EffectMoveManager::ShowBoosterAnim(icon, kFlightSeconds, icon, true, close)) close();
}

}  // namespace DrelkGame
