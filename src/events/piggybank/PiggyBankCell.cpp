/*
 * Redraws the entrance from the bank's record on either of two money-box events, and opens the
 * dialog on a tap. UpdateUI does all the drawing and starts the bubble's animation afresh whenever
 * the bubble is visible. The listeners are built on this object, so OnDestroy has to remove the
 * same pair that Awake added.
 */
#include "events/piggybank/PiggyBankCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "events/EventUi.h"
#include "events/piggybank/PiggyBankManager.h"
#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace EventUi;

void PiggyBankCell::Awake() {
    EventManager& events = EventManager::Instance();
    for (int id : {Constant::Event::MoneyBoxStatusChanged, Constant::Event::MoneyBoxAddReward})
        events.AddEventListener(id, EventDelegate(this, &PiggyBankCell::OnStatusChanged));
    Engine::Ref<PiggyBankCell> self(this);
    OnClick(transform(), "", [self] {
        if (self) self->ClickCell();
    });
}

void PiggyBankCell::OnDestroy() {
    m_Bubble.Kill();
    m_Pulse.Kill();
    if (!EventManager::HasInstance()) return;
    for (int id : {Constant::Event::MoneyBoxStatusChanged, Constant::Event::MoneyBoxAddReward})
        EventManager::Instance().RemoveEventListener(id,
                                                     EventDelegate(this, &PiggyBankCell::OnStatusChanged));
}

void PiggyBankCell::OnStatusChanged(const EventArgs&) {
    UpdateUI(false);
}

void PiggyBankCell::UpdateUI(bool) {
    PiggyBankManager* bank = PiggyBankManager::Instance();
    gameObject()->SetActive(bank->HasPiggyBank());
    const PiggyBankData* data = bank->Data();
    if (!data) return;
    Engine::Transform* t = transform();
    const std::string full = Localized("30426");
    SetText(t, diamondText, data->isFull ? full : std::to_string(data->diamondNum));
    SetText(t, coinText, data->isFull ? full : std::to_string(data->coinNum));
    Engine::GameObject* bubbleGo = Find(t, bubble);
    if (!bubbleGo) return;
    bubbleGo->SetActive(data->diamondNum >= 1 || data->coinNum > 0);
    if (!bubbleGo->activeInHierarchy()) return;
    // Both go before the scale is reset: the pulse loops without end and would pull the same scale
    // against the new pop.
    m_Bubble.Kill();
    m_Pulse.Kill();
    Engine::Transform* b = bubbleGo->transform();
    b->SetLocalScale({0, 0, 1});
    m_Bubble = Engine::Sequence::Create();
    m_Bubble.AppendInterval(1.0f);
    m_Bubble.Append(Engine::Tweens::Scale(b, 1.0f, 0.2f));
    Engine::Ref<PiggyBankCell> self(this);
    // The pop waits 1.0 s and takes 0.2 s, so the pulse starts at about 1.2 s and then swings
    // between 1.0 and 0.93, 1.2 s a round. It is a sequence of its own because looping the first
    // one would repeat the wait and the pop too.
    m_Bubble.AppendCallback([self, b] {
        if (!self) return;
        self->m_Pulse = Engine::Sequence::Create();
        self->m_Pulse.Append(Engine::Tweens::Scale(b, 0.93f, 0.6f));
        self->m_Pulse.Append(Engine::Tweens::Scale(b, 1.0f, 0.6f));
        self->m_Pulse.SetLoops(-1);
    });
}

void PiggyBankCell::ClickCell() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PiggyBankDialog, {}, true, false);
}

}  // namespace DrelkGame
