#pragma once
// A procedure: one state of the game's life (launch, preload, scene change, ...). Procedures are
// states of the procedure component's state machine; they reach each other through its data
// (owner.SetData / GetData) and ChangeState<T>(owner).
#include "framework/fsm/Fsm.h"

namespace Framework {

class ProcedureComponent;
using ProcedureOwner = Fsm<ProcedureComponent>;

class ProcedureBase : public FsmState<ProcedureComponent> {};

}  // namespace Framework
