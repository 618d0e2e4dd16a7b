#pragma once
// One state of a state machine owned by a TOwner. The machine calls OnInit once for every state
// when it is created, OnEnter / OnUpdate / OnLeave as states change, and OnDestroy at shutdown.
#include <string>
#include <typeinfo>

#include "framework/core/TypeName.h"

namespace Framework {

template <class TOwner>
class Fsm;

template <class TOwner>
class FsmState {
  public:
    virtual ~FsmState() = default;
    // The name reports show; the class's own name unless a state says otherwise.
    virtual std::string Name() const { return ShortTypeName(typeid(*this)); }

  protected:
    friend class Fsm<TOwner>;
    virtual void OnInit(Fsm<TOwner>& /*fsm*/) {}
    virtual void OnEnter(Fsm<TOwner>& /*fsm*/) {}
    virtual void OnUpdate(Fsm<TOwner>& /*fsm*/, float /*elapsed*/, float /*realElapsed*/) {}
    virtual void OnLeave(Fsm<TOwner>& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm<TOwner>& /*fsm*/) {}

    // Leaves this state and enters TState inside the call (see Fsm::ChangeState).
    template <class TState>
    bool ChangeState(Fsm<TOwner>& fsm) {
        return fsm.template ChangeState<TState>();
    }
};

}  // namespace Framework
