#pragma once
// Runs the procedure state machine. Procedures are added (and the entrance chosen) before the
// component's first frame; at its Start every procedure is created into the machine and
// initialised, and the entrance procedure is entered at the end of that frame, after every other
// component has started. From then on the current procedure updates once a frame.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/procedure/ProcedureBase.h"

namespace Framework {

class ProcedureComponent : public FrameworkComponent {
  public:
    template <class T, class... Args>
    T* AddProcedure(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = p.get();
        return AddProcedure(std::move(p)) ? raw : nullptr;
    }
    // False (logged) once the machine exists.
    bool AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class T>
    void SetEntranceProcedure() {
        m_Entrance = &typeid(T);
    }

    // The machine; nullptr before Start.
    ProcedureOwner* ProcedureFsm() const { return m_Fsm.get(); }
    ProcedureBase* CurrentProcedure() const;
    // "" until the entrance procedure has been entered.
    std::string CurrentProcedureName() const;
    float CurrentProcedureTime() const;
    template <class T>
    T* GetProcedure() const {
        if (m_Fsm) return m_Fsm->GetState<T>();
        for (auto& p : m_Pending)
            if (auto* t = dynamic_cast<T*>(p.get()); t && typeid(*p) == typeid(T)) return t;
        return nullptr;
    }
    template <class T>
    bool HasProcedure() const {
        return GetProcedure<T>() != nullptr;
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Engine::Coroutine EnterEntrance();

    std::vector<std::unique_ptr<ProcedureBase>> m_Pending;
    const std::type_info* m_Entrance = nullptr;
    std::unique_ptr<ProcedureOwner> m_Fsm;
};

}  // namespace Framework
