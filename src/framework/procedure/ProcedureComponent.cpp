/*
 * Collects procedures in m_Pending until Start moves them all into the state machine, whose
 * existence then marks the list as closed. Entering the entrance procedure is left to a coroutine,
 * so between Start and the end of that frame the machine exists without having been started here.
 * The accessors fall back to null, an empty name or 0 while there is no machine.
 */
#include "framework/procedure/ProcedureComponent.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Framework {

bool ProcedureComponent::AddProcedure(std::unique_ptr<ProcedureBase> procedure) {
    if (!procedure) return false;
    if (m_Fsm) {
        Engine::Log::Error(
            Engine::Str("procedure ", procedure->Name(), " added after the procedures started; ignored"));
        return false;
    }
    m_Pending.push_back(std::move(procedure));
    return true;
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
    // The downcast holds because Start fills the machine from m_Pending, which takes nothing but
    // ProcedureBase objects.
    return m_Fsm ? static_cast<ProcedureBase*>(m_Fsm->CurrentState()) : nullptr;
}

std::string ProcedureComponent::CurrentProcedureName() const {
    return m_Fsm ? m_Fsm->CurrentStateName() : std::string();
}

float ProcedureComponent::CurrentProcedureTime() const {
    return m_Fsm ? m_Fsm->CurrentStateTime() : 0.0f;
}

void ProcedureComponent::Start() {
    if (m_Fsm) return;
    if (m_Pending.empty()) {
        Engine::Log::Warning("procedures: none added; the procedure machine stays idle");
        return;
    }
    std::vector<std::unique_ptr<FsmState<ProcedureComponent>>> states;
    for (auto& p : m_Pending) states.push_back(std::move(p));
    // Only moved-from null pointers remain here; GetProcedure asks the machine from now on.
    m_Pending.clear();
    m_Fsm = std::make_unique<ProcedureOwner>("Procedure", *this, std::move(states));
    if (!m_Entrance) {
        Engine::Log::Error("procedures: no entrance procedure set; none is entered");
        return;
    }
    StartCoroutine(EnterEntrance());
}

Engine::Coroutine ProcedureComponent::EnterEntrance() {
    co_await Engine::EndOfFrame();
    // Checked again because the machine may have been started or shut down during the wait. The
    // entrance is read only now, so a SetEntranceProcedure call made later in the same frame still
    // counts.
    if (m_Fsm && !m_Fsm->IsRunning() && !m_Fsm->IsDestroyed()) m_Fsm->Start(*m_Entrance);
}

void ProcedureComponent::Update() {
    if (m_Fsm) m_Fsm->Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

void ProcedureComponent::OnDestroy() {
    if (m_Fsm) m_Fsm->Shutdown();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
