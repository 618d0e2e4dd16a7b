/*
 * Looks up, updates and destroys state machines held in one list, where owner type and name
 * together form the key. A destroyed machine is shut down at once but freed later, when Update
 * ends or the component is destroyed.
 */
#include "framework/fsm/FsmComponent.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Framework {

FsmBase* FsmComponent::Find(std::type_index owner, const std::string& name) const {
    for (auto& e : m_Fsms)
        if (e.owner == owner && e.fsm->Name() == name) return e.fsm.get();
    return nullptr;
}

void FsmComponent::LogDuplicate(const std::string& name) const {
    Engine::Log::Error(Engine::Str("fsm '", name, "' exists already for this owner type"));
}

bool FsmComponent::DestroyFsm(FsmBase* fsm) {
    if (!fsm) return false;
    for (auto it = m_Fsms.begin(); it != m_Fsms.end(); ++it) {
        if (it->fsm.get() != fsm) continue;
        fsm->Shutdown();
        // Kept allocated because the machine may be destroying itself from inside its own Update.
        m_Dead.push_back(std::move(it->fsm));
        m_Fsms.erase(it);
        return true;
    }
    return false;
}

std::vector<FsmBase*> FsmComponent::GetAllFsms() const {
    std::vector<FsmBase*> out;
    for (auto& e : m_Fsms) out.push_back(e.fsm.get());
    return out;
}

void FsmComponent::Update() {
    float elapsed = Engine::Time::deltaTime(), real = Engine::Time::unscaledDeltaTime();
    for (FsmBase* fsm : GetAllFsms()) {
        bool alive = false;
        // Skips machines destroyed earlier in this pass. Comparing addresses works because m_Dead
        // still holds them, so a new machine cannot reuse one.
        for (auto& e : m_Fsms) alive = alive || e.fsm.get() == fsm;
        if (alive) fsm->Update(elapsed, real);
    }
    m_Dead.clear();
}

void FsmComponent::OnDestroy() {
    for (auto& e : m_Fsms) e.fsm->Shutdown();
    m_Fsms.clear();
    m_Dead.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
