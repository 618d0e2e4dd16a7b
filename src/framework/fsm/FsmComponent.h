#pragma once
// State machines other than the procedures, by owner type and name; each is updated every frame
// and shut down with the component.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/fsm/Fsm.h"

namespace Framework {

class FsmComponent : public FrameworkComponent {
  public:
    // nullptr (logged) when a machine of that owner type and name exists already.
    template <class TOwner>
    Fsm<TOwner>* CreateFsm(const std::string& name, TOwner& owner,
                           std::vector<std::unique_ptr<FsmState<TOwner>>> states) {
        if (Find(typeid(TOwner), name)) {
            LogDuplicate(name);
            return nullptr;
        }
        auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
        Fsm<TOwner>* raw = fsm.get();
        m_Fsms.push_back({typeid(TOwner), std::move(fsm)});
        return raw;
    }
    template <class TOwner>
    Fsm<TOwner>* GetFsm(const std::string& name = {}) const {
        return static_cast<Fsm<TOwner>*>(Find(typeid(TOwner), name));
    }
    template <class TOwner>
    bool HasFsm(const std::string& name = {}) const {
        return Find(typeid(TOwner), name) != nullptr;
    }
    template <class TOwner>
    bool DestroyFsm(const std::string& name = {}) {
        return DestroyFsm(Find(typeid(TOwner), name));
    }
    bool DestroyFsm(FsmBase* fsm);
    int Count() const { return static_cast<int>(m_Fsms.size()); }
    std::vector<FsmBase*> GetAllFsms() const;

    void Update() override;
    void OnDestroy() override;

  private:
    struct Entry {
        std::type_index owner;
        std::unique_ptr<FsmBase> fsm;
    };
    FsmBase* Find(std::type_index owner, const std::string& name) const;
    void LogDuplicate(const std::string& name) const;

    std::vector<Entry> m_Fsms;
    // Machines destroyed while the list is being updated are freed after the pass.
    std::vector<std::unique_ptr<FsmBase>> m_Dead;
};

}  // namespace Framework
