/*
 * Turns a level number into the look of the play button. UpdateUI asks the strategy manager for
 * the level's position, folds that into a colour index from 0 to 2, and uses the index for the
 * ribbon, the background sprite and both outline colours. Children are looked up by path on each
 * call, and a missing one is skipped. Start and OnDestroy pair one event subscription through
 * m_Listening.
 */
#include "home/tasks/ClickMatchButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/LevelStrategyManager.h"
#include "match/levels/LevelConfigManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

namespace {

// Without a localization component the key itself is returned, so the label shows "20051" rather
// than nothing.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// An empty path counts as no child, so clearing a template field switches that part off.
template <typename T>
T* Child(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = path.empty() ? nullptr : root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void ClickMatchButton::Reflect(Engine::FieldVisitor& v) {
    v.Field("NormalBg", NormalBg);
    v.Field("HardBg", HardBg);
    v.Field("SuperHardBg", SuperHardBg);
    v.Field("Title", Title);
    v.Field("hardTips", hardTips);
}

void ClickMatchButton::Start() {
    // The flag keeps a repeated Start from adding the listener twice; OnDestroy removes it once.
    if (m_Listening) return;
    m_Listening = true;
    EventManager::Instance().AddEventListener(Constant::Event::WeekendBonusOver,
                                              EventDelegate(this, &ClickMatchButton::OnWeekendBonusOver));
}

void ClickMatchButton::OnDestroy() {
    if (!m_Listening) return;
    m_Listening = false;
    EventManager::Instance().RemoveEventListener(Constant::Event::WeekendBonusOver,
                                                 EventDelegate(this, &ClickMatchButton::OnWeekendBonusOver));
}

// The weekend mark is not drawn on this button; the event only keeps it hidden.
void ClickMatchButton::OnWeekendBonusOver(const EventArgs&) {}

void ClickMatchButton::UpdateUI(int level) {
    // One line, "Level 12", the word from the dictionary.
    if (auto* title = Child<Engine::Text>(transform(), Title))
        title->SetText(Localized("20051") + " " + std::to_string(level));
    // Position stays 0, the normal look, when there is no strategy manager.
    int position = 0;
    if (LevelStrategyManager* strategy = LevelStrategyManager::Instance())
        position = strategy->GetPosition(
            LevelConfigManager::GetMapLevel(level, LevelConfigManager::LevelCircleIndex));
    // ColourIndexFor clamps to 0..2, which keeps the textColors lookups below in range: position 5
    // gives 2, position -1 gives 0.
    m_ColourIndex = ColourIndexFor(position);
    Engine::Transform* tips = hardTips.empty() ? nullptr : transform()->Find(hardTips);
    if (tips) {
        // The ribbon is hidden for a normal level, though its text and outline are still set.
        tips->gameObject()->SetActive(m_ColourIndex != 0);
        if (auto* text = Child<Engine::Text>(tips, "Text"))
            text->SetText(Localized(m_ColourIndex == 2 ? "30073" : "30072"));
        if (auto* outline = Child<Engine::Outline>(tips, "Text"))
            outline->SetEffectColor(textColors[m_ColourIndex]);
    }
    const std::string& bg = m_ColourIndex == 0 ? NormalBg : (m_ColourIndex == 1 ? HardBg : SuperHardBg);
    if (auto* image = gameObject()->GetComponent<Engine::Image>())
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(bg));
    if (auto* outline = Child<Engine::Outline>(transform(), Title))
        outline->SetEffectColor(textColors[m_ColourIndex]);
}

}  // namespace DrelkGame
