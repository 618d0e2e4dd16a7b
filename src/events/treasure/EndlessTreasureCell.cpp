/*
 * Keeps the treasure's entrance in step with its manager. Enabling the cell or hearing the
 * treasure event runs UpdateUI, which reads the manager afresh; in between, Update counts a local
 * copy of the seconds down and hides the button when it runs out.
 */
#include "events/treasure/EndlessTreasureCell.h"

#include <any>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

void EndlessTreasureCell::Awake() {
    EventManager::Instance().AddEventListener(Constant::Event::EndlessTreasureUpdate,
                                              EventDelegate(this, &EndlessTreasureCell::OnUpdated));
    Engine::Ref<EndlessTreasureCell> self(this);
    Engine::Transform* btn = transform()->Find("Btn");
    if (auto* button = btn ? btn->gameObject()->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->Click();
        });
}

void EndlessTreasureCell::OnDestroy() {
    // Names the same object and method as Awake did, so that this very listener is taken off.
    EventManager::Instance().RemoveEventListener(Constant::Event::EndlessTreasureUpdate,
                                                 EventDelegate(this, &EndlessTreasureCell::OnUpdated));
}

void EndlessTreasureCell::ShowCell(bool on) {
    // The button hides, not this object, so that the cell keeps hearing 1017.
    if (Engine::Transform* btn = transform()->Find("Btn")) btn->gameObject()->SetActive(on);
}

void EndlessTreasureCell::UpdateUI() {
    EndlessTreasureManager& m = *EndlessTreasureManager::Instance();
    ShowCell(m.IsActive());
    if (!m.IsActive()) return;
    // An active treasure with no second left still hides its button, in the branch below.
    m_Left = m.GetLeftTime();
    if (Engine::Transform* red = transform()->Find("Btn/RedDot")) red->gameObject()->SetActive(m.HasRedDot());
    if (m_Left < 1)
        ShowCell(false);
    else
        SetCountDown(m_Left);
}

std::string EndlessTreasureCell::CountDownText(int t) {
    // 277200 seconds give 3 days, and 77 whole hours modulo 24 give 5, hence "3d5h".
    if (t >= 86400)
        return LocalizedPattern::Format(LocalizedPattern::kDaysHoursShort, "{0}d{1}h",
                                        {std::to_string(t / 86400), std::to_string(t / 3600 % 24)});
    char buf[32];
    // Hours need no modulo here, being below 24: 18429 gives "05:07:09".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    return buf;
}

void EndlessTreasureCell::SetCountDown(int seconds) {
    if (seconds < 1) {
        ShowCell(false);
        return;
    }
    if (Engine::Transform* t = transform()->Find("Btn/CountDown"))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) text->SetText(CountDownText(seconds));
}

void EndlessTreasureCell::Update() {
    m_Tick += Engine::Time::deltaTime();
    // At 0, or at the initial -1, the countdown rests until UpdateUI brings a new value.
    if (m_Tick >= 1.0f && m_Left >= 1) {
        m_Tick -= 1.0f;
        // Lowered before it is shown: from 1 it becomes 0, and SetCountDown hides the button
        // instead of printing zeros.
        SetCountDown(--m_Left);
    }
}

void EndlessTreasureCell::Click() {
    // Asked again at the tap, because the button reflects the last refresh and the local
    // countdown, not the manager's present state.
    if (!EndlessTreasureManager::Instance()->IsActive()) return;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::EndlessTreasureDialog, std::any(), true, false);
}

}  // namespace DrelkGame
