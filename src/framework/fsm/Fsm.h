/*
 * Runs one state at a time for an owner it holds by reference, so the owner must outlive it.
 * States are stored in a list that is filled in the constructor and not changed afterwards, and
 * they are looked up by their exact runtime type. Start, ChangeState and Shutdown move a pointer
 * into that list and call the hooks around each move, while Update passes time to the current
 * state.
 */
#pragma once
// A state machine of state objects, one instance per state type. Creating it initialises every
// state; Start enters the first one; ChangeState leaves the current state and enters the next at
// once, inside the call (code after ChangeState in the old state's hook still runs, with the new
// state current).
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"

namespace Framework {

template <class TOwner>
class Fsm final : public FsmBase {
  public:
    using State = FsmState<TOwner>;

    Fsm(std::string name, TOwner& owner, std::vector<std::unique_ptr<State>> states)
        : FsmBase(std::move(name)), m_Owner(owner) {
        for (auto& s : states) {
            if (!s) continue;
            std::type_index type(typeid(*s));
            // Types identify states, so the first of a type wins: given A, B and a second A, the
            // list holds A and B, and the second A never gets OnInit.
            if (Find(type)) {
                Engine::Log::Error(Engine::Str("fsm ", Name(), ": state ", s->Name(),
                                               " is listed twice; the copy is dropped"));
                continue;
            }
            std::string stateName = s->Name();
            m_States.push_back({type, std::move(stateName), std::move(s)});
        }
        // A separate pass, so that every state is already in the list and OnInit can reach any
        // other through GetState.
        for (auto& e : m_States) e.state->OnInit(*this);
    }
    ~Fsm() override { Shutdown(); }

    TOwner& Owner() const { return m_Owner; }
    int StateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_Current != nullptr; }
    bool IsDestroyed() const { return m_Destroyed; }
    State* CurrentState() const { return m_Current ? m_Current->state.get() : nullptr; }
    std::string CurrentStateName() const override { return m_Current ? m_Current->name : std::string(); }
    float CurrentStateTime() const override { return m_CurrentTime; }

    template <class T>
    T* GetState() const {
        // Matches the exact class only: asking for a base class of a listed state gives nullptr.
        // The exact match is also what makes the static_cast below valid.
        const Entry* e = Find(typeid(T));
        return e ? static_cast<T*>(e->state.get()) : nullptr;
    }
    template <class T>
    bool HasState() const {
        return Find(typeid(T)) != nullptr;
    }
    State* GetState(const std::type_info& type) const {
        const Entry* e = Find(type);
        return e ? e->state.get() : nullptr;
    }
    std::vector<State*> GetAllStates() const {
        std::vector<State*> out;
        for (auto& e : m_States) out.push_back(e.state.get());
        return out;
    }

    template <class T>
    bool Start() {
        return Start(typeid(T));
    }
    bool Start(const std::type_info& type) {
        if (m_Destroyed || m_Current) {
            Engine::Log::Error(
                Engine::Str("fsm ", Name(), ": already ", m_Destroyed ? "shut down" : "running"));
            return false;
        }
        Entry* e = Find(type);
        if (!e) {
            Engine::Log::Error(
                Engine::Str("fsm ", Name(), ": no state ", ShortTypeName(type), " to start with"));
            return false;
        }
        // Set before OnEnter, so the first state can call ChangeState from that hook. Start then
        // still returns true, although another state is current.
        m_Current = e;
        m_CurrentTime = 0.0f;
        e->state->OnEnter(*this);
        return true;
    }

    template <class T>
    bool ChangeState() {
        return ChangeState(typeid(T));
    }
    bool ChangeState(const std::type_info& type) {
        if (!m_Current) {
            Engine::Log::Error(Engine::Str("fsm ", Name(), ": ChangeState before Start"));
            return false;
        }
        Entry* next = Find(type);
        if (!next) {
            Engine::Log::Error(
                Engine::Str("fsm ", Name(), ": no state ", ShortTypeName(type), " to change to"));
            return false;
        }
        // During OnLeave the old state is still current and its time still readable; both switch
        // before OnEnter. Changing to the current state's own type is allowed: it leaves, resets
        // the time to 0 and enters again.
        m_Current->state->OnLeave(*this, false);
        m_Current = next;
        m_CurrentTime = 0.0f;
        next->state->OnEnter(*this);
        return true;
    }

    void Update(float elapsed, float realElapsed) override {
        if (!m_Current) return;
        // Added before the hook, so a state's first OnUpdate sees the time of that step, not 0:
        // with elapsed 0.5 it reads 0.5.
        m_CurrentTime += elapsed;
        m_Current->state->OnUpdate(*this, elapsed, realElapsed);
    }

    void Shutdown() override {
        if (m_Destroyed) return;
        // Set before any hook runs, so a second call, such as the destructor's after an explicit
        // Shutdown, returns at once and no state is destroyed twice.
        m_Destroyed = true;
        if (Entry* current = m_Current) {
            current->state->OnLeave(*this, true);
            m_Current = nullptr;
        }
        // OnDestroy only notifies; the state objects stay allocated until the machine itself is
        // freed, so states can still reach each other here.
        for (auto& e : m_States) e.state->OnDestroy(*this);
    }

  private:
    struct Entry {
        std::type_index type;
        std::string name;
        std::unique_ptr<State> state;
    };
    Entry* Find(std::type_index type) {
        for (auto& e : m_States)
            if (e.type == type) return &e;
        return nullptr;
    }
    const Entry* Find(std::type_index type) const {
        for (auto& e : m_States)
            if (e.type == type) return &e;
        return nullptr;
    }

    TOwner& m_Owner;
    std::vector<Entry> m_States;
    // Points into m_States, so adding or removing entries after construction would leave it
    // dangling.
    Entry* m_Current = nullptr;
    float m_CurrentTime = 0.0f;
    bool m_Destroyed = false;
};

}  // namespace Framework
